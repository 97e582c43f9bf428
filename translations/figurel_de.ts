<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CBodyMassIndexDlg</name>
    <message>
        <source>Avg.</source>
        <translation>Durchschn.</translation>
    </message>
    <message>
        <source>Obese</source>
        <translation>Adipös</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Sie</translation>
    </message>
    <message>
        <source>Comparison BMI Values</source>
        <translation>BMI-Vergleichswerte</translation>
    </message>
</context>
<context>
    <name>CDayViewControls</name>
    <message>
        <source>I &amp;Eat</source>
        <translation>&amp;Ich esse</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Amt. O&amp;K</source>
        <translation>Menge O&amp;K</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Reverse</source>
        <translation>&amp;Umgekehrt</translation>
    </message>
    <message>
        <source>&amp;Global</source>
        <translation>&amp;Global</translation>
    </message>
    <message>
        <source>&amp;Local</source>
        <translation>&amp;Lokal</translation>
    </message>
</context>
<context>
    <name>CDocumentManager</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>Figurel Help</source>
        <translation>Figurel-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>&amp;Home</source>
        <translation>&amp;Startseite</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>Inde&amp;x</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>Su&amp;chen</translation>
    </message>
    <message>
        <source>&amp;Type the first letters of a word:</source>
        <translation>&amp;Geben Sie die ersten Buchstaben eines Wortes ein:</translation>
    </message>
    <message>
        <source>&amp;Words to look for:</source>
        <translation>Ges&amp;uchte Wörter:</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Finden</translation>
    </message>
    <message>
        <source>No page holds all these words.</source>
        <translation>Keine Seite enthält alle diese Wörter.</translation>
    </message>
</context>
<context>
    <name>CKesView</name>
    <message>
        <source>Not enough memory to sort %1 items.</source>
        <translation>Nicht genug Speicher, um %1 Einträge zu sortieren.</translation>
    </message>
</context>
<context>
    <name>CLaunchOptions</name>
    <message>
        <source>Usage: figurel [--] [FILE.fg3]
       figurel -e
       figurel --today
       figurel [--screenshot PNG] [--quit-after-start]
       figurel --dialog NAME [--screenshot PNG]
       figurel --help-topic PAGE[#PLACE] [--screenshot PNG]
       figurel --help | --version

  FILE.fg3              open this day (handed to the running program if there is one)
  -e                    start without a day
  --today               open the day of today&apos;s date (YYYY-MM-DD.fg3) in the days
                        folder, made empty if missing
  --                    what follows is the file&apos;s name, even if it begins with -
  --screenshot PNG      save a picture of the main window once started, then end
  --quit-after-start    end once the main window is shown and idle
  --dialog NAME         open one dialog only (with --screenshot: save its picture)
                        NAME: %1
  --help-topic PAGE     once started, open the help window at PAGE[#PLACE] of the
                        manual (with --screenshot: save its picture)
  -h, --help            show this help and end
  --version             show the version and end
Qt&apos;s own options (-platform, -style, -display, ...) are left to Qt.

Inside the program, F1 opens the manual at the topic of where you are.
</source>
        <translation>Aufruf: figurel [--] [FILE.fg3]
        figurel -e
        figurel --today
        figurel [--screenshot PNG] [--quit-after-start]
        figurel --dialog NAME [--screenshot PNG]
        figurel --help-topic PAGE[#PLACE] [--screenshot PNG]
        figurel --help | --version

  FILE.fg3              diesen Tag öffnen (dem laufenden Programm übergeben, falls es eines gibt)
  -e                    ohne Tag starten
  --today               den Tag mit dem heutigen Datum (JJJJ-MM-TT.fg3) im Tagesordner
                        öffnen, leer angelegt, falls er fehlt
  --                    was folgt, ist der Dateiname, auch wenn er mit - beginnt
  --screenshot PNG      nach dem Start ein Bild des Hauptfensters speichern, dann enden
  --quit-after-start    enden, sobald das Hauptfenster gezeigt und untätig ist
  --dialog NAME         nur einen Dialog öffnen (mit --screenshot: sein Bild speichern)
                        NAME: %1
  --help-topic PAGE     nach dem Start das Hilfefenster bei SEITE[#STELLE] des
                        Handbuchs öffnen (mit --screenshot: sein Bild speichern)
  -h, --help            diese Hilfe zeigen und enden
  --version             die Version zeigen und enden
Die Optionen von Qt selbst (-platform, -style, -display, ...) bleiben Qt überlassen.

Im Programm öffnet F1 das Handbuch bei dem Thema, wo Sie gerade sind.
</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
</context>
<context>
    <name>CWeightPlanDlg</name>
    <message>
        <source>Please select an item in your plan first.</source>
        <translation>Bitte wählen Sie zuerst einen Eintrag in Ihrem Plan aus.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Druckeinrichtung</translation>
    </message>
</context>
<context>
    <name>dialogs</name>
    <message>
        <source>Calvane Figurel for Windows</source>
        <translation>Calvane Figurel für Windows</translation>
    </message>
    <message>
        <source>Available Memory:</source>
        <translation>Freier Speicher:</translation>
    </message>
    <message>
        <source>Math Co-processor:</source>
        <translation>Koprozessor:</translation>
    </message>
    <message>
        <source>Disk Space:</source>
        <translation>Speicherplatz:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Current Status</source>
        <translation>Derzeitiger Stand</translation>
    </message>
    <message>
        <source>Your weight</source>
        <translation>Ihr Gewicht</translation>
    </message>
    <message>
        <source>lbs.</source>
        <translation>lbs.</translation>
    </message>
    <message>
        <source>Activity level</source>
        <translation>Aktivität</translation>
    </message>
    <message>
        <source>[ 1 = Sedentary   to   10 = Strenuous ]</source>
        <translation>[ 1 = sitzend   bis   10 = anstrengend ]</translation>
    </message>
    <message>
        <source>Calories required to maintain your</source>
        <translation>Kalorien, um Ihr derzeitiges Gewicht</translation>
    </message>
    <message>
        <source>current weight:</source>
        <translation>zu halten:</translation>
    </message>
    <message>
        <source>Calories a day.</source>
        <translation>kcal am Tag.</translation>
    </message>
    <message>
        <source>Projection</source>
        <translation>Vorausschau</translation>
    </message>
    <message>
        <source>Average daily caloric intake:</source>
        <translation>Mittlere Tageskalorien:</translation>
    </message>
    <message>
        <source>Average fat content of plan:</source>
        <translation>Mittlerer Fettanteil:</translation>
    </message>
    <message>
        <source>With this plan, on average, you</source>
        <translation>Mit diesem Plan im Schnitt:</translation>
    </message>
    <message>
        <source>lbs. per week.</source>
        <translation>lbs. pro Woche.</translation>
    </message>
    <message>
        <source>lbs. per month.</source>
        <translation>lbs. pro Monat.</translation>
    </message>
    <message>
        <source>lbs. per quarter.</source>
        <translation>lbs. pro Quartal.</translation>
    </message>
    <message>
        <source>Your</source>
        <translation>Ihr</translation>
    </message>
    <message>
        <source>-day plan:</source>
        <translation>-Tage-Plan:</translation>
    </message>
    <message>
        <source>Daily consumption:</source>
        <translation>Tägliche Aufnahme:</translation>
    </message>
    <message>
        <source>&amp;Remove from Plan</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Add to Plan</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>In other words, you should weigh</source>
        <translation>Anders gesagt, Ihr Ziel:</translation>
    </message>
    <message>
        <source>lbs. in</source>
        <translation>lbs. in</translation>
    </message>
    <message>
        <source>days.</source>
        <translation>Tagen.</translation>
    </message>
    <message>
        <source>&amp;Print Plan</source>
        <translation>Plan &amp;drucken</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fertig</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Geschl.:</translation>
    </message>
    <message>
        <source>&amp;Male</source>
        <translation>&amp;Mann</translation>
    </message>
    <message>
        <source>&amp;Female</source>
        <translation>&amp;Frau</translation>
    </message>
    <message>
        <source>Frame:</source>
        <translation>Körperbau:</translation>
    </message>
    <message>
        <source>Recommended Weight:</source>
        <translation>Empfohlenes Gewicht:</translation>
    </message>
    <message>
        <source>Your Height:</source>
        <translation>Ihre Größe:</translation>
    </message>
    <message>
        <source>Your weight:</source>
        <translation>Ihr Gewicht:</translation>
    </message>
    <message>
        <source>Your height:</source>
        <translation>Ihre Größe:</translation>
    </message>
    <message>
        <source>Your BMI value:</source>
        <translation>Ihr BMI-Wert:</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Your age:</source>
        <translation>Ihr Alter:</translation>
    </message>
    <message>
        <source>Ideal weight (lbs.):</source>
        <translation>Idealgewicht (lbs.):</translation>
    </message>
    <message>
        <source>Activity level:</source>
        <translation>Aktivitätsstufe:</translation>
    </message>
    <message>
        <source>[ 1 = Sedentary to 10 = Strenuous ]</source>
        <translation>[ 1 = sitzend bis 10 = anstrengend ]</translation>
    </message>
    <message>
        <source>Daily caloric need:</source>
        <translation>Tagesbedarf:</translation>
    </message>
    <message>
        <source>Protein:</source>
        <translation>Eiweiß:</translation>
    </message>
    <message>
        <source>Carbohydrate (minimum):</source>
        <translation>Kohlenhydrate (min.):</translation>
    </message>
    <message>
        <source>Total Fat (Maximum):</source>
        <translation>Fett (max.):</translation>
    </message>
    <message>
        <source>kcalories</source>
        <translation>kcal</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>Gramm</translation>
    </message>
    <message>
        <source>Recommended intake</source>
        <translation>Empfohlene Zufuhr</translation>
    </message>
    <message>
        <source>Set Favorite Activity</source>
        <translation>Als Favorit festlegen</translation>
    </message>
    <message>
        <source>Activity:</source>
        <translation>Aktivität:</translation>
    </message>
    <message>
        <source>Your weight (lbs.):</source>
        <translation>Ihr Gewicht (lbs.):</translation>
    </message>
    <message>
        <source>Duration (minutes):</source>
        <translation>Dauer (Minuten):</translation>
    </message>
    <message>
        <source>Calories expended:</source>
        <translation>Verbrauch (kcal):</translation>
    </message>
    <message>
        <source>this activity should result in one</source>
        <translation>ergibt diese Aktivität ein</translation>
    </message>
    <message>
        <source>[ Information only, not an advice ]</source>
        <translation>[ Nur zur Information ]</translation>
    </message>
    <message>
        <source>Everything else being the same,</source>
        <translation>Wenn alles andere gleich bleibt,</translation>
    </message>
    <message>
        <source>pound weight loss if repeated</source>
        <translation>Pfund weniger, wiederholt</translation>
    </message>
    <message>
        <source>Warn me when percentage of calories</source>
        <translation>Warnen bei einem Kalorienanteil</translation>
    </message>
    <message>
        <source>from fat exceeds</source>
        <translation>aus Fett über</translation>
    </message>
    <message>
        <source>Your day by day diet record and weight planner.</source>
        <translation>Ihr Ernährungstagebuch und Gewichtsplaner.</translation>
    </message>
    <message>
        <source>Its figures are estimates, not medical advice.</source>
        <translation>Die Zahlen sind Schätzungen, kein ärztlicher Rat.</translation>
    </message>
    <message>
        <source>My preferred daily intake of </source>
        <translation>Meine bevorzugte tägliche Zufuhr an </translation>
    </message>
    <message>
        <source>is from</source>
        <translation>von</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>kcal</source>
        <translation>kcal</translation>
    </message>
    <message>
        <source>gm</source>
        <translation>g</translation>
    </message>
    <message>
        <source>Use RDA</source>
        <translation>Referenz</translation>
    </message>
    <message>
        <source>energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>protein</source>
        <translation>Eiweiß</translation>
    </message>
    <message>
        <source>carbohydrate</source>
        <translation>Kohlenhydrate</translation>
    </message>
    <message>
        <source>fat</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>About Calvane Figurel</source>
        <translation>Über Calvane Figurel</translation>
    </message>
    <message>
        <source>DESIRABLE WEIGHT</source>
        <translation>WÜNSCHENSWERTES GEWICHT</translation>
    </message>
    <message>
        <source>CALORIC NEED and NUTRIENT REQUIREMENTS</source>
        <translation>KALORIENBEDARF und NÄHRSTOFFBEDARF</translation>
    </message>
    <message>
        <source>Weight Control Plan</source>
        <translation>Plan zur Gewichtskontrolle</translation>
    </message>
    <message>
        <source>Body Mass Index</source>
        <translation>Body-Mass-Index</translation>
    </message>
    <message>
        <source>SET FAT WARNING LEVEL</source>
        <translation>FETTWARNSTUFE FESTLEGEN</translation>
    </message>
    <message>
        <source>CalvaneGraph</source>
        <translation>CalvaneGraph</translation>
    </message>
    <message>
        <source>NUTRIENT INTAKE PREFERENCE</source>
        <translation>BEVORZUGTE NÄHRSTOFFZUFUHR</translation>
    </message>
    <message>
        <source>Caloric Expenditure</source>
        <translation>Kalorienverbrauch</translation>
    </message>
    <message>
        <source>LOSE</source>
        <translation>MINUS</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>kg per week.</source>
        <translation>kg pro Woche.</translation>
    </message>
    <message>
        <source>kg per month.</source>
        <translation>kg pro Monat.</translation>
    </message>
    <message>
        <source>kg per quarter.</source>
        <translation>kg pro Quartal.</translation>
    </message>
    <message>
        <source>kg in</source>
        <translation>kg in</translation>
    </message>
    <message>
        <source>Ideal weight (kg):</source>
        <translation>Idealgewicht (kg):</translation>
    </message>
    <message>
        <source>Your weight (kg):</source>
        <translation>Ihr Gewicht (kg):</translation>
    </message>
    <message>
        <source>kilogram weight loss if repeated</source>
        <translation>Kilo weniger, wiederholt</translation>
    </message>
</context>
<context>
    <name>menus</name>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Neu	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>Ö&amp;ffnen...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Speichern	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Drucken...	Ctrl+P</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Druck&amp;einrichtung...</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Zuletzt geöffnete Datei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Cu&amp;t Meal	Ctrl+X</source>
        <translation>Mahlzeit &amp;ausschneiden	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy Meal	Ctrl+C</source>
        <translation>Mahlzeit &amp;kopieren	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste Meal	Ctrl+V</source>
        <translation>Mahlzeit &amp;einfügen	Ctrl+V</translation>
    </message>
    <message>
        <source>C&amp;lear Meal</source>
        <translation>Mahlzeit &amp;leeren</translation>
    </message>
    <message>
        <source>&amp;Caloric analysis ...</source>
        <translation>&amp;Kalorienanalyse ...</translation>
    </message>
    <message>
        <source>&amp;Nutrient analysis ...</source>
        <translation>&amp;Nährwertanalyse ...</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Werkzeugleiste</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Statusleiste</translation>
    </message>
    <message>
        <source>&amp;Weight Control Plan ...</source>
        <translation>&amp;Plan zur Gewichtskontrolle ...</translation>
    </message>
    <message>
        <source>&amp;Desirable weight ...</source>
        <translation>&amp;Wünschenswertes Gewicht ...</translation>
    </message>
    <message>
        <source>&amp;Body Mass Index ...</source>
        <translation>&amp;Body-Mass-Index ...</translation>
    </message>
    <message>
        <source>Caloric &amp;need ...</source>
        <translation>Kalorienbe&amp;darf ...</translation>
    </message>
    <message>
        <source>Caloric e&amp;xpenditure ...</source>
        <translation>Kalorien&amp;verbrauch ...</translation>
    </message>
    <message>
        <source>&amp;Search Mode</source>
        <translation>&amp;Suchmodus</translation>
    </message>
    <message>
        <source>Food &amp;Groups Mode</source>
        <translation>Lebensmittel&amp;gruppen</translation>
    </message>
    <message>
        <source>&amp;Personal Food Database</source>
        <translation>&amp;Persönliche Lebensmitteldatenbank</translation>
    </message>
    <message>
        <source>Choose Printer &amp;Font ...</source>
        <translation>&amp;Druckerschrift wählen ...</translation>
    </message>
    <message>
        <source>Choose Screen &amp;Color ...</source>
        <translation>Bildschirm&amp;farbe wählen ...</translation>
    </message>
    <message>
        <source>Set Fat &amp;Warning Level ...</source>
        <translation>Fett&amp;warnstufe festlegen ...</translation>
    </message>
    <message>
        <source>Set &amp;Nutrient Intake Preference ...</source>
        <translation>Bevorzugte &amp;Nährstoffzufuhr festlegen ...</translation>
    </message>
    <message>
        <source>G&amp;rams Quick Input Mode</source>
        <translation>Schnelleingabe in G&amp;ramm</translation>
    </message>
    <message>
        <source>&amp;Ounces Quick Input Mode</source>
        <translation>Schnelleingabe in Un&amp;zen</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>Ü&amp;berlappend</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Nebeneinander</translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation>&amp;Symbole anordnen</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>&amp;Using Help</source>
        <translation>&amp;Hilfe verwenden</translation>
    </message>
    <message>
        <source>&amp;About Figurel...</source>
        <translation>Ü&amp;ber Figurel...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Find Lowest</source>
        <translation>Niedrigstes suchen</translation>
    </message>
    <message>
        <source>Find Highest</source>
        <translation>Höchstes suchen</translation>
    </message>
    <message>
        <source>Cut Meal</source>
        <translation>Mahlzeit ausschneiden</translation>
    </message>
    <message>
        <source>Copy Meal</source>
        <translation>Mahlzeit kopieren</translation>
    </message>
    <message>
        <source>Paste Meal</source>
        <translation>Mahlzeit einfügen</translation>
    </message>
    <message>
        <source>Clear Meal</source>
        <translation>Mahlzeit leeren</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>To&amp;day</source>
        <translation>&amp;Heute</translation>
    </message>
    <message>
        <source>Days O&amp;verview...</source>
        <translation>&amp;Tagesübersicht...</translation>
    </message>
    <message>
        <source>Save Meal as &amp;Food ...</source>
        <translation>Mahlzeit als Lebensmittel &amp;speichern ...</translation>
    </message>
    <message>
        <source>&amp;USDA Foods ...</source>
        <translation>&amp;USDA-Lebensmittel ...</translation>
    </message>
    <message>
        <source>&amp;Metric Units</source>
        <translation>&amp;Metrische Einheiten</translation>
    </message>
</context>
<context>
    <name>printouts</name>
    <message>
        <source>NUTRITIONAL  ANALYSIS</source>
        <translation>NÄHRWERTANALYSE</translation>
    </message>
    <message>
        <source>File name: %1</source>
        <translation>Dateiname: %1</translation>
    </message>
    <message>
        <source>Food Name</source>
        <translation>Lebensmittel</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Calories from fat:   %1%</source>
        <translation>Kalorien aus Fett:   %1 %</translation>
    </message>
    <message>
        <source>TOTAL FOR DAY</source>
        <translation>SUMME DES TAGES</translation>
    </message>
    <message>
        <source>Percentage of calories from fat:   %1%</source>
        <translation>Kalorienanteil aus Fett:   %1 %</translation>
    </message>
    <message>
        <source>IMPORTANT:  Before adopting any diet, please obtain your doctor&apos;s approval.</source>
        <translation>WICHTIG:  Bevor Sie eine Diät beginnen, holen Sie bitte die Zustimmung Ihres Arztes ein.</translation>
    </message>
    <message>
        <source>* Food item has more than %1% of its calories from fat.</source>
        <translation>* Das Lebensmittel hat mehr als %1 % seiner Kalorien aus Fett.</translation>
    </message>
    <message>
        <source>Calvane - Weight Control Plan</source>
        <translation>Calvane - Plan zur Gewichtskontrolle</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Your current weight: </source>
        <translation>Ihr jetziges Gewicht: </translation>
    </message>
    <message>
        <source>%1 lbs.</source>
        <translation>%1 lbs.</translation>
    </message>
    <message>
        <source>Your activity level [ %1 to %2 ]: </source>
        <translation>Ihre Aktivitätsstufe [ %1 bis %2 ]: </translation>
    </message>
    <message>
        <source>Calories needed to maintain weight: </source>
        <translation>Kalorien, um das Gewicht zu halten: </translation>
    </message>
    <message>
        <source>%1 calories a day.</source>
        <translation>%1 kcal am Tag.</translation>
    </message>
    <message>
        <source>Average caloric intake from plan: </source>
        <translation>Mittlere Kalorienzufuhr des Plans: </translation>
    </message>
    <message>
        <source>Average fat content of plan: </source>
        <translation>Mittlerer Fettanteil des Plans: </translation>
    </message>
    <message>
        <source>%1%.</source>
        <translation>%1 %.</translation>
    </message>
    <message>
        <source>With this plan, on average, you will</source>
        <translation>Mit diesem Plan werden Sie im Mittel</translation>
    </message>
    <message>
        <source>%1 lbs. per week.</source>
        <translation>%1 lbs. pro Woche</translation>
    </message>
    <message>
        <source>GAIN</source>
        <translation>ZUNEHMEN</translation>
    </message>
    <message>
        <source>LOSE</source>
        <translation>ABNEHMEN</translation>
    </message>
    <message>
        <source>%1 lbs. per month.</source>
        <translation>%1 lbs. pro Monat</translation>
    </message>
    <message>
        <source>%1 lbs. per quarter.</source>
        <translation>%1 lbs. pro Quartal</translation>
    </message>
    <message>
        <source>In other words, you should weigh %1 lbs. in %2 days.</source>
        <translation>Anders gesagt: In %2 Tagen sollten Sie %1 lbs. wiegen.</translation>
    </message>
    <message>
        <source>%1 kg</source>
        <translation>%1 kg</translation>
    </message>
    <message>
        <source>%1 kg per week.</source>
        <translation>%1 kg pro Woche</translation>
    </message>
    <message>
        <source>%1 kg per month.</source>
        <translation>%1 kg pro Monat</translation>
    </message>
    <message>
        <source>%1 kg per quarter.</source>
        <translation>%1 kg pro Quartal</translation>
    </message>
    <message>
        <source>In other words, you should weigh %1 kg in %2 days.</source>
        <translation>Anders gesagt: In %2 Tagen sollten Sie %1 kg wiegen.</translation>
    </message>
</context>
<context>
    <name>strings</name>
    <message>
        <source>Aerobic dance, intense</source>
        <translation>Aerobic-Tanz, intensiv</translation>
    </message>
    <message>
        <source>Aerobic dance, medium</source>
        <translation>Aerobic-Tanz, mittel</translation>
    </message>
    <message>
        <source>Archery</source>
        <translation>Bogenschießen</translation>
    </message>
    <message>
        <source>Ax chopping, fast</source>
        <translation>Holzhacken mit der Axt, schnell</translation>
    </message>
    <message>
        <source>Badminton</source>
        <translation>Badminton</translation>
    </message>
    <message>
        <source>Baseball pitching</source>
        <translation>Baseball, Werfen</translation>
    </message>
    <message>
        <source>Basketball</source>
        <translation>Basketball</translation>
    </message>
    <message>
        <source>Billiards</source>
        <translation>Billard</translation>
    </message>
    <message>
        <source>Bookbinding</source>
        <translation>Buchbinden</translation>
    </message>
    <message>
        <source>Bowling, continuous</source>
        <translation>Bowling, durchgehend</translation>
    </message>
    <message>
        <source>Boxing</source>
        <translation>Boxen</translation>
    </message>
    <message>
        <source>Boxing, sparring</source>
        <translation>Boxen, Sparring</translation>
    </message>
    <message>
        <source>Calisthenics</source>
        <translation>Gymnastikübungen</translation>
    </message>
    <message>
        <source>Canoeing</source>
        <translation>Kanufahren</translation>
    </message>
    <message>
        <source>Card playing</source>
        <translation>Kartenspielen</translation>
    </message>
    <message>
        <source>Carpentry</source>
        <translation>Zimmermannsarbeit</translation>
    </message>
    <message>
        <source>Carrying logs</source>
        <translation>Baumstämme tragen</translation>
    </message>
    <message>
        <source>Cello playing, sitting</source>
        <translation>Cellospielen, sitzend</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Putzen</translation>
    </message>
    <message>
        <source>Climbing hills with 10 lb. load</source>
        <translation>Bergwandern mit 10 lbs. Last</translation>
    </message>
    <message>
        <source>Climbing hills with 20 lb. load</source>
        <translation>Bergwandern mit 20 lbs. Last</translation>
    </message>
    <message>
        <source>Climbing hills with 40 lb. load</source>
        <translation>Bergwandern mit 40 lbs. Last</translation>
    </message>
    <message>
        <source>Climbing hills with no load</source>
        <translation>Bergwandern ohne Last</translation>
    </message>
    <message>
        <source>Conducting music</source>
        <translation>Dirigieren</translation>
    </message>
    <message>
        <source>Cooking</source>
        <translation>Kochen</translation>
    </message>
    <message>
        <source>Cricket, batting</source>
        <translation>Cricket, Schlagen</translation>
    </message>
    <message>
        <source>Cricket, bowling</source>
        <translation>Cricket, Werfen</translation>
    </message>
    <message>
        <source>Croquet</source>
        <translation>Krocket</translation>
    </message>
    <message>
        <source>Cycling, 10 mph</source>
        <translation>Radfahren, 10 mph</translation>
    </message>
    <message>
        <source>Cycling, 5 mph</source>
        <translation>Radfahren, 5 mph</translation>
    </message>
    <message>
        <source>Cycling, racing</source>
        <translation>Radrennen</translation>
    </message>
    <message>
        <source>Dancing, ballroom</source>
        <translation>Gesellschaftstanz</translation>
    </message>
    <message>
        <source>Digging</source>
        <translation>Graben</translation>
    </message>
    <message>
        <source>Digging trenches</source>
        <translation>Gräben ausheben</translation>
    </message>
    <message>
        <source>Drawing, standing</source>
        <translation>Zeichnen, stehend</translation>
    </message>
    <message>
        <source>Driving car</source>
        <translation>Autofahren</translation>
    </message>
    <message>
        <source>Driving tractor</source>
        <translation>Traktorfahren</translation>
    </message>
    <message>
        <source>Eating, sitting</source>
        <translation>Essen, sitzend</translation>
    </message>
    <message>
        <source>Felling trees</source>
        <translation>Bäume fällen</translation>
    </message>
    <message>
        <source>Fencing</source>
        <translation>Fechten</translation>
    </message>
    <message>
        <source>Field hockey</source>
        <translation>Feldhockey</translation>
    </message>
    <message>
        <source>Fishing</source>
        <translation>Angeln</translation>
    </message>
    <message>
        <source>Flute playing, sitting</source>
        <translation>Flötespielen, sitzend</translation>
    </message>
    <message>
        <source>Food shopping</source>
        <translation>Lebensmitteleinkauf</translation>
    </message>
    <message>
        <source>Football</source>
        <translation>American Football</translation>
    </message>
    <message>
        <source>Forking straw bales</source>
        <translation>Strohballen gabeln</translation>
    </message>
    <message>
        <source>Gardening</source>
        <translation>Gartenarbeit</translation>
    </message>
    <message>
        <source>Golf</source>
        <translation>Golf</translation>
    </message>
    <message>
        <source>Gymnastics</source>
        <translation>Geräteturnen</translation>
    </message>
    <message>
        <source>Hoeing</source>
        <translation>Hacken</translation>
    </message>
    <message>
        <source>Horn playing, sitting</source>
        <translation>Hornspielen, sitzend</translation>
    </message>
    <message>
        <source>Horseback riding, galloping</source>
        <translation>Reiten, Galopp</translation>
    </message>
    <message>
        <source>Horseback riding, trotting</source>
        <translation>Reiten, Trab</translation>
    </message>
    <message>
        <source>Horseback riding, walking</source>
        <translation>Reiten, Schritt</translation>
    </message>
    <message>
        <source>House painting, exteriors</source>
        <translation>Hausanstrich, außen</translation>
    </message>
    <message>
        <source>Housework</source>
        <translation>Hausarbeit</translation>
    </message>
    <message>
        <source>Judo</source>
        <translation>Judo</translation>
    </message>
    <message>
        <source>Jumping rope,  70 jumps per minute</source>
        <translation>Seilspringen,  70 Sprünge pro Minute</translation>
    </message>
    <message>
        <source>Jumping rope,  80 jumps per minute</source>
        <translation>Seilspringen,  80 Sprünge pro Minute</translation>
    </message>
    <message>
        <source>Jumping rope, 125 jumps per minute</source>
        <translation>Seilspringen, 125 Sprünge pro Minute</translation>
    </message>
    <message>
        <source>Jumping rope, 145 jumps per minute</source>
        <translation>Seilspringen, 145 Sprünge pro Minute</translation>
    </message>
    <message>
        <source>Knitting</source>
        <translation>Stricken</translation>
    </message>
    <message>
        <source>Lawn mowing</source>
        <translation>Rasenmähen</translation>
    </message>
    <message>
        <source>Lying still</source>
        <translation>Ruhig liegen</translation>
    </message>
    <message>
        <source>Marching, rapid</source>
        <translation>Marschieren, zügig</translation>
    </message>
    <message>
        <source>Milking cows by hand</source>
        <translation>Kühe melken von Hand</translation>
    </message>
    <message>
        <source>Milking cows by machine</source>
        <translation>Kühe melken mit Maschine</translation>
    </message>
    <message>
        <source>Mopping floors</source>
        <translation>Böden wischen</translation>
    </message>
    <message>
        <source>Organ playing, sitting</source>
        <translation>Orgelspielen, sitzend</translation>
    </message>
    <message>
        <source>Piano playing, sitting</source>
        <translation>Klavierspielen, sitzend</translation>
    </message>
    <message>
        <source>Planting by hand</source>
        <translation>Pflanzen von Hand</translation>
    </message>
    <message>
        <source>Plastering</source>
        <translation>Verputzen</translation>
    </message>
    <message>
        <source>Playing drums, sitting</source>
        <translation>Schlagzeugspielen, sitzend</translation>
    </message>
    <message>
        <source>Racquetball</source>
        <translation>Racquetball</translation>
    </message>
    <message>
        <source>Raking</source>
        <translation>Harken</translation>
    </message>
    <message>
        <source>Roller skating</source>
        <translation>Rollschuhlaufen</translation>
    </message>
    <message>
        <source>Rowing boat, 2.5 mph</source>
        <translation>Ruderboot, 2,5 mph</translation>
    </message>
    <message>
        <source>Rowing, machine</source>
        <translation>Rudern, Rudergerät</translation>
    </message>
    <message>
        <source>Rowing, scull racing</source>
        <translation>Rudern, Skullrennen</translation>
    </message>
    <message>
        <source>Running,  6 min mile</source>
        <translation>Laufen,  6 min pro Meile</translation>
    </message>
    <message>
        <source>Running,  7 min mile</source>
        <translation>Laufen,  7 min pro Meile</translation>
    </message>
    <message>
        <source>Running,  8 min mile</source>
        <translation>Laufen,  8 min pro Meile</translation>
    </message>
    <message>
        <source>Running,  9 min mile</source>
        <translation>Laufen,  9 min pro Meile</translation>
    </message>
    <message>
        <source>Running, 12 min mile</source>
        <translation>Laufen, 12 min pro Meile</translation>
    </message>
    <message>
        <source>Sawing, hand</source>
        <translation>Sägen, von Hand</translation>
    </message>
    <message>
        <source>Sawing, power</source>
        <translation>Sägen, mit Motorsäge</translation>
    </message>
    <message>
        <source>Scraping paint</source>
        <translation>Farbe abkratzen</translation>
    </message>
    <message>
        <source>Scrubbing floors</source>
        <translation>Böden schrubben</translation>
    </message>
    <message>
        <source>Sewing by hand</source>
        <translation>Nähen von Hand</translation>
    </message>
    <message>
        <source>Sewing by machine</source>
        <translation>Nähen mit Maschine</translation>
    </message>
    <message>
        <source>Shining shoes</source>
        <translation>Schuhe putzen</translation>
    </message>
    <message>
        <source>Shoveling coal</source>
        <translation>Kohle schaufeln</translation>
    </message>
    <message>
        <source>Shoveling grain</source>
        <translation>Getreide schaufeln</translation>
    </message>
    <message>
        <source>Sitting still</source>
        <translation>Ruhig sitzen</translation>
    </message>
    <message>
        <source>Skiing, cross-country, moderate speed</source>
        <translation>Skilanglauf, mäßiges Tempo</translation>
    </message>
    <message>
        <source>Skiing, cross-country, uphill</source>
        <translation>Skilanglauf, bergauf</translation>
    </message>
    <message>
        <source>Skiing, cross-country, walking</source>
        <translation>Skilanglauf, gehend</translation>
    </message>
    <message>
        <source>Skiing, soft snow</source>
        <translation>Skifahren, Pulverschnee</translation>
    </message>
    <message>
        <source>Skin diving, considerable motion</source>
        <translation>Schnorcheln, viel Bewegung</translation>
    </message>
    <message>
        <source>Snowshoeing, soft snow</source>
        <translation>Schneeschuhwandern, Pulverschnee</translation>
    </message>
    <message>
        <source>Square dancing</source>
        <translation>Square Dance</translation>
    </message>
    <message>
        <source>Squash</source>
        <translation>Squash</translation>
    </message>
    <message>
        <source>Stacking firewood</source>
        <translation>Brennholz stapeln</translation>
    </message>
    <message>
        <source>Standing still</source>
        <translation>Ruhig stehen</translation>
    </message>
    <message>
        <source>Swimming, backstroke</source>
        <translation>Schwimmen, Rücken</translation>
    </message>
    <message>
        <source>Swimming, breaststroke, fast</source>
        <translation>Schwimmen, Brust, schnell</translation>
    </message>
    <message>
        <source>Swimming, crawl, fast</source>
        <translation>Schwimmen, Kraul, schnell</translation>
    </message>
    <message>
        <source>Swimming, crawl, slow</source>
        <translation>Schwimmen, Kraul, langsam</translation>
    </message>
    <message>
        <source>Swimming, sidestroke</source>
        <translation>Schwimmen, Seitenschwimmen</translation>
    </message>
    <message>
        <source>Table tennis</source>
        <translation>Tischtennis</translation>
    </message>
    <message>
        <source>Tennis</source>
        <translation>Tennis</translation>
    </message>
    <message>
        <source>Treading water, fast</source>
        <translation>Wassertreten, schnell</translation>
    </message>
    <message>
        <source>Treading water, normal</source>
        <translation>Wassertreten, normal</translation>
    </message>
    <message>
        <source>Trumpet playing, standing</source>
        <translation>Trompetespielen, stehend</translation>
    </message>
    <message>
        <source>Typing, electric</source>
        <translation>Maschineschreiben, elektrisch</translation>
    </message>
    <message>
        <source>Typing, manual</source>
        <translation>Maschineschreiben, mechanisch</translation>
    </message>
    <message>
        <source>Using computer</source>
        <translation>Arbeiten am Computer</translation>
    </message>
    <message>
        <source>Violin playing, sitting</source>
        <translation>Geigespielen, sitzend</translation>
    </message>
    <message>
        <source>Volleyball</source>
        <translation>Volleyball</translation>
    </message>
    <message>
        <source>Walking, normal pace, asphalt road</source>
        <translation>Gehen, normales Tempo, Asphalt</translation>
    </message>
    <message>
        <source>Walking, normal pace, fields and hills</source>
        <translation>Gehen, normales Tempo, Feld und Hügel</translation>
    </message>
    <message>
        <source>Walking, normal pace, grass</source>
        <translation>Gehen, normales Tempo, Gras</translation>
    </message>
    <message>
        <source>Wallpapering</source>
        <translation>Tapezieren</translation>
    </message>
    <message>
        <source>Water skiing</source>
        <translation>Wasserski</translation>
    </message>
    <message>
        <source>Weeding</source>
        <translation>Unkraut jäten</translation>
    </message>
    <message>
        <source>Weight training</source>
        <translation>Krafttraining</translation>
    </message>
    <message>
        <source>Welding</source>
        <translation>Schweißen</translation>
    </message>
    <message>
        <source>Window cleaning</source>
        <translation>Fensterputzen</translation>
    </message>
    <message>
        <source>Woodwind playing, sitting</source>
        <translation>Holzblasinstrument spielen, sitzend</translation>
    </message>
    <message>
        <source>Writing, sitting</source>
        <translation>Schreiben, sitzend</translation>
    </message>
    <message>
        <source>BREAKFAST</source>
        <translation>FRÜHSTÜCK</translation>
    </message>
    <message>
        <source>SNACK - Morning</source>
        <translation>IMBISS - Vormittag</translation>
    </message>
    <message>
        <source>LUNCH</source>
        <translation>MITTAGESSEN</translation>
    </message>
    <message>
        <source>SNACK - Afternoon</source>
        <translation>IMBISS - Nachmittag</translation>
    </message>
    <message>
        <source>DINNER</source>
        <translation>ABENDESSEN</translation>
    </message>
    <message>
        <source>SNACK - Evening</source>
        <translation>IMBISS - Abend</translation>
    </message>
    <message>
        <source>MILK, Milk Drinks</source>
        <translation>MILCH, Milchgetränke</translation>
    </message>
    <message>
        <source>CREAM, Cream Substitutes</source>
        <translation>SAHNE, Sahneersatz</translation>
    </message>
    <message>
        <source>MILK DESSERTS, SAUCES, GRAVIES</source>
        <translation>MILCHDESSERTS, SOSSEN, BRATENSOSSEN</translation>
    </message>
    <message>
        <source>CHEESES</source>
        <translation>KÄSE</translation>
    </message>
    <message>
        <source>BEEF</source>
        <translation>RIND</translation>
    </message>
    <message>
        <source>PORK</source>
        <translation>SCHWEIN</translation>
    </message>
    <message>
        <source>LAMB, VEAL, GAME</source>
        <translation>LAMM, KALB, WILD</translation>
    </message>
    <message>
        <source>POULTRY</source>
        <translation>GEFLÜGEL</translation>
    </message>
    <message>
        <source>ORGAN MEATS</source>
        <translation>INNEREIEN</translation>
    </message>
    <message>
        <source>SAUSAGES, LUNCH MEATS</source>
        <translation>WÜRSTE, AUFSCHNITT</translation>
    </message>
    <message>
        <source>FISH, SHELLFISH</source>
        <translation>FISCH, MEERESFRÜCHTE</translation>
    </message>
    <message>
        <source>MIXED DISHES w/ sauce</source>
        <translation>GERICHTE m. Soße</translation>
    </message>
    <message>
        <source>MIXED DISHES w/ starch</source>
        <translation>GERICHTE m. Stärkebeilage</translation>
    </message>
    <message>
        <source>MIXED DISHES w/ starch and vegetables</source>
        <translation>GERICHTE m. Stärkebeilage und Gemüse</translation>
    </message>
    <message>
        <source>MIXED DISHES w/ vegetables</source>
        <translation>GERICHTE m. Gemüse</translation>
    </message>
    <message>
        <source>SANDWICHES</source>
        <translation>BELEGTE BROTE</translation>
    </message>
    <message>
        <source>FROZEN MEALS, w/ meat, poultry, fish base</source>
        <translation>TIEFKÜHLGERICHTE, m. Fleisch, Geflügel, Fisch</translation>
    </message>
    <message>
        <source>EGGS, EGG PRODUCTS</source>
        <translation>EIER, EIPRODUKTE</translation>
    </message>
    <message>
        <source>LEGUMES</source>
        <translation>HÜLSENFRÜCHTE</translation>
    </message>
    <message>
        <source>NUTS, SEEDS</source>
        <translation>NÜSSE, SAMEN</translation>
    </message>
    <message>
        <source>BREADS (yeast), ROLLS, FLOUR</source>
        <translation>BROT (Hefe), BRÖTCHEN, MEHL</translation>
    </message>
    <message>
        <source>BREADS, QUICK</source>
        <translation>BROT, ohne Hefe</translation>
    </message>
    <message>
        <source>CAKES</source>
        <translation>KUCHEN</translation>
    </message>
    <message>
        <source>COOKIES</source>
        <translation>KEKSE</translation>
    </message>
    <message>
        <source>PIES, PASTRIES</source>
        <translation>PASTETEN, GEBÄCK</translation>
    </message>
    <message>
        <source>CRACKERS, SNACKS from grain products</source>
        <translation>CRACKER, KNABBEREIEN aus Getreide</translation>
    </message>
    <message>
        <source>PANCAKES, other grain products</source>
        <translation>PFANNKUCHEN, andere Getreideprodukte</translation>
    </message>
    <message>
        <source>PASTAS, cooked CEREALS, RICE</source>
        <translation>NUDELN, gekochtes GETREIDE, REIS</translation>
    </message>
    <message>
        <source>CEREALS not cooked or NS</source>
        <translation>GETREIDEFLOCKEN ungekocht oder o. A.</translation>
    </message>
    <message>
        <source>GRAIN MIXTURES DISHES</source>
        <translation>GETREIDEGERICHTE</translation>
    </message>
    <message>
        <source>GRAIN MIXTURES, Frozen Meals</source>
        <translation>GETREIDEGERICHTE, Tiefkühlgerichte</translation>
    </message>
    <message>
        <source>GRAIN MIXTURES, Soups</source>
        <translation>GETREIDEGERICHTE, Suppen</translation>
    </message>
    <message>
        <source>FRUITS, citrus, juices</source>
        <translation>OBST, Zitrusfrüchte, Säfte</translation>
    </message>
    <message>
        <source>FRUITS, dried</source>
        <translation>OBST, getrocknet</translation>
    </message>
    <message>
        <source>FRUITS, other</source>
        <translation>OBST, sonstiges</translation>
    </message>
    <message>
        <source>FRUIT JUICES, Nectars (non-citrus)</source>
        <translation>FRUCHTSÄFTE, Nektare (ohne Zitrus)</translation>
    </message>
    <message>
        <source>VEGETABLES, starchy</source>
        <translation>GEMÜSE, stärkehaltig</translation>
    </message>
    <message>
        <source>VEGETABLES, dark green</source>
        <translation>GEMÜSE, dunkelgrün</translation>
    </message>
    <message>
        <source>VEGETABLES, deep yellow</source>
        <translation>GEMÜSE, tiefgelb</translation>
    </message>
    <message>
        <source>TOMATOES, tomato mixtures</source>
        <translation>TOMATEN, Tomatengerichte</translation>
    </message>
    <message>
        <source>VEGETABLES, other, raw</source>
        <translation>GEMÜSE, sonstiges, roh</translation>
    </message>
    <message>
        <source>VEGETABLES, other, cooked</source>
        <translation>GEMÜSE, sonstiges, gekocht</translation>
    </message>
    <message>
        <source>PICKLES, RELISHES, OLIVES</source>
        <translation>ESSIGGURKEN, RELISHES, OLIVEN</translation>
    </message>
    <message>
        <source>VEGETABLE SOUPS</source>
        <translation>GEMÜSESUPPEN</translation>
    </message>
    <message>
        <source>VEGETABLES w/ meat, poultry, fish</source>
        <translation>GEMÜSE m. Fleisch, Geflügel, Fisch</translation>
    </message>
    <message>
        <source>FATS, table, cooking, other</source>
        <translation>FETTE, Streich-, Koch-, sonstige</translation>
    </message>
    <message>
        <source>OILS</source>
        <translation>ÖLE</translation>
    </message>
    <message>
        <source>SALAD DRESSINGS</source>
        <translation>SALATSOSSEN</translation>
    </message>
    <message>
        <source>SUGARS, SWEETS</source>
        <translation>ZUCKER, SÜSSWAREN</translation>
    </message>
    <message>
        <source>BEVERAGES, non-alcoholic</source>
        <translation>GETRÄNKE, alkoholfrei</translation>
    </message>
    <message>
        <source>BEVERAGES, alcoholic</source>
        <translation>GETRÄNKE, alkoholisch</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Food Item</source>
        <translation>Lebensmittel</translation>
    </message>
    <message>
        <source>Meal Total</source>
        <translation>Summe Mahlzeit</translation>
    </message>
    <message>
        <source>Day Total</source>
        <translation>Summe Tag</translation>
    </message>
    <message>
        <source>% RDA</source>
        <translation>% Ref.</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Protein</source>
        <translation>Eiweiß</translation>
    </message>
    <message>
        <source>Carbohydrate</source>
        <translation>Kohlenhydrate</translation>
    </message>
    <message>
        <source>Total Fat</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Wt.</source>
        <translation>Gew.</translation>
    </message>
    <message>
        <source>Ener.</source>
        <translation>Ener.</translation>
    </message>
    <message>
        <source>Prot.</source>
        <translation>Eiw.</translation>
    </message>
    <message>
        <source>Carb.</source>
        <translation>KH</translation>
    </message>
    <message>
        <source>Fat</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>gram</source>
        <translation>Gramm</translation>
    </message>
    <message>
        <source>kcalorie</source>
        <translation>Kilokalorie</translation>
    </message>
    <message>
        <source>gm</source>
        <translation>g</translation>
    </message>
    <message>
        <source>kcal</source>
        <translation>kcal</translation>
    </message>
    <message>
        <source>Open this day</source>
        <translation>Diesen Tag öffnen</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>CAP</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>SCRL</translation>
    </message>
    <message>
        <source>Calvane Figurel</source>
        <translation>Calvane Figurel</translation>
    </message>
    <message>
        <source>
CV
CV Document
Calvane (*.fg3)
.fg3
Calvane30
Calvane 3.0 File</source>
        <translation>
CV
CV-Dokument
Calvane (*.fg3)
.fg3
Calvane30
Calvane-3.0-Datei</translation>
    </message>
    <message>
        <source>Cannot get printer device context.</source>
        <translation>Der Gerätekontext des Druckers ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Cannot get printer device defaults.</source>
        <translation>Die Standardeinstellungen des Druckers sind nicht verfügbar.</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>%lu KB Free</source>
        <translation>%lu KB frei</translation>
    </message>
    <message>
        <source>Not present</source>
        <translation>Nicht vorhanden</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Vorhanden</translation>
    </message>
    <message>
        <source>*.fg3</source>
        <translation>*.fg3</translation>
    </message>
    <message>
        <source>current day</source>
        <translation>dem aktuellen Tag</translation>
    </message>
    <message>
        <source>food item</source>
        <translation>dem Lebensmittel</translation>
    </message>
    <message>
        <source>GraphTitle</source>
        <translation>GraphTitle</translation>
    </message>
    <message>
        <source>Nutrients from </source>
        <translation>Nährstoffe aus </translation>
    </message>
    <message>
        <source>NumPoints</source>
        <translation>NumPoints</translation>
    </message>
    <message>
        <source>LabelText</source>
        <translation>LabelText</translation>
    </message>
    <message>
        <source>GraphData</source>
        <translation>GraphData</translation>
    </message>
    <message>
        <source>DrawMode</source>
        <translation>DrawMode</translation>
    </message>
    <message>
        <source> calories</source>
        <translation> Kalorien</translation>
    </message>
    <message>
        <source>Enter text to be searched</source>
        <translation>Suchtext eingeben</translation>
    </message>
    <message>
        <source>Sort ASCENDING:</source>
        <translation>AUFSTEIGEND sortieren:</translation>
    </message>
    <message>
        <source>Sort DESCENDING:</source>
        <translation>ABSTEIGEND sortieren:</translation>
    </message>
    <message>
        <source>GraphType</source>
        <translation>GraphType</translation>
    </message>
    <message>
        <source>GraphStyle</source>
        <translation>GraphStyle</translation>
    </message>
    <message>
        <source>LegendText</source>
        <translation>LegendText</translation>
    </message>
    <message>
        <source>DataReset</source>
        <translation>DataReset</translation>
    </message>
    <message>
        <source> Percentage from Each Meal</source>
        <translation>: Anteil jeder Mahlzeit</translation>
    </message>
    <message>
        <source>PrintStyle</source>
        <translation>PrintStyle</translation>
    </message>
    <message>
        <source>Nutrient</source>
        <translation>Nutrient</translation>
    </message>
    <message>
        <source>CalvaneGraph</source>
        <translation>CalvaneGraph</translation>
    </message>
    <message>
        <source>ForeColor</source>
        <translation>ForeColor</translation>
    </message>
    <message>
        <source>NIP</source>
        <translation>NIP</translation>
    </message>
    <message>
        <source>Caloric Need</source>
        <translation>Caloric Need</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>SpinOrientation</source>
        <translation>SpinOrientation</translation>
    </message>
    <message>
        <source>BorderThickness</source>
        <translation>BorderThickness</translation>
    </message>
    <message>
        <source>TdThickness</source>
        <translation>TdThickness</translation>
    </message>
    <message>
        <source>Current Weight</source>
        <translation>Current Weight</translation>
    </message>
    <message>
        <source>Activity Level</source>
        <translation>Activity Level</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>Not enough memory to display all items!</source>
        <translation>Nicht genug Speicher, um alle Einträge anzuzeigen!</translation>
    </message>
    <message>
        <source>9999;Name missing from database!</source>
        <translation>9999;Name fehlt in der Datenbank!</translation>
    </message>
    <message>
        <source>9999;Food has been deleted from personal database!</source>
        <translation>9999;Lebensmittel wurde aus der persönlichen Datenbank gelöscht!</translation>
    </message>
    <message>
        <source>(per 100g of food)</source>
        <translation>(je 100 g Lebensmittel)</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Activity</translation>
    </message>
    <message>
        <source>1 unit</source>
        <translation>1 Einheit</translation>
    </message>
    <message>
        <source> units</source>
        <translation> Einheiten</translation>
    </message>
    <message>
        <source>Find food lowest in:</source>
        <translation>Lebensmittel mit dem niedrigsten Gehalt an:</translation>
    </message>
    <message>
        <source>Find food highest in:</source>
        <translation>Lebensmittel mit dem höchsten Gehalt an:</translation>
    </message>
    <message>
        <source>No entry found!</source>
        <translation>Kein Eintrag gefunden!</translation>
    </message>
    <message>
        <source>You don&apos;t have a personal food database!</source>
        <translation>Sie haben keine persönliche Lebensmitteldatenbank!</translation>
    </message>
    <message>
        <source>There is no food in this file!</source>
        <translation>Diese Datei enthält keine Lebensmittel!</translation>
    </message>
    <message>
        <source>Meal is empty!</source>
        <translation>Die Mahlzeit ist leer!</translation>
    </message>
    <message>
        <source>Clipboard is empty! Nothing to paste.</source>
        <translation>Die Zwischenablage ist leer! Es gibt nichts einzufügen.</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Favorite Activity</source>
        <translation>Favorite Activity</translation>
    </message>
    <message>
        <source>CalExp</source>
        <translation>CalExp</translation>
    </message>
    <message>
        <source>Weight Control Plan</source>
        <translation>Weight Control Plan</translation>
    </message>
    <message>
        <source>Recommended Weight</source>
        <translation>Recommended Weight</translation>
    </message>
    <message>
        <source>BMI</source>
        <translation>BMI</translation>
    </message>
    <message>
        <source>Ideal Weight</source>
        <translation>Ideal Weight</translation>
    </message>
    <message>
        <source>Please select your favorite exercise from Caloric Expenditure Dialog.</source>
        <translation>Bitte wählen Sie Ihre Lieblingsaktivität im Dialog „Kalorienverbrauch“ aus.</translation>
    </message>
    <message>
        <source>There is no default printer.
Do you want to choose a printer in the print dialog?</source>
        <translation>Es gibt keinen Standarddrucker.
Möchten Sie im Druckdialog einen Drucker wählen?</translation>
    </message>
    <message>
        <source>%1 is not a plain text file!
The personal food database is not used.</source>
        <translation>%1 ist keine reine Textdatei!
Die persönliche Lebensmitteldatenbank wird nicht verwendet.</translation>
    </message>
    <message>
        <source>%1 holds more foods than there are food numbers!
The last %2 were not read; a personal food database holds at most %3 foods.</source>
        <translation>%1 enthält mehr Lebensmittel, als es Lebensmittelnummern gibt!
Die letzten %2 wurden nicht gelesen; eine persönliche Lebensmitteldatenbank fasst höchstens %3 Lebensmittel.</translation>
    </message>
    <message>
        <source>A day holds at most %1 foods!
Nothing was added.</source>
        <translation>Ein Tag fasst höchstens %1 Lebensmittel!
Es wurde nichts hinzugefügt.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2!
The personal food database is not used; its foods in your days show as deleted.</source>
        <translation>%1 kann nicht gelesen werden: %2!
Die persönliche Lebensmitteldatenbank wird nicht verwendet; ihre Lebensmittel erscheinen in Ihren Tagen als gelöscht.</translation>
    </message>
    <message>
        <source>%1 holds more lines than food numbers reach!
The rest was not read; a personal food database holds at most %2 foods.</source>
        <translation>%1 enthält mehr Zeilen, als die Lebensmittelnummern reichen!
Der Rest wurde nicht gelesen; eine persönliche Lebensmitteldatenbank fasst höchstens %2 Lebensmittel.</translation>
    </message>
    <message>
        <source>Fat warning</source>
        <translation>Fettwarnung</translation>
    </message>
    <message>
        <source>Food graph</source>
        <translation>Lebensmitteldiagramm</translation>
    </message>
    <message>
        <source>Sort ascending</source>
        <translation>Aufsteigend sortieren</translation>
    </message>
    <message>
        <source>Sort descending</source>
        <translation>Absteigend sortieren</translation>
    </message>
    <message>
        <source>Normal order</source>
        <translation>Normale Reihenfolge</translation>
    </message>
    <message>
        <source>Reverse order</source>
        <translation>Umgekehrte Reihenfolge</translation>
    </message>
    <message>
        <source>Global search</source>
        <translation>Globale Suche</translation>
    </message>
    <message>
        <source>Local search</source>
        <translation>Lokale Suche</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Search text</source>
        <translation>Suchtext</translation>
    </message>
    <message>
        <source>Meal</source>
        <translation>Mahlzeit</translation>
    </message>
    <message>
        <source>Food group</source>
        <translation>Lebensmittelgruppe</translation>
    </message>
    <message>
        <source>Foods of the meal</source>
        <translation>Lebensmittel der Mahlzeit</translation>
    </message>
    <message>
        <source>Foods</source>
        <translation>Lebensmittel</translation>
    </message>
    <message>
        <source>Graph of the plan</source>
        <translation>Diagramm des Plans</translation>
    </message>
    <message>
        <source>Nutritional analysis</source>
        <translation>Nährwertanalyse</translation>
    </message>
    <message>
        <source>Caloric analysis</source>
        <translation>Kalorienanalyse</translation>
    </message>
    <message>
        <source>Nutrient to chart</source>
        <translation>Nährstoff für das Diagramm</translation>
    </message>
    <message>
        <source>Days of the plan</source>
        <translation>Tage des Plans</translation>
    </message>
    <message>
        <source>Since then, %1 more could not be opened:</source>
        <translation>Seitdem konnten %1 weitere nicht geöffnet werden:</translation>
    </message>
    <message>
        <source>(%1 more not listed)</source>
        <translation>(%1 weitere nicht aufgeführt)</translation>
    </message>
    <message>
        <source>The running program did not take %1; this one opens it.</source>
        <translation>Das laufende Programm hat %1 nicht übernommen; dieses öffnet die Datei.</translation>
    </message>
    <message>
        <source>%1 is not a folder of this user&apos;s alone (theirs, mode 0700, no symbolic link); this program runs on its own.</source>
        <translation>%1 ist kein Ordner allein dieses Benutzers (sein eigener, Modus 0700, keine symbolische Verknüpfung); dieses Programm läuft für sich.</translation>
    </message>
    <message>
        <source>%1 was not a running program&apos;s socket; it has been replaced.</source>
        <translation>%1 war nicht der Socket eines laufenden Programms; er wurde ersetzt.</translation>
    </message>
    <message>
        <source>%1 is in the way of the program&apos;s socket; this program runs on its own.</source>
        <translation>%1 steht dem Socket des Programms im Weg; dieses Programm läuft für sich.</translation>
    </message>
    <message>
        <source>Could not lock %1 in time; this program runs on its own.</source>
        <translation>%1 konnte nicht rechtzeitig gesperrt werden; dieses Programm läuft für sich.</translation>
    </message>
    <message>
        <source>This day was changed by another program. Overwrite it?</source>
        <translation>Dieser Tag wurde von einem anderen Programm geändert. Überschreiben?</translation>
    </message>
    <message>
        <source>%1 could not be written!
Changed settings are not kept until it can be written again.</source>
        <translation>%1 konnte nicht geschrieben werden!
Geänderte Einstellungen werden erst behalten, wenn die Datei wieder geschrieben werden kann.</translation>
    </message>
    <message>
        <source>Energy from fat is above your warning level</source>
        <translation>Der Energieanteil aus Fett liegt über Ihrer Warnstufe</translation>
    </message>
    <message>
        <source>Energy from fat is within your warning level</source>
        <translation>Der Energieanteil aus Fett liegt innerhalb Ihrer Warnstufe</translation>
    </message>
    <message>
        <source>below the range</source>
        <translation>unter dem Bereich</translation>
    </message>
    <message>
        <source>in range</source>
        <translation>im Bereich</translation>
    </message>
    <message>
        <source>a little above the range</source>
        <translation>etwas über dem Bereich</translation>
    </message>
    <message>
        <source>above the range</source>
        <translation>über dem Bereich</translation>
    </message>
    <message>
        <source>Activate this window</source>
        <translation>Dieses Fenster aktivieren</translation>
    </message>
    <message>
        <source>Your %1-day plan</source>
        <translation>Ihr %1-Tage-Plan</translation>
    </message>
    <message>
        <source>Find your ideal weight</source>
        <translation>Ihr Idealgewicht ermitteln</translation>
    </message>
    <message>
        <source>Find your daily caloric need and nutrient requirements</source>
        <translation>Ihren täglichen Kalorien- und Nährstoffbedarf ermitteln</translation>
    </message>
    <message>
        <source>Find foods by a part of their names</source>
        <translation>Lebensmittel nach einem Teil ihres Namens suchen</translation>
    </message>
    <message>
        <source>Choose foods by their food group</source>
        <translation>Lebensmittel nach ihrer Lebensmittelgruppe wählen</translation>
    </message>
    <message>
        <source>Find your body mass index</source>
        <translation>Ihren Body-Mass-Index ermitteln</translation>
    </message>
    <message>
        <source>List the foods of your personal food database</source>
        <translation>Die Lebensmittel Ihrer persönlichen Lebensmitteldatenbank auflisten</translation>
    </message>
    <message>
        <source>Choose the font of the printed analysis</source>
        <translation>Die Schrift der gedruckten Analyse wählen</translation>
    </message>
    <message>
        <source>Project your weight from the days of a plan</source>
        <translation>Ihr Gewicht aus den Tagen eines Plans vorausberechnen</translation>
    </message>
    <message>
        <source>Set the share of calories from fat that marks a food</source>
        <translation>Den Kalorienanteil aus Fett festlegen, ab dem ein Lebensmittel markiert wird</translation>
    </message>
    <message>
        <source>Chart the calories from protein, carbohydrate and fat</source>
        <translation>Die Kalorien aus Eiweiß, Kohlenhydraten und Fett als Diagramm zeigen</translation>
    </message>
    <message>
        <source>Chart a nutrient meal by meal</source>
        <translation>Einen Nährstoff Mahlzeit für Mahlzeit als Diagramm zeigen</translation>
    </message>
    <message>
        <source>Choose the background color of the day window</source>
        <translation>Die Hintergrundfarbe des Tagesfensters wählen</translation>
    </message>
    <message>
        <source>Set the daily intake you prefer for each nutrient</source>
        <translation>Die bevorzugte Tageszufuhr für jeden Nährstoff festlegen</translation>
    </message>
    <message>
        <source>Right mouse button down on window will display common serving sizes in grams.</source>
        <translation>Die rechte Maustaste im Fenster zeigt übliche Portionsgrößen in Gramm.</translation>
    </message>
    <message>
        <source>Right mouse button down on window will display common serving sizes in ounces.</source>
        <translation>Die rechte Maustaste im Fenster zeigt übliche Portionsgrößen in Unzen.</translation>
    </message>
    <message>
        <source>Find the calories you spend in an activity</source>
        <translation>Die Kalorien ermitteln, die Sie bei einer Aktivität verbrauchen</translation>
    </message>
    <message>
        <source>Find the food lowest in a nutrient</source>
        <translation>Das Lebensmittel mit dem niedrigsten Gehalt an einem Nährstoff suchen</translation>
    </message>
    <message>
        <source>Find the food highest in a nutrient</source>
        <translation>Das Lebensmittel mit dem höchsten Gehalt an einem Nährstoff suchen</translation>
    </message>
    <message>
        <source>For Help, press F1</source>
        <translation>Drücken Sie F1, um Hilfe zu erhalten</translation>
    </message>
    <message>
        <source>Start a new day</source>
        <translation>Einen neuen Tag beginnen</translation>
    </message>
    <message>
        <source>Open a saved day</source>
        <translation>Einen gespeicherten Tag öffnen</translation>
    </message>
    <message>
        <source>Close the active day</source>
        <translation>Den aktiven Tag schließen</translation>
    </message>
    <message>
        <source>Save the active day</source>
        <translation>Den aktiven Tag speichern</translation>
    </message>
    <message>
        <source>Save the active day under a new name</source>
        <translation>Den aktiven Tag unter einem neuen Namen speichern</translation>
    </message>
    <message>
        <source>Choose a printer and its settings</source>
        <translation>Einen Drucker und seine Einstellungen wählen</translation>
    </message>
    <message>
        <source>Print the nutritional analysis of the active day</source>
        <translation>Die Nährwertanalyse des aktiven Tages drucken</translation>
    </message>
    <message>
        <source>Delete all foods from current meal</source>
        <translation>Alle Lebensmittel der aktuellen Mahlzeit löschen</translation>
    </message>
    <message>
        <source>Copy all foods from current meal to clipboard</source>
        <translation>Alle Lebensmittel der aktuellen Mahlzeit in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Move all foods from current meal to clipboard</source>
        <translation>Alle Lebensmittel der aktuellen Mahlzeit in die Zwischenablage verschieben</translation>
    </message>
    <message>
        <source>Insert all foods from clipboard to current meal</source>
        <translation>Alle Lebensmittel aus der Zwischenablage in die aktuelle Mahlzeit einfügen</translation>
    </message>
    <message>
        <source>Line up the icons of minimized day windows</source>
        <translation>Die Symbole minimierter Tagesfenster anordnen</translation>
    </message>
    <message>
        <source>Arrange the day windows so they overlap</source>
        <translation>Die Tagesfenster überlappend anordnen</translation>
    </message>
    <message>
        <source>Arrange the day windows side by side</source>
        <translation>Die Tagesfenster nebeneinander anordnen</translation>
    </message>
    <message>
        <source>Show the program&apos;s name and facts about this computer</source>
        <translation>Den Namen des Programms und Angaben zu diesem Computer zeigen</translation>
    </message>
    <message>
        <source>Quit the program, asking to save the days that changed</source>
        <translation>Das Programm beenden und anbieten, geänderte Tage zu speichern</translation>
    </message>
    <message>
        <source>List the help topics</source>
        <translation>Die Hilfethemen auflisten</translation>
    </message>
    <message>
        <source>Learn how to use help</source>
        <translation>Erfahren, wie die Hilfe verwendet wird</translation>
    </message>
    <message>
        <source>Click a button or menu item to get help on it</source>
        <translation>Klicken Sie auf eine Schaltfläche oder einen Menübefehl, um Hilfe dazu zu erhalten</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Die Werkzeugleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Die Statusleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Invalid filename.</source>
        <translation>Ungültiger Dateiname.</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>Das Dokument konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>Das Dokument konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Bitte geben Sie eine ganze Zahl ein.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Bitte geben Sie eine ganze Zahl zwischen %1 und %2 ein.</translation>
    </message>
    <message>
        <source>Unexpected file format.</source>
        <translation>Unerwartetes Dateiformat.</translation>
    </message>
    <message>
        <source>%1
Cannot find this file.
Please verify that the correct path and file name are given.</source>
        <translation>%1
Diese Datei wurde nicht gefunden.
Bitte prüfen Sie, ob Pfad und Dateiname richtig angegeben sind.</translation>
    </message>
    <message>
        <source>Destination disk drive is full.</source>
        <translation>Das Ziellaufwerk ist voll.</translation>
    </message>
    <message>
        <source>Unable to read from %1, it is opened by someone else.</source>
        <translation>%1 kann nicht gelesen werden, die Datei ist von jemand anderem geöffnet.</translation>
    </message>
    <message>
        <source>Unable to write to %1, it is read-only or opened by someone else.</source>
        <translation>%1 kann nicht geschrieben werden, die Datei ist schreibgeschützt oder von jemand anderem geöffnet.</translation>
    </message>
    <message>
        <source>An unexpected error occured while reading %1.</source>
        <translation>Beim Lesen von %1 ist ein unerwarteter Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>An unexpected error occured while writing %1.</source>
        <translation>Beim Schreiben von %1 ist ein unerwarteter Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>unlesbar</translation>
    </message>
    <message>
        <source>Days Overview</source>
        <translation>Tagesübersicht</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Energy % RDA</source>
        <translation>Energie % Ref.</translation>
    </message>
    <message>
        <source>Average of %1 days</source>
        <translation>Durchschnitt von %1 Tagen</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>&amp;Ordner:</translation>
    </message>
    <message>
        <source>C&amp;hoose...</source>
        <translation>&amp;Wählen...</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>CSV &amp;exportieren...</translation>
    </message>
    <message>
        <source>Add to &amp;Plan</source>
        <translation>Zum &amp;Plan hinzufügen</translation>
    </message>
    <message>
        <source>P&amp;rint Chart</source>
        <translation>Diagramm &amp;drucken</translation>
    </message>
    <message>
        <source>Energy per day</source>
        <translation>Energie pro Tag</translation>
    </message>
    <message>
        <source>Days in %1</source>
        <translation>Tage in %1</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>%1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>unreadable: %1</source>
        <translation>unlesbar: %1</translation>
    </message>
    <message>
        <source>Reference intake: %1 kcal</source>
        <translation>Referenzzufuhr: %1 kcal</translation>
    </message>
    <message>
        <source>Preferred intake: %1 to %2 kcal</source>
        <translation>Bevorzugte Zufuhr: %1 bis %2 kcal</translation>
    </message>
    <message>
        <source>%1: %2 kcal</source>
        <translation>%1: %2 kcal</translation>
    </message>
    <message>
        <source>Choose the folder of your days</source>
        <translation>Den Ordner Ihrer Tage wählen</translation>
    </message>
    <message>
        <source>The folder %1 cannot be read.</source>
        <translation>Der Ordner %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 day files, %2 unreadable</source>
        <translation>%1 Tagesdateien, %2 unlesbar</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Open the day of today&apos;s date from your days folder</source>
        <translation>Den Tag mit dem heutigen Datum aus Ihrem Tagesordner öffnen</translation>
    </message>
    <message>
        <source>List the days of a folder with their totals and a chart</source>
        <translation>Die Tage eines Ordners mit ihren Summen und einem Diagramm auflisten</translation>
    </message>
    <message>
        <source>%1; nothing was written</source>
        <translation>%1; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>der Name ist leer</translation>
    </message>
    <message>
        <source>%1 %2 %3 is not %4 to %5, as an entry holds it</source>
        <translation>%1 %2 %3 liegt nicht zwischen %4 und %5, wie es ein Eintrag fasst</translation>
    </message>
    <message>
        <source>USDA gives no value for %1 of food %2</source>
        <translation>USDA gibt für %1 des Lebensmittels %2 keinen Wert an</translation>
    </message>
    <message>
        <source>%1 already holds %2 foods, as many as food numbers reach</source>
        <translation>%1 enthält schon %2 Lebensmittel, so viele, wie die Lebensmittelnummern reichen</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>the new line would not read back as written</source>
        <translation>die neue Zeile würde nicht so zurückgelesen, wie sie geschrieben wurde</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the name is shortened to fit one entry of %1 characters: %2</source>
        <translation>der Name wird auf einen Eintrag von %1 Zeichen gekürzt: %2</translation>
    </message>
    <message>
        <source>USDA Foods</source>
        <translation>USDA-Lebensmittel</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Lebensmittel</translation>
    </message>
    <message>
        <source>&amp;Measures:</source>
        <translation>&amp;Portionen:</translation>
    </message>
    <message>
        <source>&amp;Grams:</source>
        <translation>&amp;Gramm:</translation>
    </message>
    <message>
        <source>Add to My &amp;Foods</source>
        <translation>Zu meinen &amp;Lebensmitteln</translation>
    </message>
    <message>
        <source>Add and &amp;Eat</source>
        <translation>Hinzufügen und &amp;essen</translation>
    </message>
    <message>
        <source>100 g: %1</source>
        <translation>100 g: %1</translation>
    </message>
    <message>
        <source>%1, %2 g: %3</source>
        <translation>%1, %2 g: %3</translation>
    </message>
    <message>
        <source>%1 of %2 foods</source>
        <translation>%1 von %2 Lebensmitteln</translation>
    </message>
    <message>
        <source>The USDA table cannot be read: %1</source>
        <translation>Die USDA-Tabelle kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>There is no personal food file yet.
The first food you add creates %1.</source>
        <translation>Es gibt noch keine persönliche Lebensmitteldatei.
Das erste Lebensmittel, das Sie hinzufügen, legt %1 an.</translation>
    </message>
    <message>
        <source>Added as food %1: %2</source>
        <translation>Als Lebensmittel %1 hinzugefügt: %2</translation>
    </message>
    <message>
        <source>the grams are not a number of at most two decimals</source>
        <translation>die Gramm sind keine Zahl mit höchstens zwei Nachkommastellen</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>kein Wert</translation>
    </message>
    <message>
        <source>Search USDA foods</source>
        <translation>USDA-Lebensmittel durchsuchen</translation>
    </message>
    <message>
        <source>USDA foods</source>
        <translation>USDA-Lebensmittel</translation>
    </message>
    <message>
        <source>Measures</source>
        <translation>Portionen</translation>
    </message>
    <message>
        <source>Grams</source>
        <translation>Gramm</translation>
    </message>
    <message>
        <source>%1 kcal, %2 g protein, %3 g carbohydrate, %4 g fat</source>
        <translation>%1 kcal, %2 g Eiweiß, %3 g Kohlenhydrate, %4 g Fett</translation>
    </message>
    <message>
        <source>Save Meal as Food</source>
        <translation>Mahlzeit als Lebensmittel speichern</translation>
    </message>
    <message>
        <source>Name of the new food:</source>
        <translation>Name des neuen Lebensmittels:</translation>
    </message>
    <message>
        <source>The meal is saved as food %1, &quot;%2&quot;, a serving of %3 g.</source>
        <translation>Die Mahlzeit ist als Lebensmittel %1 gespeichert, „%2“, eine Portion von %3 g.</translation>
    </message>
    <message>
        <source>%1 now holds %3 foods instead of %2!
Foods of the open days past the last one show as deleted.</source>
        <translation>%1 enthält jetzt %3 statt %2 Lebensmittel!
Lebensmittel der offenen Tage nach dem letzten erscheinen als gelöscht.</translation>
    </message>
    <message>
        <source>Search the USDA foods and add them to your personal food database</source>
        <translation>Die USDA-Lebensmittel durchsuchen und in Ihre persönliche Lebensmitteldatenbank aufnehmen</translation>
    </message>
    <message>
        <source>Keep the current meal as one food of your personal food database</source>
        <translation>Die aktuelle Mahlzeit als ein Lebensmittel Ihrer persönlichen Lebensmitteldatenbank behalten</translation>
    </message>
    <message>
        <source>Recover Unsaved Days</source>
        <translation>Ungespeicherte Tage wiederherstellen</translation>
    </message>
    <message>
        <source>The program stopped before these days were saved:</source>
        <translation>Das Programm endete, bevor diese Tage gespeichert waren:</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Später</translation>
    </message>
    <message>
        <source>%1, kept %2, 1 food</source>
        <translation>%1, bewahrt %2, 1 Lebensmittel</translation>
    </message>
    <message>
        <source>%1, kept %2, %3 foods</source>
        <translation>%1, bewahrt %2, %3 Lebensmittel</translation>
    </message>
    <message>
        <source>untitled (%1)</source>
        <translation>unbenannt (%1)</translation>
    </message>
    <message>
        <source>Unsaved days</source>
        <translation>Ungespeicherte Tage</translation>
    </message>
    <message>
        <source>%1 is not a folder of this user&apos;s alone (theirs, mode 0700, no symbolic link); unsaved days are not kept.</source>
        <translation>%1 ist kein Ordner allein dieses Benutzers (sein eigener, Modus 0700, keine symbolische Verknüpfung); ungespeicherte Tage werden nicht bewahrt.</translation>
    </message>
    <message>
        <source>Unsaved days could not be kept in %1: %2</source>
        <translation>Ungespeicherte Tage konnten nicht in %1 bewahrt werden: %2</translation>
    </message>
    <message>
        <source>%1 was skipped and left as it is: %2.</source>
        <translation>%1 wurde übergangen und bleibt, wie es ist: %2.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>es gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>es kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>it is too large to be a day&apos;s journal</source>
        <translation>es ist zu groß für das Journal eines Tages</translation>
    </message>
    <message>
        <source>it is not a journal of unsaved days</source>
        <translation>es ist kein Journal ungespeicherter Tage</translation>
    </message>
    <message>
        <source>it is damaged or cut short</source>
        <translation>es ist beschädigt oder abgeschnitten</translation>
    </message>
    <message>
        <source>Recover opens them; Discard deletes them; Later keeps them.</source>
        <translation>Wiederherstellen öffnet sie; Verwerfen löscht sie; Später bewahrt sie auf.</translation>
    </message>
    <message>
        <source>%1 times.</source>
        <translation>%1-mal.</translation>
    </message>
    <message>
        <source>? times.</source>
        <translation>?-mal.</translation>
    </message>
    <message>
        <source>Caloric equivalence: %1 minutes of %2</source>
        <translation>Kalorienäquivalent: %1 Minuten %2</translation>
    </message>
    <message>
        <source>small</source>
        <translation>zierlich</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>mittel</translation>
    </message>
    <message>
        <source>large</source>
        <translation>kräftig</translation>
    </message>
    <message>
        <source>GAIN</source>
        <translation>PLUS</translation>
    </message>
    <message>
        <source>LOSE</source>
        <translation>MINUS</translation>
    </message>
    <message>
        <source>%1 cm</source>
        <translation>%1 cm</translation>
    </message>
    <message>
        <source>Show your weight in kg and your height in cm in the calculators and the plan</source>
        <translation>Gewicht in kg und Größe in cm in den Rechnern und im Plan zeigen</translation>
    </message>
</context>
</TS>
