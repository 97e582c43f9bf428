// SPDX-License-Identifier: GPL-3.0-or-later
// The nutrient graph as the user drives it: the nutrient it opens on, the
// chart of one day's six meals, choosing another nutrient, printing, and what
// OK and Esc leave in the settings.
#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

#include "controls/graph_control.h"
#include "prefs/nutrient_graph_dlg.h"
#include "res/dialogs/ids/nutrient_graph.h"
#include "tests/support/graph_call_log.h"
#include "tests/support/dialog_test_support.h"

using namespace figurel::ids::nutrient_graph;

namespace {

// Weight, energy, protein, carbohydrate, fat of each meal; the afternoon
// snack was skipped and the evening's 40 kg are past what 16 bits hold.
const MealTotals kDay = {
    CNutrients(350, 420, 18, 60, 12),  CNutrients(150, 95, 1, 25, 0),   CNutrients(420, 760, 35, 80, 30),
    CNutrients(0, 0, 0, 0, 0),         CNutrients(600, 980, 55, 90, 42), CNutrients(40000, 33000, 5, 10, 2),
};
// A day without foods still has its six meals, so the chart gets six zeros and not an empty data
// set.
const MealTotals kEmptyDay{};

using Dialog = GraphCallLog<CNutrientGraphDlg>;

// The value is text so that rows can store things that are no valid number, such as "lots". The
// result is the complete settings text and serves both as input and as the expected outcome.
QByteArray StoredNutrient(const char* value)
{
    return QByteArray("[CalvaneGraph]\nNutrient=") + value + '\n';
}

// The chart's title and its six values.
QStringList Charted(const CNutrientGraphDlg& dialog)
{
    // Reads the control itself and not the log of calls, so it works for a plain CNutrientGraphDlg
    // as well as for the logging Dialog.
    const CGraphControl* graph = dialog.Item<CGraphControl>(IDC_GRAPH);
    QStringList charted{graph->Title()};
    // Follows the chart's own count, so a missing or extra point changes the length of the list
    // and fails the comparison.
    for (int i = 0; i < graph->PointCount(); ++i)
        charted << QString::number(graph->Data(i));
    return charted;
}

QStringList Values(const QString& title, const char* spaced)
{
    // Same layout as Charted(). The title is kept as one entry because it contains blanks; only
    // the numbers are split.
    return QStringList{title} + Words(spaced);
}

const QString kEnergyTitle = QStringLiteral("Energy Percentage from Each Meal");
// The energy of each meal in kDay: 0 for the skipped snack, and 33000 for the evening, which is
// above 32767.
const char* const kEnergies = "420 95 760 0 980 33000";

// Picks a nutrient as a user does: the list has the focus and the arrow keys move its selection.
void Choose(CNutrientGraphDlg& dialog, int row)
{
    // The row must exist in the list. The loop presses keys until it is reached and would not end
    // for a row outside the list. A row that is already selected sends no key at all.
    auto* list = dialog.Item<QComboBox>(IDC_NUTRIENTLIST);
    list->setFocus();
    // The direction is settled once, before the first key. From energy in row 1 to fat in row 4 it
    // takes three presses of Down, and each one is a selection of its own for the dialog.
    const Qt::Key key = row > list->currentIndex() ? Qt::Key_Down : Qt::Key_Up;
    while (list->currentIndex() != row)
        QTest::keyClick(list, key);
}

}  // namespace

// Lets a whole day travel through a QTest data column. The macro has to stand outside every
// namespace.
Q_DECLARE_METATYPE(MealTotals)

class NutrientGraphDlgTest : public DialogTestCase {
    Q_OBJECT
private slots:
    void opensOnTheStoredNutrient_data();
    void opensOnTheStoredNutrient();
    void openingSetsUpTheChart();
    void choosingANutrientRefreshesTheChart_data();
    void choosingANutrientRefreshesTheChart();
    void printAsksTheChartToPrintItself();
    void okStoresTheNutrientShown_data();
    void okStoresTheNutrientShown();
    void escKeepsTheStoredNutrient();
};

void NutrientGraphDlgTest::opensOnTheStoredNutrient_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<MealTotals>("day");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QStringList>("charted");
    QTest::newRow("no settings: energy") << QByteArray() << kDay << "Energy" << Values(kEnergyTitle, kEnergies);
    // An unknown number falls back to the default and is not moved to the nearest row, which would
    // be total fat.
    QTest::newRow("9 is out of range: energy") << StoredNutrient("9") << kDay << "Energy"
                                               << Values(kEnergyTitle, kEnergies);
    QTest::newRow("-1 is 65535: energy") << StoredNutrient("-1") << kDay << "Energy"
                                         << Values(kEnergyTitle, kEnergies);
    // A signed 16-bit value would turn 40000 into -25536, so the row shows that weights reach the
    // chart unshortened.
    QTest::newRow("0: weight, 40000 g charted as it is")
        << StoredNutrient("0") << kDay << "Weight"
        << Values("Weight Percentage from Each Meal", "350 150 420 0 600 40000");
    // Text without digits becomes 0, and that is a valid row. So it selects weight, whereas
    // numbers out of range lead to energy.
    QTest::newRow("not a number reads as 0") << StoredNutrient("lots") << kDay << "Weight"
                                             << Values("Weight Percentage from Each Meal", "350 150 420 0 600 40000");
    QTest::newRow("4: total fat") << StoredNutrient("4") << kDay << "Total Fat"
                                  << Values("Total Fat Percentage from Each Meal", "12 0 30 0 42 2");
    QTest::newRow("a day without foods") << QByteArray() << kEmptyDay << "Energy"
                                         << Values(kEnergyTitle, "0 0 0 0 0 0");
}

void NutrientGraphDlgTest::opensOnTheStoredNutrient()
{
    QFETCH(QByteArray, stored);
    QFETCH(MealTotals, day);
    QFETCH(QString, selected);
    QFETCH(QStringList, charted);
    const auto dialog = OpenWith<CNutrientGraphDlg>(stored, day);
    QCOMPARE(dialog->GetDlgItemText(IDC_NUTRIENTLIST), selected);
    QCOMPARE(Charted(*dialog), charted);
    QCOMPARE(m_settings.Text(), stored);  // opening corrects nothing on disk
}

void NutrientGraphDlgTest::openingSetsUpTheChart()
{
    const auto dialog = OpenWith<Dialog>(StoredNutrient("2"), kDay);
    // The log has recorded since the dialog was created, so this is the complete setup in order:
    // type, point count and title, the reset, then six legends and six values in meal order. No
    // DrawMode is among the calls; a later choice of nutrient ends with one.
    QCOMPARE(dialog->TakeCalls(IDC_GRAPH),
             QStringList({"GraphType=2", "NumPoints=6", "GraphTitle=Protein Percentage from Each Meal",
                          "DataReset=1", "LegendText=BREAKFAST", "LegendText=SNACK - Morning", "LegendText=LUNCH",
                          "LegendText=SNACK - Afternoon", "LegendText=DINNER", "LegendText=SNACK - Evening"}) +
                 Words("GraphData=18 GraphData=1 GraphData=35 GraphData=0 GraphData=55 GraphData=5"));

    auto* list = dialog->Item<QComboBox>(IDC_NUTRIENTLIST);
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->itemText(i);
    // The position in this list is the number stored under Nutrient, so the order cannot change
    // without changing the meaning of existing settings.
    QCOMPARE(names, QStringList({"Weight", "Energy", "Protein", "Carbohydrate", "Total Fat"}));

    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Centres are whole pixels and get rounded, so a small deviation is allowed. Two pixels is the
    // limit for both directions added together.
    QVERIFY((dialog->frameGeometry().center() - screen.center()).manhattanLength() <= 2);
}

void NutrientGraphDlgTest::choosingANutrientRefreshesTheChart_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QStringList>("charted");
    // Builds the nine calls expected for one choice: reset, title, six values and DrawMode=3. The
    // legends are not sent again.
    const auto refresh = [](const QString& title, const char* values) {
        QStringList calls{"DataReset=1", "GraphTitle=" + title};
        for (const QString& value : Words(values))
            calls << "GraphData=" + value;
        return calls << "DrawMode=3";
    };
    // Two presses of Down from energy, so protein is charted on the way and its calls come first
    // in the log.
    QTest::newRow("carbohydrate") << 3 << refresh("Carbohydrate Percentage from Each Meal", "60 25 80 0 90 10")
                                  << Values("Carbohydrate Percentage from Each Meal", "60 25 80 0 90 10");
    QTest::newRow("weight") << 0 << refresh("Weight Percentage from Each Meal", "350 150 420 0 600 40000")
                            << Values("Weight Percentage from Each Meal", "350 150 420 0 600 40000");
}

void NutrientGraphDlgTest::choosingANutrientRefreshesTheChart()
{
    QFETCH(int, row);
    QFETCH(QStringList, calls);
    QFETCH(QStringList, charted);
    const auto dialog = OpenWith<Dialog>(QByteArray(), kDay);
    // Throws away the calls made while opening, so that the list taken below holds only those
    // caused by the choice.
    dialog->TakeCalls(IDC_GRAPH);
    Choose(*dialog, row);
    // The arrow keys pass every row on the way; the last refresh is the one shown.
    const QStringList made = dialog->TakeCalls(IDC_GRAPH);
    // Compares just the tail. For carbohydrate two refreshes were logged and the last nine calls
    // belong to the second.
    QCOMPARE(made.mid(made.size() - calls.size()), calls);
    QCOMPARE(Charted(*dialog), charted);
    // The meal names stay in the legend.
    QCOMPARE(dialog->Item<CGraphControl>(IDC_GRAPH)->Legend(5), QStringLiteral("SNACK - Evening"));
}

void NutrientGraphDlgTest::printAsksTheChartToPrintItself()
{
    const auto dialog = OpenWith<Dialog>(QByteArray(), kDay);
    dialog->TakeCalls(IDC_GRAPH);
    ClickButton(*dialog, IDC_PRINT);
    // The style has to be set before the DrawMode call that follows it. The data is not sent
    // again, as the chart already holds it.
    QCOMPARE(dialog->TakeCalls(IDC_GRAPH), QStringList({"PrintStyle=1", "DrawMode=5"}));
    QVERIFY(dialog->isVisible());
    QCOMPARE(m_settings.Text(), QByteArray());
}

void NutrientGraphDlgTest::okStoresTheNutrientShown_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("row");  // -1: none chosen
    QTest::addColumn<QByteArray>("after");
    // OK writes the nutrient shown even if the user changed nothing, so the default of 1 ends up
    // in the settings.
    QTest::newRow("no settings, unchanged") << QByteArray() << -1 << StoredNutrient("1");
    // What is written is the row on screen, so the unusable 9 is gone after the first OK.
    QTest::newRow("a stored 9 is corrected") << StoredNutrient("9") << -1 << StoredNutrient("1");
    QTest::newRow("fat chosen") << QByteArray() << 4 << StoredNutrient("4");
    // The section and key are found although their case differs. They keep their own spelling, and
    // no second section is added.
    QTest::newRow("weight over protein, other keys kept")
        << QByteArray("[Fat Warning]\nPercent=30\n[calvanegraph]\nnutrient=2\n") << 0
        << QByteArray("[Fat Warning]\nPercent=30\n[calvanegraph]\nnutrient=0\n");
}

void NutrientGraphDlgTest::okStoresTheNutrientShown()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, row);
    QFETCH(QByteArray, after);
    const auto dialog = OpenWith<CNutrientGraphDlg>(stored, kDay);
    if (row >= 0)
        Choose(*dialog, row);
    CloseWithOk(*dialog);
    QCOMPARE(m_settings.Text(), after);
}

void NutrientGraphDlgTest::escKeepsTheStoredNutrient()
{
    const QByteArray stored = StoredNutrient("3");
    const auto dialog = OpenWith<CNutrientGraphDlg>(stored, kDay);
    Choose(*dialog, 0);
    // Makes sure the choice took effect before Esc. Otherwise an unchanged 3 in the settings would
    // prove nothing.
    QCOMPARE(dialog->GetDlgItemText(IDC_NUTRIENTLIST), QStringLiteral("Weight"));
    CloseWithEsc(*dialog);
    QCOMPARE(m_settings.Text(), stored);
}

QTEST_MAIN(NutrientGraphDlgTest)
#include "nutrient_graph_dlg_test.moc"
