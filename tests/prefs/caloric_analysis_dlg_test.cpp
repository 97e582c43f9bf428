// SPDX-License-Identifier: GPL-3.0-or-later
// The caloric analysis popup: which subject it charts for each opener, the
// two charts it draws of it, and the keys and clicks that close it.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "controls/graph_control.h"
#include "data/day_file.h"
#include "prefs/caloric_analysis_dlg.h"
#include "res/dialogs/ids/caloric_analysis.h"
#include "tests/support/dialog_test_support.h"

using namespace figurel::ids::caloric_analysis;

namespace {

// The three kinds of subject the popup can be opened for, used as a column in the test rows.
enum class Opener { day, foodItem, planDayFile };

// The title and the values of a chart, then its labels and legends where it has them.
QStringList Charted(const CCaloricAnalysisDlg& dialog, int id)
{
    // Empty labels and legends are skipped, so a chart without them yields just the title and
    // values. The reverse is checked too: a pie that gained labels would give a longer list than
    // expected.
    const CGraphControl* graph = dialog.Item<CGraphControl>(id);
    QStringList charted{graph->Title()};
    for (int i = 0; i < graph->PointCount(); ++i)
        charted << QString::number(graph->Data(i));
    for (int i = 0; i < graph->PointCount(); ++i)
        if (!graph->Label(i).isEmpty())
            charted << graph->Label(i);
    for (int i = 0; i < graph->PointCount(); ++i)
        if (!graph->Legend(i).isEmpty())
            charted << graph->Legend(i);
    return charted;
}

// The names expected with the bars, in the order of the values: protein, carbohydrate, fat.
const QStringList kParts{"Protein", "Carbohydrate", "Total Fat"};

// The percents of energy from protein, carbohydrate and fat, in the colours
// of the bars beside them.
QStringList Pie(const char* calories, const char* percents)
{
    return QStringList{QString::fromLatin1(calories) + " calories"} + Words(percents);
}

// The order follows Charted: title, the three gram values, then the names. The percent chart is
// expected without names, so the bars have to explain both.
QStringList Bars(const QString& subject, const char* grams)
{
    return QStringList{"Nutrients from " + subject} + Words(grams) + kParts;
}

// What opener hands the dialog.
CCaloricAnalysisSubject SubjectOf(Opener opener, const CNutrients& record, const QString& file)
{
    // Only one of the two other arguments counts for each opener: the record for a day or a food,
    // the file name for a day of the plan.
    if (opener == Opener::day)
        return CCaloricAnalysisSubject::Day(record);
    if (opener == Opener::foodItem)
        return CCaloricAnalysisSubject::FoodItem(record);
    // The subject takes the path as bytes, so the name is put into the encoding the file system
    // uses.
    return CCaloricAnalysisSubject::DayFile(QFile::encodeName(file).toStdString());
}

}  // namespace

// Qt Test stores row values by their metatype, so these two have to be declared before they can
// serve as columns.
Q_DECLARE_METATYPE(Opener)
Q_DECLARE_METATYPE(CNutrients)

class CaloricAnalysisDlgTest : public DialogTestCase {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void chartsItsSubject_data();
    void chartsItsSubject();
    void eachDialogChartsItsOwnSubject();
    void opensWhereItsTemplatePlacesIt();
    void closesOnAKeyOrAClick_data();
    void closesOnAKeyOrAClick();

private:
    // Holds the day files for the whole run and is deleted with them when the test object goes.
    QTemporaryDir m_days;
    // Where the run started. Going back there in cleanupTestCase comes before m_days is destroyed,
    // so the folder is no longer the current directory when it is deleted.
    QString m_oldDirectory;
};

void CaloricAnalysisDlgTest::initTestCase()
{
    // Qt Test calls this class's slot only, so the base's setup is called from here, ahead of the
    // rest.
    DialogTestCase::initTestCase();
    // The plan names its day files as they are found in the current directory.
    QVERIFY(m_days.isValid());
    m_oldDirectory = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_days.path()));

    CDay monday;
    monday.Add(0, CFood(0, 200));   // 200 g of food 0 for breakfast
    monday.Add(4, CFood(27, 150));  // 150 g of food 27 for dinner
    QVERIFY(WriteDayFile("monday.fg3", monday).Ok());
    // A valid file holding no food. It should chart like the damaged one and the one that does not
    // exist, which is why all three have a row.
    QVERIFY(WriteDayFile("nothing eaten.fg3", CDay()).Ok());
    // Closed by its destructor at the end of this function, so the text is on disk before the
    // first test reads it.
    QFile broken("broken.fg3");
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("this is no day file");
}

void CaloricAnalysisDlgTest::cleanupTestCase()
{
    QDir::setCurrent(m_oldDirectory);
}

void CaloricAnalysisDlgTest::chartsItsSubject_data()
{
    QTest::addColumn<Opener>("opener");
    QTest::addColumn<CNutrients>("record");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("pie");
    QTest::addColumn<QStringList>("bars");

    // 66 g fat of 2000 kcal is 29 %; protein takes 100 of the 350 g left for 71 %.
    QTest::newRow("current day") << Opener::day << CNutrients(1200, 2000, 100, 250, 66) << QString()
                                 << Pie("2000", "20 51 29") << Bars("current day", "100 250 66");
    // No fat leaves 100 % for the rest. Protein has 1 of 26 g, 3.8 % cut to 3, and carbohydrate
    // takes what remains, 97, so the parts add up to 100.
    QTest::newRow("food item") << Opener::foodItem << CNutrients(150, 95, 1, 25, 0) << QString()
                               << Pie("95", "3 97 0") << Bars("food item", "1 25 0");
    // With nothing eaten there is neither energy nor weight to divide by. Fat and protein count as
    // 0, and carbohydrate, being the remainder, shows 100.
    QTest::newRow("a day without foods") << Opener::day << CNutrients() << QString()
                                         << Pie("0", "0 100 0") << Bars("current day", "0 0 0");
    // Fat gives 27000 of 150000 kcal, 18 %. Protein has 2000 of the other 37000 g, 4.4 of the
    // remaining 82 %, cut to 4, which leaves 78.
    QTest::newRow("totals past 16 bits are charted as they are")
        << Opener::day << CNutrients(9000, 150000, 2000, 35000, 3000) << QString()
        << Pie("150000", "4 78 18") << Bars("current day", "2000 35000 3000");
    // Read from the file written in initTestCase; the empty record is not used. 30 g fat are 270
    // of 521 kcal, 51 %; protein has 44 of 58 g for the other 49 %, so 37, and 12 remain.
    QTest::newRow("plan day file") << Opener::planDayFile << CNutrients() << "monday.fg3"
                                   << Pie("521", "37 12 51") << Bars("monday.fg3", "44 14 30");
    QTest::newRow("plan day file without foods") << Opener::planDayFile << CNutrients() << "nothing eaten.fg3"
                                                 << Pie("0", "0 100 0") << Bars("nothing eaten.fg3", "0 0 0");
    // No file of this name is written. The popup still opens and names the day in its title, with
    // all amounts at 0.
    QTest::newRow("plan day file gone") << Opener::planDayFile << CNutrients() << "gone.fg3"
                                        << Pie("0", "0 100 0") << Bars("gone.fg3", "0 0 0");
    QTest::newRow("plan day file damaged: as if empty, no message")
        << Opener::planDayFile << CNutrients() << "broken.fg3" << Pie("0", "0 100 0")
        << Bars("broken.fg3", "0 0 0");
}

void CaloricAnalysisDlgTest::chartsItsSubject()
{
    QFETCH(Opener, opener);
    QFETCH(CNutrients, record);
    QFETCH(QString, file);
    QFETCH(QStringList, pie);
    QFETCH(QStringList, bars);
    // A message box would be the active modal window and stop here until closed.
    const ModalAnswerer<QDialog> unexpected([](QDialog& box, int) {
        qWarning("unexpected window: %s", qPrintable(box.windowTitle()));
        box.reject();
    });

    // The file name is resolved against the current directory, just as the plan's bare names are.
    const auto dialog = OpenDialog<CCaloricAnalysisDlg>(SubjectOf(opener, record, file));
    QCOMPARE(Charted(*dialog, IDC_GRAPHDAYINFO), pie);
    QCOMPARE(Charted(*dialog, IDC_GRAPHFATPERCENT), bars);
    const CGraphControl* pieChart = dialog->Item<CGraphControl>(IDC_GRAPHDAYINFO);
    const CGraphControl* barChart = dialog->Item<CGraphControl>(IDC_GRAPHFATPERCENT);
    QCOMPARE(pieChart->Style(), 4);
    // The pie has no names of its own, so matching colours are the only link from a slice to its
    // bar.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(pieChart->Colour(i), barChart->Colour(i));
    QCOMPARE(unexpected.Answered(), 0);
    QVERIFY(dialog->isVisible());
    // Opening the popup must write nothing; the settings are as empty as they began.
    QCOMPARE(m_settings.Text(), QByteArray());
}

void CaloricAnalysisDlgTest::eachDialogChartsItsOwnSubject()
{
    // One opened over another, as the plan's is over a day's: neither takes
    // the other's subject, and one closed leaves the other's as it was.
    const auto day = OpenDialog<CCaloricAnalysisDlg>(CCaloricAnalysisSubject::Day(CNutrients(1, 100, 5, 10, 2)));
    {
        // The inner block destroys this popup at its end, so the last comparison runs with only
        // the first one left.
        const auto plan = OpenDialog<CCaloricAnalysisDlg>(CCaloricAnalysisSubject::DayFile("monday.fg3"));
        QCOMPARE(Charted(*plan, IDC_GRAPHFATPERCENT).first(), "Nutrients from monday.fg3");
        QCOMPARE(Charted(*day, IDC_GRAPHFATPERCENT).first(), "Nutrients from current day");
    }
    QCOMPARE(Charted(*day, IDC_GRAPHFATPERCENT), Bars("current day", "5 10 2"));
}

void CaloricAnalysisDlgTest::opensWhereItsTemplatePlacesIt()
{
    QWidget owner;
    // An origin away from the screen's corner, so that a popup placed at 0, 0 by default would not
    // pass for one placed by its owner.
    owner.setGeometry(120, 90, 600, 400);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    // Made directly, as this test has to pass an owner. The owner is shown first, so that its
    // place on the screen is settled.
    CCaloricAnalysisDlg dialog(CCaloricAnalysisSubject::Day(CNutrients()), &owner);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Not centred: at its template's origin, the owner's top left corner.
    QCOMPARE(dialog.pos(), owner.mapToGlobal(QPoint(0, 0)));
    QCOMPARE(dialog.windowTitle(), QString());
}

void CaloricAnalysisDlgTest::closesOnAKeyOrAClick_data()
{
    // Two words: the first is "key" or the mouse button, the second the key or the spot that is
    // clicked.
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("closes");
    QTest::newRow("letter") << "key a" << true;
    QTest::newRow("space") << "key space" << true;
    QTest::newRow("Enter") << "key enter" << true;
    QTest::newRow("Esc") << "key esc" << true;
    // Keys that produce no character must leave the popup open; Esc and Enter count among those
    // that close it.
    QTest::newRow("Shift alone types nothing") << "key shift" << false;
    QTest::newRow("an arrow types nothing") << "key left" << false;
    QTest::newRow("left click between the charts") << "left gap" << true;
    QTest::newRow("right click between the charts") << "right gap" << false;
    // The charts are child widgets and get their clicks themselves, so the popup has to act on
    // these as it does on clicks beside them.
    QTest::newRow("click on the percent chart") << "left pie" << true;
    QTest::newRow("click on the grams chart") << "left bars" << true;
    QTest::newRow("right click on a chart") << "right bars" << false;
}

void CaloricAnalysisDlgTest::closesOnAKeyOrAClick()
{
    QFETCH(QString, action);
    QFETCH(bool, closes);
    const auto dialog = OpenDialog<CCaloricAnalysisDlg>(CCaloricAnalysisSubject::Day(CNutrients(1200, 2000, 100, 250, 66)));

    const QStringList words = action.split(u' ');
    // A key named in a row must also be in this map, since value() gives a zero key for an unknown
    // word.
    if (words[0] == "key") {
        static const QMap<QString, Qt::Key> keys{{"a", Qt::Key_A},         {"space", Qt::Key_Space},
                                                 {"enter", Qt::Key_Return}, {"esc", Qt::Key_Escape},
                                                 {"shift", Qt::Key_Shift}, {"left", Qt::Key_Left}};
        QTest::keyClick(dialog.get(), keys.value(words[1]));
    } else {
        const Qt::MouseButton button = words[0] == "left" ? Qt::LeftButton : Qt::RightButton;
        if (words[1] == "gap") {
            // The free strip between the charts, from the last column of the left one to the first
            // of the right one. More than 2 apart, the midpoint is outside both: 100 and 103 would
            // give 101.
            const int left = dialog->Item<CGraphControl>(IDC_GRAPHDAYINFO)->geometry().right();
            const int right = dialog->Item<CGraphControl>(IDC_GRAPHFATPERCENT)->geometry().left();
            QVERIFY(right - left > 2);
            QTest::mouseClick(dialog.get(), button, {}, QPoint((left + right) / 2, dialog->height() / 2));
        } else {
            const int chart = words[1] == "pie" ? IDC_GRAPHDAYINFO : IDC_GRAPHFATPERCENT;
            // Without a position the click lands in the middle of the chart.
            QTest::mouseClick(dialog->Item<CGraphControl>(chart), button);
        }
    }
    // Closing only hides the popup here, as the pointer still owns it, so it can be asked
    // afterwards.
    QCOMPARE(dialog->isVisible(), !closes);
    QCOMPARE(m_settings.Text(), QByteArray());
}

QTEST_MAIN(CaloricAnalysisDlgTest)
#include "caloric_analysis_dlg_test.moc"
