// SPDX-License-Identifier: GPL-3.0-or-later
// The body mass index dialog as the user sees and drives it, and what it
// tells its chart.
#include <QRadioButton>
#include <QtTest>

#include "controls/graph_chart.h"
#include "controls/graph_control.h"
#include "controls/spin_button.h"
#include "data/format.h"
#include "res/dialogs/ids/body_mass_index.h"
#include "tests/support/dialog_test_support.h"
#include "tests/support/graph_call_log.h"
#include "tools/body_mass_index_dlg.h"

using namespace figurel::ids::body_mass_index;

namespace {

// Gives the text of a chart value as FourDigitText makes it, so that expected lists hold short
// strings such as "36.32" and need no float comparison. Trailing zeros are left out: rows below
// expect 8.07 and 9.2, not 8.070 and 9.200.
QString Four(float value)
{
    return QString::fromStdString(FourDigitText(value));
}

// Weight, height, index, sex, then the three chart values, as shown.
QStringList Shown(const CBodyMassIndexDlg& dialog)
{
    const bool female = dialog.Item<QRadioButton>(IDC_FEMALE)->isChecked();
    // The two flags are equal when both buttons are checked or neither is. The list then holds
    // just this message, matches no expected row, and the failed comparison shows the reason.
    if (female == dialog.Item<QRadioButton>(IDC_MALE)->isChecked())
        return {QStringLiteral("not exactly one sex checked")};
    QStringList shown{dialog.GetDlgItemText(IDC_TEXTWEIGHT), dialog.GetDlgItemText(IDC_TEXTHEIGHT),
                      dialog.GetDlgItemText(IDC_TEXTBMI), female ? QStringLiteral("female") : QStringLiteral("male")};
    const CGraphControl* graph = dialog.Item<CGraphControl>(IDC_GRAPHBMI);
    // The chart values follow the four dialog texts, so with three points they sit at places 4, 5
    // and 6, which eachChangeRefreshesTheChart relies on. A wrong point count changes the list's
    // length and fails the comparison too.
    for (int i = 0; i < graph->PointCount(); ++i)
        shown << Four(graph->Data(i));
    return shown;
}

// Builds the settings text that a test opens with and later compares with the file byte for byte.
// Sex is 0 for female and 1 for male here; the desirable weight dialog counts the other way round.
QByteArray Stored(int weight, int height, int sex = 1)
{
    return QStringLiteral("[BMI]\nWeight=%1\nHeight=%2\nSex=%3\n").arg(weight).arg(height).arg(sex).toLatin1();
}

// The chart values go down as the dialog shows them, four digits.
struct FourDigits {
    // GraphCallLog takes its formatter as a type, so Four is wrapped in a function object. Logged
    // values and those in Shown then go through the same formatting and can be compared as text.
    QString operator()(float value) const { return Four(value); }
};
using RecordingBmiDlg = GraphCallLog<CBodyMassIndexDlg, FourDigits>;

// What the chart is told after every change, values as four-digit texts.
QStringList Refresh(const QString& average, const QString& obese, const QString& index)
{
    // The entries stand in the order the dialog must send them: reset, three values, draw.
    // eachChangeRefreshesTheChart multiplies the length of this list by the clicks, so an entry
    // added here changes that count as well.
    return {"DataReset=1", "GraphData=" + average, "GraphData=" + obese, "GraphData=" + index, "DrawMode=3"};
}

}  // namespace

// QTest runs the private slots as tests and calls a slot ending in _data first to fill the rows of
// its namesake, so the names must stay paired.
class BodyMassIndexDlgTest : public DialogTestCase {
    Q_OBJECT
private slots:
    void opensWithTheStoredValues_data();
    void opensWithTheStoredValues();
    void openingSetsUpTheChart();
    void eachChangeRefreshesTheChart_data();
    void eachChangeRefreshesTheChart();
    void printAsksTheChartToPrint();
    void spinsGetTheirLook();
    void okWritesWeightAndHeightOnly();
    void escWritesNothing();
};

// Weight is held to 50 to 400 and height to 48 to 85. The index goes with weight over the square
// of height: from 36.32 at 225 lb and 66 in, 180 lb and 70 in give 36.32 * 180/225 * 4356/4900,
// which is 25.83.
void BodyMassIndexDlgTest::opensWithTheStoredValues_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("no settings") << QByteArray() << Words("225 5'6\" 36.32 male 22.7 26.1 36.32");
    QTest::newRow("180 lb, 70 in") << Stored(180, 70) << Words("180 5'10\" 25.83 male 22.7 26.1 25.83");
    QTest::newRow("50 lb, 85 in") << Stored(50, 85) << Words("50 7'1\" 4.866 male 22.7 26.1 4.866");
    QTest::newRow("400 lb, 48 in") << Stored(400, 48) << Words("400 4'0\" 122.1 male 22.7 26.1 122.1");
    QTest::newRow("257 lb, 63 in") << Stored(257, 63) << Words("257 5'3\" 45.53 male 22.7 26.1 45.53");
    // Sex changes the two comparison values, 22.7 and 26.1 to 22.1 and 25.2, and leaves the index
    // alone.
    QTest::newRow("female") << Stored(225, 66, 0) << Words("225 5'6\" 36.32 female 22.1 25.2 36.32");
    QTest::newRow("weight 20 opens as 50, height 90 as 85")
        << Stored(20, 90) << Words("50 7'1\" 4.866 male 22.7 26.1 4.866");
    QTest::newRow("height 0 opens as 48, weight -1 (65535) as 400")
        << Stored(-1, 0) << Words("400 4'0\" 122.1 male 22.7 26.1 122.1");
    QTest::newRow("a sex other than 0 or 1 is male")
        << Stored(225, 66, 7) << Words("225 5'6\" 36.32 male 22.7 26.1 36.32");
}

void BodyMassIndexDlgTest::opensWithTheStoredValues()
{
    QFETCH(QByteArray, stored);
    QFETCH(QStringList, shown);
    const auto dialog = OpenWith<CBodyMassIndexDlg>(stored);
    QCOMPARE(Shown(*dialog), shown);
    QCOMPARE(m_settings.Text(), stored);  // opening corrects nothing on disk
}

void BodyMassIndexDlgTest::openingSetsUpTheChart()
{
    const auto dialog = OpenDialog<RecordingBmiDlg>();
    // The title contains spaces, at which Words would cut it, so it is given as one string.
    QStringList expected{"GraphTitle=Comparison BMI Values"};
    // A full refresh is expected between the title and the captions, and a second draw after the
    // colours. The lists are compared in order, so moving a call in the dialog's setup fails here.
    expected << Refresh("22.7", "26.1", "36.32");
    expected << Words("NumPoints=3 LabelText=Avg. LabelText=Obese LabelText=You LegendText=Avg. LegendText=Obese "
                      "LegendText=You ColorData=1 ColorData=8 ColorData=4 DrawMode=3");
    QCOMPARE(dialog->TakeCalls(IDC_GRAPHBMI), expected);

    // The log shows what was sent; from here on the test reads back what the chart kept, which
    // ties label, legend and colour to their point.
    const CGraphControl* graph = dialog->Item<CGraphControl>(IDC_GRAPHBMI);
    QCOMPARE(graph->Title(), QStringLiteral("Comparison BMI Values"));
    QCOMPARE(graph->PointCount(), 3);
    const QStringList names = Words("Avg. Obese You");
    const int colours[] = {1, 8, 4};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(graph->Label(i), names[i]);
        QCOMPARE(graph->Legend(i), names[i]);
        QCOMPARE(graph->Colour(i), PaletteColour(colours[i]));
    }
    // QCOMPARE on floats allows a tiny relative difference, much finer than the four digits in the
    // log. The third value, the index, is checked through the log alone.
    QCOMPARE(graph->Data(0), 22.7f);
    QCOMPARE(graph->Data(1), 26.1f);
}

void BodyMassIndexDlgTest::eachChangeRefreshesTheChart_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("control");
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QStringList>("shown");
    const QByteArray none;
    // The braces make the cell an int whatever type the id constant has, because QTest wants a
    // cell to have the type given to addColumn.
    QTest::newRow("weight down 5") << none << int{IDC_SPINWEIGHT} << false << 1 << Words("220 5'6\" 35.51 male 22.7 26.1 35.51");
    QTest::newRow("weight up 5") << none << int{IDC_SPINWEIGHT} << true << 1 << Words("230 5'6\" 37.12 male 22.7 26.1 37.12");
    // A click moves the weight by 5, so from 225 both bounds, 50 and 400, are reached after 35
    // clicks. The other five must leave the value there.
    QTest::newRow("weight down stops at 50")
        << none << int{IDC_SPINWEIGHT} << false << 40 << Words("50 5'6\" 8.07 male 22.7 26.1 8.07");
    QTest::newRow("weight up stops at 400")
        << none << int{IDC_SPINWEIGHT} << true << 40 << Words("400 5'6\" 64.56 male 22.7 26.1 64.56");
    // Steps start from the stored value and do not snap to multiples of 5: 52 goes up to 57, while
    // down it would reach 47 and is held at 50.
    QTest::newRow("52 steps down to 50")
        << Stored(52, 66) << int{IDC_SPINWEIGHT} << false << 1 << Words("50 5'6\" 8.07 male 22.7 26.1 8.07");
    QTest::newRow("52 steps up to 57")
        << Stored(52, 66) << int{IDC_SPINWEIGHT} << true << 1 << Words("57 5'6\" 9.2 male 22.7 26.1 9.2");
    QTest::newRow("398 steps up to 400")
        << Stored(398, 66) << int{IDC_SPINWEIGHT} << true << 1 << Words("400 5'6\" 64.56 male 22.7 26.1 64.56");
    QTest::newRow("height up 1") << none << int{IDC_SPINHEIGHT} << true << 1 << Words("225 5'7\" 35.24 male 22.7 26.1 35.24");
    // Height moves by 1: 19 clicks take 66 to 85 and 18 take it to 48, so 25 clicks push past
    // either bound.
    QTest::newRow("height up stops at 85")
        << none << int{IDC_SPINHEIGHT} << true << 25 << Words("225 7'1\" 21.89 male 22.7 26.1 21.89");
    QTest::newRow("height down stops at 48")
        << none << int{IDC_SPINHEIGHT} << false << 25 << Words("225 4'0\" 68.66 male 22.7 26.1 68.66");
    QTest::newRow("female changes the first two values")
        << none << int{IDC_FEMALE} << true << 1 << Words("225 5'6\" 36.32 female 22.1 25.2 36.32");
    QTest::newRow("male changes them back")
        << Stored(225, 66, 0) << int{IDC_MALE} << true << 1 << Words("225 5'6\" 36.32 male 22.7 26.1 36.32");
}

void BodyMassIndexDlgTest::eachChangeRefreshesTheChart()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, control);
    QFETCH(bool, up);
    QFETCH(int, clicks);
    QFETCH(QStringList, shown);
    const auto dialog = OpenWith<RecordingBmiDlg>(stored);
    // Drops the calls made while opening, so that the count below covers the clicks alone.
    dialog->TakeCalls(IDC_GRAPHBMI);
    // Item yields null for a control that is not a spin button, which sends the sex rows to
    // ClickButton; up and clicks play no part in the clicking there.
    if (auto* spin = dialog->Item<CSpinButton>(control))
        ClickSpin(spin, up, clicks);
    else
        ClickButton(*dialog, control);
    QCOMPARE(Shown(*dialog), shown);

    // Every click refreshes, even one at a bound that changes nothing; the
    // last refresh charts what is shown.
    const QStringList lastRefresh = Refresh(shown[4], shown[5], shown[6]);
    const QStringList calls = dialog->TakeCalls(IDC_GRAPHBMI);
    // A refresh is five entries, so the rows with 40 clicks expect 200 calls.
    QCOMPARE(calls.size(), clicks * lastRefresh.size());
    QCOMPARE(calls.mid(calls.size() - lastRefresh.size()), lastRefresh);
    QCOMPARE(m_settings.Text(), stored);  // nothing is written before OK
}

void BodyMassIndexDlgTest::printAsksTheChartToPrint()
{
    const auto dialog = OpenDialog<RecordingBmiDlg>();
    dialog->TakeCalls(IDC_GRAPHBMI);
    ClickButton(*dialog, IDC_PRINT);
    // The complete list is compared: the style must be set before the draw mode, and a data
    // refresh sent along with them would fail the test.
    QCOMPARE(dialog->TakeCalls(IDC_GRAPHBMI), Words("PrintStyle=1 DrawMode=5"));
    QVERIFY(dialog->isVisible());
}

void BodyMassIndexDlgTest::spinsGetTheirLook()
{
    const auto dialog = OpenDialog<CBodyMassIndexDlg>();
    for (int id : {IDC_SPINWEIGHT, IDC_SPINHEIGHT}) {
        const CSpinButton* spin = dialog->Item<CSpinButton>(id);
        QCOMPARE(spin->Delay(), 50);
        QCOMPARE(spin->ForeColour(), QColor(255, 0, 255));
        QCOMPARE(spin->Orientation(), 0);
    }
}

void BodyMassIndexDlgTest::okWritesWeightAndHeightOnly()
{
    // The stored values are out of range, so they open as 50 and 85. One click up gives 55 and two
    // down give 83, which shows that steps start from the corrected values.
    const auto dialog = OpenWith<CBodyMassIndexDlg>("[BMI]\nWeight=20\nHeight=90\nSex=0\n");
    ClickSpin(dialog->Item<CSpinButton>(IDC_SPINWEIGHT), true);
    ClickSpin(dialog->Item<CSpinButton>(IDC_SPINHEIGHT), false, 2);
    ClickButton(*dialog, IDC_MALE);
    CloseWithOk(*dialog);
    // The sex is only ever read: the choice lasts while the dialog is open.
    QCOMPARE(m_settings.Text(), QByteArray("[BMI]\nWeight=55\nHeight=83\nSex=0\n"));
}

void BodyMassIndexDlgTest::escWritesNothing()
{
    const QByteArray stored = Stored(180, 70);
    const auto dialog = OpenWith<CBodyMassIndexDlg>(stored);
    // The clicks bring the dialog to 165 and 71, so a write on Esc would show up as a changed
    // file.
    ClickSpin(dialog->Item<CSpinButton>(IDC_SPINWEIGHT), false, 3);
    ClickSpin(dialog->Item<CSpinButton>(IDC_SPINHEIGHT), true);
    CloseWithEsc(*dialog);
    QCOMPARE(m_settings.Text(), stored);
}

QTEST_MAIN(BodyMassIndexDlgTest)
#include "body_mass_index_dlg_test.moc"
