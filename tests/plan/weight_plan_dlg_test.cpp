// SPDX-License-Identifier: GPL-3.0-or-later
// The weight control plan as the user drives it, over day files in a folder
// of its own: the values it opens with, building the plan, the projection,
// the spins, the graph button, and what Done and Esc leave in the settings.
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QLabel>
#include <QtTest>

#include "controls/command_3d.h"
#include "controls/graph_control.h"
#include "controls/spin_button.h"
#include "data/day_file.h"
#include "plan/weight_plan_dlg.h"
#include "prefs/caloric_analysis_dlg.h"
#include "res/dialogs/ids/caloric_analysis.h"
#include "res/dialogs/ids/weight_plan.h"
#include "tests/support/dialog_test_support.h"
#include "tests/support/dialog_text_fit.h"

using namespace figurel::ids::weight_plan;

namespace {

// Day count, average energy, fat percent, direction, per week, per month,
// per quarter, target.
QStringList Projection(const CDialog& dialog)
{
    // The expected lists name their figures by position, so the order of these ids is part of
    // every expected row: a label added here shifts all of them.
    QStringList texts;
    for (int id : {IDC_DAYCOUNT, IDC_AVERAGEENERGY, IDC_AVERAGEFAT, IDC_DIRECTION, IDC_PERWEEK, IDC_PERMONTH,
                   IDC_PERQUARTER, IDC_TARGET})
        texts << dialog.GetDlgItemText(id);
    return texts;
}

// Weight, activity level, maintenance energy and day count, in the order the expected rows give
// them. The plan does not change these; the spins and the stored settings do.
QStringList Status(const CDialog& dialog)
{
    QStringList texts;
    for (int id : {IDC_TEXTWEIGHT, IDC_TEXTACTIVITY, IDC_MAINTENANCE, IDC_TEXTDAYS})
        texts << dialog.GetDlgItemText(id);
    return texts;
}

// Words with "_" for an empty text.
QStringList Texts(const char* spaced)
{
    // The expected words are parted by blanks, so an empty label cannot be written as itself; the
    // placeholder keeps its position and is emptied afterwards.
    QStringList texts = Words(spaced);
    for (QString& text : texts)
        if (text == u'_')
            text.clear();
    return texts;
}

// With no day in the plan the count reads 0 and the figures are blank rather than zero. The
// direction label still holds a word, LOSE when the dialog opens.
const QStringList kEmptyProjection = Texts("0 _ _ LOSE _ _ _ _");
// At 180 lb and level 5 maintenance is 2520 kcal, so 2020 eaten leave 500 short a day. The figures
// fit 3200 kcal to the pound: 0.156 lb a day, thus 1.09 in 7 days, 4.69 in 30 and 14.06 in 90.
// Below 10 one decimal shows, from 10 up whole pounds. The default 60 days take off 9.4, of which
// the whole 9 count: 180 - 9 = 171.
const QStringList kWorkedExample = Texts("1 2020 35 LOSE 1.1 4.7 14 171");

// The rows from top to bottom, so that a comparison checks their order and any repeated names too.
QStringList Entries(const QListWidget& list)
{
    QStringList texts;
    for (int row = 0; row < list.count(); ++row)
        texts << list.item(row)->text();
    return texts;
}

// The rectangle is in the coordinates of the list's viewport, which is why the clicks go to the
// viewport and not to the list itself. The row must exist and be in view, as nothing scrolls to
// it.
QPoint CentreOf(QListWidget& list, int row)
{
    return list.visualItemRect(list.item(row)).center();
}

// A real click rather than a call to set the current row, so the list's own selection handling
// takes part.
void ClickRow(QListWidget& list, int row)
{
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, CentreOf(list, row));
}

// Press, release, double click, release, as a mouse sends them.
void DoubleClickRow(QListWidget& list, int row)
{
    // This first click selects the row, as it does for a user before the second press makes it a
    // double click.
    ClickRow(list, row);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, CentreOf(list, row));
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, CentreOf(list, row));
}

// The first exact match, or -1 for none. A day may be in the plan more than once, so this is used
// for the file list, while plan entries are picked by row number.
int RowOf(const QListWidget& list, const QString& text)
{
    const QList<QListWidgetItem*> found = list.findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? -1 : list.row(found.first());
}

// Runs one step of a plan the way a user makes it:
//   +name  select the day file and click "Add to Plan"
//   *name  double-click the day file
//   !name  the file goes from the folder after the list was filled; then +name
//   -row   select that plan entry and click "Remove from Plan"
void Act(CWeightPlanDlg& dialog, const QString& step)
{
    // Both lists are looked up afresh for each step, so a step depends on nothing but the dialog's
    // present state. The function returns void because the QVERIFY and QFAIL macros leave it with
    // a plain return.
    auto* files = dialog.Item<QListWidget>(IDC_LISTFILES);
    auto* plan = dialog.Item<QListWidget>(IDC_LISTPLAN);
    const QString name = step.mid(1);
    switch (step.at(0).unicode()) {
    case '!':
        // The name is relative, so this deletes from the current directory, the test's own folder.
        // The dialog is not told and still lists the file, which lets the add below run on a name
        // with no file behind it.
        QVERIFY(QFile::remove(name));
        [[fallthrough]];
    case '+':
        // Checked before the click: row -1 has no item, and the failure would otherwise show up
        // only later, as a wrong projection.
        QVERIFY2(RowOf(*files, name) >= 0, qPrintable(name));
        ClickRow(*files, RowOf(*files, name));
        ClickButton(dialog, IDC_ADD);
        break;
    case '*':
        QVERIFY2(RowOf(*files, name) >= 0, qPrintable(name));
        DoubleClickRow(*files, RowOf(*files, name));
        break;
    case '-':
        // The number is the row at the time of this step, after earlier removals have moved the
        // entries up. With feast, monday, feast in the plan, "-0 -1" takes the first feast, then
        // the second, which is by then in row 1.
        ClickRow(*plan, name.toInt());
        ClickButton(dialog, IDC_REMOVE);
        break;
    default:
        // A mistyped step fails here by name instead of passing as a step that did nothing.
        QFAIL(qPrintable("unknown step " + step));
    }
}

// Food 114: 100 kcal, 4 g fat in 100 g; food 228: 250 kcal, 3 g fat.
void WriteDay(const char* name, std::uint16_t food, std::uint16_t grams)
{
    // One food in slot 0 is enough, since the plan works from the day's totals. Energy follows
    // from the grams: 2020 g of food 114 make 2020 kcal, 1408 g of food 228 make 3520.
    CDay day;
    day.Add(0, CFood(food, grams));
    // The bare name puts the file into the current directory, so initTestCase must have changed to
    // the test's folder first.
    QVERIFY(WriteDayFile(name, day).Ok());
}

// Writes content the day file writer would not produce. The file is flushed and closed when the
// QFile goes out of scope, so it is complete for whoever reads it next.
void WriteBytes(const char* name, const QByteArray& bytes)
{
    QFile file(QString::fromLatin1(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The plan empty, and with two days' figures filled in.
const NamedDialog kPlans[] = {
    {"an empty plan", [] { return std::unique_ptr<CDialog>(OpenDialog<CWeightPlanDlg>()); }},
    {"a plan of two days",
     [] {
         // The steps run on the concrete dialog type, as Act needs it. Two differing days fill
         // every projection label, which the empty plan leaves mostly blank.
         auto dialog = OpenDialog<CWeightPlanDlg>();
         for (const char* step : {"+monday.fg3", "+feast.fg3"})
             Act(*dialog, QString::fromLatin1(step));
         // All entries of the table share one return type, so the pointer is moved into one to the
         // base class.
         return std::unique_ptr<CDialog>(std::move(dialog));
     }},
    {"a plan of two days in kilograms",
     [] {
         // In kilograms the unit labels carry other and partly longer words, so their fit has to
         // be checked separately.
         auto dialog = OpenInKilograms<CWeightPlanDlg>();
         for (const char* step : {"+monday.fg3", "+feast.fg3"})
             Act(*dialog, QString::fromLatin1(step));
         return std::unique_ptr<CDialog>(std::move(dialog));
     }},
};

}  // namespace

// Every test starts from a freshly filled day folder and works on the dialog through clicks and
// keys. Expected values are whole lists of label texts, so a figure that changes where it should
// not fails as well.
class WeightPlanDlgTest : public DialogTestCase {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    // Qt Test pairs a slot with the one of the same name ending in _data, which supplies its rows.
    // Renaming one means renaming the other.
    void opensWithTheStoredSettingsInRange_data();
    void opensWithTheStoredSettingsInRange();
    void listsThePlainDayFilesOfTheCurrentFolder();
    void setsTheSpinProperties();
    void buildingThePlanProjects_data();
    void buildingThePlanProjects();
    void addAndRemoveNeedASelection();
    void daysHandedInJoinThePlanByItsRules();
    void largeFiguresShowWhole();
    // This one lays out the rows and the next one runs them, so both have to be given the same
    // table.
    void textsFitAtEveryFontSize_data() { AddFontSizeRows(kPlans); }
    void textsFitAtEveryFontSize() { VerifyTextsFitAtRowFont(kPlans); }
    void spinsStepWithinBounds_data();
    void spinsStepWithinBounds();
    void doneWritesTheThreeSettings();
    void kilogramsProjectInKilograms();
    void escWritesNothing();
    void graphButtonWithoutSelectionOnlyTellsTheUser();
    void graphButtonAnalysesTheSelectedDay();

private:
    // One folder for the whole run, current directory throughout; init empties and refills it. The
    // destructor deletes it with its contents.
    QTemporaryDir m_dayFolder;
};

void WeightPlanDlgTest::initTestCase()
{
    // Qt Test calls the slot of this class only, so the shared setup of the base has to be called
    // by hand, and before anything that builds on it.
    DialogTestCase::initTestCase();
    QVERIFY(m_dayFolder.isValid());
    // The dialog lists the current directory and the helpers use bare file names. Without this
    // both would work on whatever directory the test was started from.
    QVERIFY(QDir::setCurrent(m_dayFolder.path()));
}

void WeightPlanDlgTest::init()
{
    DialogTestCase::init();
    QDir folder(m_dayFolder.path());
    // Tests add and delete files, so the folder is cleared before each one. Hidden is needed to
    // catch .hidden.fg3. NoDotAndDotDot is vital: with ".." among the names, the recursive removal
    // would go on into the parent folder.
    for (const QString& name : folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        QVERIFY(QFileInfo(folder.filePath(name)).isDir() ? QDir(folder.filePath(name)).removeRecursively()
                                                          : folder.remove(name));
    // Against the default maintenance of 2520 kcal one day lies 500 below and the other 1000
    // above, so the two give both directions.
    WriteDay("monday.fg3", 114, 2020);  // 2020 kcal, 35 % from fat
    WriteDay("feast.fg3", 228, 1408);   // 3520 kcal, 10 % from fat
    // An upper case extension, which the file list has to accept like a lower case one.
    WriteDay("OLD.FG3", 114, 100);
    WriteBytes("bad.fg3", QByteArray("\x01\x00\x01\x80\x00\x00", 6));  // a reference where a food belongs
    // This and the next two must stay out of the file list: another extension, a hidden name, and
    // a directory that is named like a day file.
    WriteBytes("notes.txt", "not a day");
    WriteBytes(".hidden.fg3", QByteArray(12, '\0'));
    QVERIFY(folder.mkdir(QStringLiteral("folder.fg3")));
}

void WeightPlanDlgTest::opensWithTheStoredSettingsInRange_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QStringList>("shown");  // weight, level, maintenance, days
    // Without settings the defaults are 180 lb, level 5 and 60 days. Maintenance in these rows
    // fits weight times (10 + 0.8 x level): 180 x 14 = 2520, and 250 x 18 = 4500 in the next row.
    QTest::newRow("no settings") << QByteArray() << Words("180 5 2520 60");
    QTest::newRow("in range") << QByteArray("[Weight Control Plan]\nCurrent Weight=250\nActivity Level=10\nDays=7\n")
                              << Words("250 10 4500 7");
    // Section and key names match whatever their case. The level is not stored here, so it alone
    // takes its default, 5.
    QTest::newRow("names in any case") << QByteArray("[weight control plan]\ncurrent weight=101\nDAYS=365\n")
                                       << Words("101 5 1414 365");
    // Each value is raised to its own lower bound: weight 100, level 1, days 7. Maintenance is
    // worked out from the raised values, 100 x 10.8 = 1080.
    QTest::newRow("below the bounds")
        << QByteArray("[Weight Control Plan]\nCurrent Weight=50\nActivity Level=0\nDays=3\n") << Words("100 1 1080 7");
    QTest::newRow("above the bounds")
        << QByteArray("[Weight Control Plan]\nCurrent Weight=500\nActivity Level=11\nDays=400\n")
        << Words("400 10 7200 365");
    QTest::newRow("-1 is 65535, so the top")
        << QByteArray("[Weight Control Plan]\nCurrent Weight=-1\nActivity Level=-1\nDays=-1\n")
        << Words("400 10 7200 365");
}

void WeightPlanDlgTest::opensWithTheStoredSettingsInRange()
{
    QFETCH(QByteArray, stored);
    QFETCH(QStringList, shown);
    const auto dialog = OpenWith<CWeightPlanDlg>(stored);
    QCOMPARE(Status(*dialog), shown);
    // Settings hold no plan, so whatever they contain, the plan and its projection start empty,
    // and there is nothing to print yet.
    QCOMPARE(Projection(*dialog), kEmptyProjection);
    QVERIFY(Entries(*dialog->Item<QListWidget>(IDC_LISTPLAN)).isEmpty());
    QVERIFY(!dialog->Item<QPushButton>(IDC_PRINTPLAN)->isEnabled());
    QCOMPARE(m_settings.Text(), stored);  // opening corrects nothing on disk
}

void WeightPlanDlgTest::listsThePlainDayFilesOfTheCurrentFolder()
{
    const auto dialog = OpenDialog<CWeightPlanDlg>();
    QStringList listed = Entries(*dialog->Item<QListWidget>(IDC_LISTFILES));
    QStringList expected = Words("OLD.FG3 bad.fg3 feast.fg3 monday.fg3");
    // Compared as sets, because the names differ in case and where OLD.FG3 sorts is not the point
    // here. That the list sorts at all is asked of it directly below.
    QCOMPARE(QSet<QString>(listed.begin(), listed.end()), QSet<QString>(expected.begin(), expected.end()));
    QVERIFY(dialog->Item<QListWidget>(IDC_LISTFILES)->isSortingEnabled());
    // The plan keeps its days in the order they were added, and the "-row" steps count on that.
    QVERIFY(!dialog->Item<QListWidget>(IDC_LISTPLAN)->isSortingEnabled());
}

void WeightPlanDlgTest::setsTheSpinProperties()
{
    const auto dialog = OpenDialog<CWeightPlanDlg>();
    // The first pair spells out its type, and the cast makes its id an int, so that the bare pairs
    // after it can take the same type.
    for (const auto& [id, delay] : {std::pair{int(IDC_SPINWEIGHT), 100}, {IDC_SPINACTIVITY, 150}, {IDC_SPINDAY, 100}}) {
        const CSpinButton& spin = *dialog->Item<CSpinButton>(id);
        QCOMPARE(spin.Delay(), delay);
        QCOMPARE(spin.Orientation(), 1);
        QCOMPARE(spin.BorderThickness(), 1);
        QCOMPARE(spin.BevelThickness(), 2);
        QCOMPARE(spin.ForeColour(), QColor(255, 255, 0));
    }
}

void WeightPlanDlgTest::buildingThePlanProjects_data()
{
    // The steps are split at blanks, so a file name used here must not contain one.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("plan");
    QTest::addColumn<QStringList>("projection");
    QTest::addColumn<QString>("message");

    QTest::newRow("worked example") << "+monday.fg3" << Words("monday.fg3") << kWorkedExample << "";
    QTest::newRow("a double click adds") << "*monday.fg3" << Words("monday.fg3") << kWorkedExample << "";
    // Both sums double along with the count: 4040 kcal over 2 days is 2020 again, so only the day
    // count differs from the worked example.
    QTest::newRow("the same day twice keeps the average")
        << "+monday.fg3 *monday.fg3" << Words("monday.fg3 monday.fg3") << Texts("2 2020 35 LOSE 1.1 4.7 14 171")
        << "";
    // 3520 - 2520 = 1000 kcal over, 0.3125 lb a day. In 60 days that is 18.75, of which the whole
    // 18 count: 180 + 18 = 198.
    QTest::newRow("above maintenance gains") << "+feast.fg3" << Words("feast.fg3")
                                             << Texts("1 3520 10 GAIN 2.2 9.4 28 198") << "";
    // The average is 5540 / 2 = 2770 kcal. Fat is its share of the energy of both days together,
    // 19 %, and not the 22.5 % halfway between 35 and 10, because feast weighs more.
    QTest::newRow("two days average") << "+monday.fg3 +feast.fg3" << Words("monday.fg3 feast.fg3")
                                      << Texts("2 2770 19 GAIN 0.5 2.3 7.0 184") << "";
    QTest::newRow("removing takes back what was added")
        << "+feast.fg3 +monday.fg3 +feast.fg3 -0 -1" << Words("monday.fg3") << kWorkedExample << "";
    // The figures go blank again, but the direction stays at what the last projection set, so this
    // is not quite the state of a dialog just opened.
    QTest::newRow("removing the last empties it and keeps the word")
        << "+feast.fg3 -0" << QStringList() << Texts("0 _ _ GAIN _ _ _ _") << "";
    // The day still counts, with an average of 0, so the whole 2520 kcal are short: 0.7875 lb a
    // day. A month's 23.6 shows as 23, and 60 days take the whole 47 of 47.25 off 180, giving 133.
    QTest::newRow("a file gone since is a day with nothing eaten")
        << "!monday.fg3" << Words("monday.fg3") << Texts("1 0 0 LOSE 5.5 23 70 133") << "";
    // The bad file is listed, as the list goes by names. Only adding it reads it, and then
    // monday's figures must stay as they were.
    QTest::newRow("a file that holds no day stays out")
        << "+monday.fg3 +bad.fg3" << Words("monday.fg3") << kWorkedExample << "Unexpected file format.";
}

void WeightPlanDlgTest::buildingThePlanProjects()
{
    QFETCH(QString, steps);
    QFETCH(QStringList, plan);
    QFETCH(QStringList, projection);
    QFETCH(QString, message);
    const auto dialog = OpenDialog<CWeightPlanDlg>();
    QStringList messages;
    // Has to exist before the steps run: a message box holds up the click that opened it until
    // something closes it. It records each text, so an unexpected message fails the row too.
    ModalAnswerer<QMessageBox> answerer([&](QMessageBox& box, int) {
        messages << box.text();
        box.done(QMessageBox::Ok);
    });
    for (const QString& step : steps.split(u' '))
        Act(*dialog, step);

    QCOMPARE(Entries(*dialog->Item<QListWidget>(IDC_LISTPLAN)), plan);
    QCOMPARE(Projection(*dialog), projection);
    // Printing is on exactly while the plan holds a day, and so off again after the last one is
    // removed.
    QCOMPARE(dialog->Item<QPushButton>(IDC_PRINTPLAN)->isEnabled(), !plan.isEmpty());
    QCOMPARE(messages, message.isEmpty() ? QStringList() : QStringList(message));
    // Building a plan leaves weight, level, maintenance and days at their defaults.
    QCOMPARE(Status(*dialog), Words("180 5 2520 60"));
}

// Days handed in from elsewhere (the days overview) are added as Add to Plan
// adds them: by path from any folder, one that holds no day told and left out.
void WeightPlanDlgTest::daysHandedInJoinThePlanByItsRules()
{
    QTemporaryDir elsewhere;
    // A copy in a second folder makes the path differ from the current directory, while the plan
    // is still expected to show the bare name.
    QVERIFY(QFile::copy(QStringLiteral("monday.fg3"), elsewhere.filePath(QStringLiteral("monday.fg3"))));
    QStringList messages;
    // Set up before the dialog, so that it is ready whether the message comes while the days are
    // handed in or when the dialog is shown.
    ModalAnswerer<QMessageBox> answerer([&](QMessageBox& box, int) {
        messages << box.text();
        box.done(QMessageBox::Ok);
    });
    // Built by hand here, because the days have to be handed over between construction and
    // showing.
    auto dialog = std::make_unique<CWeightPlanDlg>();
    dialog->StartWithDays({elsewhere.filePath(QStringLiteral("monday.fg3")), QDir::current().filePath("bad.fg3")});
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QCOMPARE(Entries(*dialog->Item<QListWidget>(IDC_LISTPLAN)), Words("monday.fg3"));
    QCOMPARE(Projection(*dialog), kWorkedExample);
    QCOMPARE(messages, QStringList(QStringLiteral("Unexpected file format.")));
}

// A day of fourteen times 65535 g of lard: each figure as wide as it gets.
void WeightPlanDlgTest::largeFiguresShowWhole()
{
    CDay day;
    // 65535 is the most a 16-bit gram count holds. The fourteen portions bring 591125 kcal each,
    // 8275750 in all, so the totals must be kept in something far wider than 16 bits.
    for (int i = 0; i < 14; ++i)
        day.Add(0, CFood(573, 65535));
    QVERIFY(WriteDayFile("lard.fg3", day).Ok());
    const auto dialog = OpenDialog<CWeightPlanDlg>();
    Act(*dialog, QStringLiteral("+lard.fg3"));
    // (8275750 - 2520) / 3200 is about 2585.38 lb a day. Sixty days make 155123, and with the
    // starting 180 the target is 155303.
    QCOMPARE(Projection(*dialog), Texts("1 8275750 100 GAIN 18097 77561 232684 155303"));
    for (int id : {IDC_DAYCOUNT, IDC_AVERAGEENERGY, IDC_AVERAGEFAT, IDC_DIRECTION, IDC_PERWEEK, IDC_PERMONTH,
                   IDC_PERQUARTER, IDC_TARGET, IDC_MAINTENANCE}) {
        const auto* label = dialog->Item<QLabel>(id);
        // Measured in the label's own font against the room inside its frame. The message names
        // the label and its text, since the loop would otherwise not tell which one is cut off.
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width(),
                 qPrintable(QString::number(id) + ": " + label->text()));
    }
}

void WeightPlanDlgTest::addAndRemoveNeedASelection()
{
    const auto dialog = OpenDialog<CWeightPlanDlg>();
    // With no file selected the click must do nothing: no entry, no count, no figures.
    ClickButton(*dialog, IDC_ADD);
    QCOMPARE(Projection(*dialog), kEmptyProjection);
    Act(*dialog, QStringLiteral("+monday.fg3"));
    ClickButton(*dialog, IDC_REMOVE);  // an added entry is not selected
    QCOMPARE(Entries(*dialog->Item<QListWidget>(IDC_LISTPLAN)), Words("monday.fg3"));
    // A second entry is added so that one remains after the removal. The next click on Remove
    // could then take it if the selection had moved on to it.
    Act(*dialog, QStringLiteral("+monday.fg3"));
    Act(*dialog, QStringLiteral("-0"));
    ClickButton(*dialog, IDC_REMOVE);  // nor is anything once the selected entry went
    QCOMPARE(Entries(*dialog->Item<QListWidget>(IDC_LISTPLAN)), Words("monday.fg3"));
    QCOMPARE(Projection(*dialog), kWorkedExample);
}

void WeightPlanDlgTest::spinsStepWithinBounds_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("withPlan");  // the worked example's day added first
    QTest::addColumn<int>("spin");
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QStringList>("status");
    QTest::addColumn<QStringList>("projection");

    const QByteArray none;
    // One step below each upper bound, and the next one sits one step above each lower bound. Of
    // three clicks the first moves the value and the other two must be held at the bound.
    const QByteArray top = "[Weight Control Plan]\nCurrent Weight=399\nActivity Level=9\nDays=364\n";
    const QByteArray bottom = "[Weight Control Plan]\nCurrent Weight=101\nActivity Level=2\nDays=8\n";
    // Maintenance follows the weight at once: 400 x 17.2 = 6880. The cast gives the value the
    // exact type of the column, which Qt Test insists on.
    QTest::newRow("weight up stops at 400")
        << top << false << int(IDC_SPINWEIGHT) << true << 3 << Words("400 9 6880 364") << kEmptyProjection;
    QTest::newRow("weight down stops at 100") << bottom << false << int(IDC_SPINWEIGHT) << false << 3
                                              << Words("100 2 1160 8") << kEmptyProjection;
    QTest::newRow("level up stops at 10")
        << top << false << int(IDC_SPINACTIVITY) << true << 3 << Words("399 10 7182 364") << kEmptyProjection;
    QTest::newRow("level down stops at 1") << bottom << false << int(IDC_SPINACTIVITY) << false << 3
                                           << Words("101 1 1090 8") << kEmptyProjection;
    // Days do not enter maintenance, and its fraction is cut: 399 x 17.2 = 6862.8 shows as 6862.
    QTest::newRow("days up stop at 365") << top << false << int(IDC_SPINDAY) << true << 3 << Words("399 9 6862 365")
                                         << kEmptyProjection;
    QTest::newRow("days down stop at 7") << bottom << false << int(IDC_SPINDAY) << false << 3 << Words("101 2 1171 7")
                                         << kEmptyProjection;
    // 179 x 14 = 2506 leaves 486 kcal short, 0.152 lb a day. A quarter's 13.67 shows as 13, and
    // the target is 179 - 9 = 170.
    QTest::newRow("a lighter weight projects anew")
        << none << true << int(IDC_SPINWEIGHT) << false << 1 << Words("179 5 2506 60")
        << Texts("1 2020 35 LOSE 1.1 4.6 13 170");
    // 180 x 14.8 = 2664 leaves 644 kcal short, 0.201 lb a day. In 60 days that is 12.07, so the
    // target is 180 - 12 = 168.
    QTest::newRow("a higher level projects anew")
        << none << true << int(IDC_SPINACTIVITY) << true << 1 << Words("180 6 2664 60")
        << Texts("1 2020 35 LOSE 1.4 6.0 18 168");
    // Ten clicks make 70 days: 70 x 0.156 = 10.9, of which 10 count, so the target is 170. The
    // rates are for fixed spans and stay.
    QTest::newRow("more days move only the target")
        << none << true << int(IDC_SPINDAY) << true << 10 << Words("180 5 2520 70")
        << Texts("1 2020 35 LOSE 1.1 4.7 14 170");
}

void WeightPlanDlgTest::spinsStepWithinBounds()
{
    QFETCH(QByteArray, stored);
    QFETCH(bool, withPlan);
    QFETCH(int, spin);
    QFETCH(bool, up);
    QFETCH(int, clicks);
    QFETCH(QStringList, status);
    QFETCH(QStringList, projection);
    const auto dialog = OpenWith<CWeightPlanDlg>(stored);
    // The day is added before the spin is clicked, so the row shows whether a step recomputes a
    // projection that is already there.
    if (withPlan)
        Act(*dialog, QStringLiteral("+monday.fg3"));
    ClickSpin(dialog->Item<CSpinButton>(spin), up, clicks);
    QCOMPARE(Status(*dialog), status);
    QCOMPARE(Projection(*dialog), projection);
    QCOMPARE(m_settings.Text(), stored);  // nothing is written before Done
}

void WeightPlanDlgTest::doneWritesTheThreeSettings()
{
    const auto dialog =
        OpenWith<CWeightPlanDlg>("[BMI]\nWeight=200\n[Weight Control Plan]\nCurrent Weight=500\nDays=3\n");
    Act(*dialog, QStringLiteral("+monday.fg3"));
    ClickSpin(dialog->Item<CSpinButton>(IDC_SPINWEIGHT), false, 2);
    ClickSpin(dialog->Item<CSpinButton>(IDC_SPINACTIVITY), true, 1);
    CloseWithOk(*dialog);
    // The stored 500 was brought down to 400 on opening, and two clicks made it 398; days rose
    // from 3 to 7. The level had no key, so its default 5 plus one click is appended behind the
    // keys already present. The foreign section stays untouched.
    QCOMPARE(m_settings.Text(), QByteArray("[BMI]\nWeight=200\n[Weight Control Plan]\nCurrent Weight=398\nDays=7\n"
                                           "Activity Level=6\n"));
}

// 82 kg, as 180 lb show, keep their maintenance; whole kilograms are lost.
void WeightPlanDlgTest::kilogramsProjectInKilograms()
{
    const auto dialog = OpenWith<CWeightPlanDlg>("[Settings]\nMetric Units=1\n");
    QCOMPARE(Status(*dialog), Words("82 5 2520 60"));
    Act(*dialog, QStringLiteral("+monday.fg3"));
    // The same 500 kcal short are 0.0709 kg a day. In 60 days that is 4.25, of which the whole 4
    // come off 82.
    QCOMPARE(Projection(*dialog), Texts("1 2020 35 LOSE 0.5 2.1 6.4 78"));
    ClickSpin(dialog->Item<CSpinButton>(IDC_SPINWEIGHT), true, 1);
    // 83 kg are 183 lb: 2562 kcal keep them.
    QCOMPARE(Status(*dialog), Words("83 5 2562 60"));
    // 2562 - 2020 = 542 kcal short, 0.0768 kg a day. The 4.6 kg of 60 days count as 4, so the
    // target is 83 - 4 = 79.
    QCOMPARE(Projection(*dialog), Texts("1 2020 35 LOSE 0.5 2.3 6.9 79"));
    QStringList labels;
    // The unit words are gathered from all labels of the dialog, so the check below also catches a
    // pound label that was left unchanged anywhere in it.
    for (const QLabel* label : dialog->findChildren<QLabel*>())
        labels << label->text();
    for (const char* unit : {"kg", "kg per week.", "kg per month.", "kg per quarter.", "kg in"})
        QVERIFY2(labels.contains(QLatin1String(unit)), unit);
    QVERIFY(!labels.join(u' ').contains(QLatin1String("lbs.")));
    CloseWithOk(*dialog);
    // Both units are stored: 83 kg is 182.98 lb, rounded to 183, and the kilograms are kept beside
    // it as the user set them.
    QCOMPARE(m_settings.Int("Weight Control Plan", "Current Weight"), 183);
    QCOMPARE(m_settings.Int("Weight Control Plan", "Current Weight (kg)"), 83);
}

void WeightPlanDlgTest::escWritesNothing()
{
    // Out of range on purpose: Esc must drop not only the clicked days but also the correction to
    // 400 made on opening.
    const QByteArray stored = "[Weight Control Plan]\nCurrent Weight=500\n";
    const auto dialog = OpenWith<CWeightPlanDlg>(stored);
    Act(*dialog, QStringLiteral("+monday.fg3"));
    ClickSpin(dialog->Item<CSpinButton>(IDC_SPINDAY), true, 4);
    CloseWithEsc(*dialog);
    QCOMPARE(m_settings.Text(), stored);
}

void WeightPlanDlgTest::graphButtonWithoutSelectionOnlyTellsTheUser()
{
    const auto dialog = OpenDialog<CWeightPlanDlg>();
    // An added day is not selected by being added, so the plan has an entry here and the button
    // still has nothing to work on.
    Act(*dialog, QStringLiteral("+monday.fg3"));
    QStringList messages;
    ModalAnswerer<QMessageBox> messageAnswerer([&](QMessageBox& box, int) {
        messages << box.text();
        QCOMPARE(box.parentWidget(), dialog.get());
        box.done(QMessageBox::Ok);
    });
    // None should open. If one does, this closes it so that the test fails on the count below
    // instead of hanging.
    ModalAnswerer<CCaloricAnalysisDlg> analysisAnswerer([](CCaloricAnalysisDlg& analysis, int) {
        analysis.EndDialog(CDialog::IDCANCEL);
    });
    QVERIFY(!dialog->Item<CCommand3D>(IDC_CMDGRAPH)->Picture().isNull());
    ClickButton(*dialog, IDC_CMDGRAPH);
    QCOMPARE(messages, QStringList("Please select an item in your plan first."));
    QCOMPARE(analysisAnswerer.Answered(), 0);
}

void WeightPlanDlgTest::graphButtonAnalysesTheSelectedDay()
{
    const auto dialog = OpenDialog<CWeightPlanDlg>();
    // Two days, with the second one selected, so that a dialog charting simply the first entry
    // would be caught.
    Act(*dialog, QStringLiteral("+feast.fg3"));
    Act(*dialog, QStringLiteral("+monday.fg3"));
    QString energy, title;
    ModalAnswerer<CCaloricAnalysisDlg> answerer([&](CCaloricAnalysisDlg& analysis, int) {
        energy = analysis.Item<CGraphControl>(figurel::ids::caloric_analysis::IDC_GRAPHDAYINFO)->Title();
        title = analysis.Item<CGraphControl>(figurel::ids::caloric_analysis::IDC_GRAPHFATPERCENT)->Title();
        // The analysis is modal and a key closes it. The titles have to be read before that, and
        // without the key the click on the button would not return.
        QTest::keyClick(&analysis, Qt::Key_Space);
    });
    ClickRow(*dialog->Item<QListWidget>(IDC_LISTPLAN), 1);
    ClickButton(*dialog, IDC_CMDGRAPH);
    QCOMPARE(answerer.Answered(), 1);
    // Charted from that day's file, named as the plan lists it.
    QCOMPARE(energy, QString::number((*LoadDayTotals("monday.fg3"))[kEnergy]) + QStringLiteral(" calories"));
    QCOMPARE(title, QStringLiteral("Nutrients from monday.fg3"));
}

// Provides main with a QApplication for the widgets. The include after it brings in the
// meta-object code, needed because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(WeightPlanDlgTest)
#include "weight_plan_dlg_test.moc"
