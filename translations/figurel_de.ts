<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CBodyMassIndexDlg</name>
    <message>
        <source>Avg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comparison BMI Values</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDayViewControls</name>
    <message>
        <source>I &amp;Eat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amt. O&amp;K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reverse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Global</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Local</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDocumentManager</name>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>Figurel Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Type the first letters of a word:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Words to look for:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No page holds all these words.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CKesView</name>
    <message>
        <source>Not enough memory to sort %1 items.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CWeightPlanDlg</name>
    <message>
        <source>Please select an item in your plan first.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dialogs</name>
    <message>
        <source>Calvane Figurel for Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available Memory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Math Co-processor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk Space:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lbs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activity level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ 1 = Sedentary   to   10 = Strenuous ]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calories required to maintain your</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>current weight:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calories a day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average daily caloric intake:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average fat content of plan:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With this plan, on average, you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lbs. per week.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lbs. per month.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lbs. per quarter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-day plan:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily consumption:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove from Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add to Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In other words, you should weigh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lbs. in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>days.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Male</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Female</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recommended Weight:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Height:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your weight:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your height:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your BMI value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your age:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ideal weight (lbs.):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activity level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ 1 = Sedentary to 10 = Strenuous ]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily caloric need:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protein:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carbohydrate (minimum):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Fat (Maximum):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kcalories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recommended intake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Favorite Activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your weight (lbs.):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration (minutes):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calories expended:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this activity should result in one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ Information only, not an advice ]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everything else being the same,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pound weight loss if repeated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warn me when percentage of calories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from fat exceeds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your day by day diet record and weight planner.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its figures are estimates, not medical advice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My preferred daily intake of </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kcal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use RDA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>protein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>carbohydrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Calvane Figurel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DESIRABLE WEIGHT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CALORIC NEED and NUTRIENT REQUIREMENTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight Control Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Body Mass Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SET FAT WARNING LEVEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CalvaneGraph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NUTRIENT INTAKE PREFERENCE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caloric Expenditure</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>menus</name>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t Meal	Ctrl+X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy Meal	Ctrl+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste Meal	Ctrl+V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lear Meal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Caloric analysis ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nutrient analysis ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Weight Control Plan ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Desirable weight ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Body Mass Index ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caloric &amp;need ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caloric e&amp;xpenditure ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Food &amp;Groups Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Personal Food Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Printer &amp;Font ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Screen &amp;Color ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Fat &amp;Warning Level ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set &amp;Nutrient Intake Preference ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G&amp;rams Quick Input Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ounces Quick Input Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Arrange Icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Using Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Figurel...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Lowest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Highest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut Meal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Meal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste Meal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Meal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To&amp;day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days O&amp;verview...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Meal as &amp;Food ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;USDA Foods ...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>strings</name>
    <message>
        <source>Aerobic dance, intense</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aerobic dance, medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ax chopping, fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Badminton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baseball pitching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basketball</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Billiards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bookbinding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bowling, continuous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boxing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boxing, sparring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calisthenics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canoeing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card playing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carpentry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carrying logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cello playing, sitting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Climbing hills with 10 lb. load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Climbing hills with 20 lb. load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Climbing hills with 40 lb. load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Climbing hills with no load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conducting music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cooking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cricket, batting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cricket, bowling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Croquet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycling, 10 mph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycling, 5 mph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycling, racing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dancing, ballroom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digging trenches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing, standing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driving car</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driving tractor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eating, sitting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Felling trees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fencing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field hockey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fishing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flute playing, sitting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Food shopping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Football</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forking straw bales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gardening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Golf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gymnastics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hoeing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horn playing, sitting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horseback riding, galloping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horseback riding, trotting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horseback riding, walking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>House painting, exteriors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Housework</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Judo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jumping rope,  70 jumps per minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jumping rope,  80 jumps per minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jumping rope, 125 jumps per minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jumping rope, 145 jumps per minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Knitting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lawn mowing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lying still</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marching, rapid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Milking cows by hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Milking cows by machine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mopping floors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Organ playing, sitting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piano playing, sitting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planting by hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plastering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing drums, sitting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Racquetball</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roller skating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rowing boat, 2.5 mph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rowing, machine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rowing, scull racing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running,  6 min mile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running,  7 min mile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running,  8 min mile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running,  9 min mile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running, 12 min mile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sawing, hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sawing, power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scraping paint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrubbing floors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sewing by hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sewing by machine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shining shoes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shoveling coal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shoveling grain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sitting still</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skiing, cross-country, moderate speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skiing, cross-country, uphill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skiing, cross-country, walking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skiing, soft snow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skin diving, considerable motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snowshoeing, soft snow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square dancing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Squash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stacking firewood</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standing still</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swimming, backstroke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swimming, breaststroke, fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swimming, crawl, fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swimming, crawl, slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swimming, sidestroke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table tennis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tennis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treading water, fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treading water, normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trumpet playing, standing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typing, electric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typing, manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Violin playing, sitting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volleyball</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Walking, normal pace, asphalt road</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Walking, normal pace, fields and hills</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Walking, normal pace, grass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wallpapering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water skiing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weeding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight training</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window cleaning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Woodwind playing, sitting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing, sitting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BREAKFAST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SNACK - Morning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUNCH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SNACK - Afternoon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DINNER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SNACK - Evening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MILK, Milk Drinks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CREAM, Cream Substitutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MILK DESSERTS, SAUCES, GRAVIES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CHEESES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BEEF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PORK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAMB, VEAL, GAME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>POULTRY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ORGAN MEATS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAUSAGES, LUNCH MEATS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FISH, SHELLFISH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIXED DISHES w/ sauce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIXED DISHES w/ starch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIXED DISHES w/ starch and vegetables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIXED DISHES w/ vegetables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SANDWICHES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FROZEN MEALS, w/ meat, poultry, fish base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EGGS, EGG PRODUCTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LEGUMES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NUTS, SEEDS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BREADS (yeast), ROLLS, FLOUR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BREADS, QUICK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAKES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COOKIES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIES, PASTRIES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CRACKERS, SNACKS from grain products</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PANCAKES, other grain products</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PASTAS, cooked CEREALS, RICE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CEREALS not cooked or NS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GRAIN MIXTURES DISHES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GRAIN MIXTURES, Frozen Meals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GRAIN MIXTURES, Soups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FRUITS, citrus, juices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FRUITS, dried</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FRUITS, other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FRUIT JUICES, Nectars (non-citrus)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VEGETABLES, starchy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VEGETABLES, dark green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VEGETABLES, deep yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOMATOES, tomato mixtures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VEGETABLES, other, raw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VEGETABLES, other, cooked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PICKLES, RELISHES, OLIVES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VEGETABLE SOUPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VEGETABLES w/ meat, poultry, fish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FATS, table, cooking, other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OILS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SALAD DRESSINGS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SUGARS, SWEETS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BEVERAGES, non-alcoholic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BEVERAGES, alcoholic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Food Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meal Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% RDA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carbohydrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Fat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ener.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carb.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kcalorie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kcal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open this day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calvane Figurel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
CV
CV Document
Calvane (*.fg3)
.fg3
Calvane30
Calvane 3.0 File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot get printer device context.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot get printer device defaults.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%lu KB Free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not present</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Present</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*.fg3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>current day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>food item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GraphTitle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nutrients from </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NumPoints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LabelText</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GraphData</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DrawMode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> calories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter text to be searched</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort ASCENDING:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort DESCENDING:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GraphType</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GraphStyle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LegendText</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DataReset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Percentage from Each Meal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PrintStyle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nutrient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CalvaneGraph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ForeColor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caloric Need</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SpinOrientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BorderThickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TdThickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activity Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough memory to display all items!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9999;Name missing from database!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9999;Food has been deleted from personal database!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(per 100g of food)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find food lowest in:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find food highest in:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No entry found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You don&apos;t have a personal food database!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no food in this file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meal is empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clipboard is empty! Nothing to paste.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorite Activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CalExp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight Control Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recommended Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BMI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ideal Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select your favorite exercise from Caloric Expenditure Dialog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no default printer.
Do you want to choose a printer in the print dialog?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a plain text file!
The personal food database is not used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds more foods than there are food numbers!
The last %2 were not read; a personal food database holds at most %3 foods.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A day holds at most %1 foods!
Nothing was added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be read: %2!
The personal food database is not used; its foods in your days show as deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds more lines than food numbers reach!
The rest was not read; a personal food database holds at most %2 foods.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fat warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Food graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort ascending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort descending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Food group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foods of the meal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graph of the plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nutritional analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caloric analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nutrient to chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days of the plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Since then, %1 more could not be opened:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(%1 more not listed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The running program did not take %1; this one opens it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a folder of this user&apos;s alone (theirs, mode 0700, no symbolic link); this program runs on its own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not a running program&apos;s socket; it has been replaced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is in the way of the program&apos;s socket; this program runs on its own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not lock %1 in time; this program runs on its own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This day was changed by another program. Overwrite it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be written!
Changed settings are not kept until it can be written again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy from fat is above your warning level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy from fat is within your warning level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>below the range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a little above the range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>above the range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate this window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your %1-day plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find your ideal weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find your daily caloric need and nutrient requirements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find foods by a part of their names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose foods by their food group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find your body mass index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List the foods of your personal food database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the font of the printed analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project your weight from the days of a plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the share of calories from fat that marks a food</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart the calories from protein, carbohydrate and fat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart a nutrient meal by meal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the background color of the day window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the daily intake you prefer for each nutrient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right mouse button down on window will display common serving sizes in grams.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right mouse button down on window will display common serving sizes in ounces.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find the calories you spend in an activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find the food lowest in a nutrient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find the food highest in a nutrient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For Help, press F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start a new day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a saved day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the active day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the active day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the active day under a new name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a printer and its settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the nutritional analysis of the active day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete all foods from current meal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy all foods from current meal to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move all foods from current meal to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert all foods from clipboard to current meal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line up the icons of minimized day windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange the day windows so they overlap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange the day windows side by side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the program&apos;s name and facts about this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit the program, asking to save the days that changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List the help topics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learn how to use help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a button or menu item to get help on it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid filename.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected file format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
Cannot find this file.
Please verify that the correct path and file name are given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination disk drive is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to read from %1, it is opened by someone else.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write to %1, it is read-only or opened by someone else.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unexpected error occured while reading %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unexpected error occured while writing %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days Overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy % RDA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average of %1 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;hoose...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to &amp;Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;rint Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy per day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unreadable: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference intake: %1 kcal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferred intake: %1 to %2 kcal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 kcal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the folder of your days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 day files, %2 unreadable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the day of today&apos;s date from your days folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List the days of a folder with their totals and a chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; nothing was written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 %3 is not %4 to %5, as an entry holds it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USDA gives no value for %1 of food %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already holds %2 foods, as many as food numbers reach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the new line would not read back as written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name is shortened to fit one entry of %1 characters: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USDA Foods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Food</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Measures:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Grams:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to My &amp;Foods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add and &amp;Eat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100 g: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 g: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 foods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The USDA table cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no personal food file yet.
The first food you add creates %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added as food %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the grams are not a number of at most two decimals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search USDA foods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USDA foods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kcal, %2 g protein, %3 g carbohydrate, %4 g fat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Meal as Food</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of the new food:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The meal is saved as food %1, &quot;%2&quot;, a serving of %3 g.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 now holds %3 foods instead of %2!
Foods of the open days past the last one show as deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search the USDA foods and add them to your personal food database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the current meal as one food of your personal food database</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
