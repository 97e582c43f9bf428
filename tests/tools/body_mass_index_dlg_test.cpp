// The body mass index dialog as the user sees and drives it, and what it
// tells its chart.
#include <QRadioButton>
#include <QtTest>

#include "controls/graph_chart.h"
#include "controls/graph_control.h"
#include "controls/spin_button.h"
#include "data/format.h"
#include "tests/support/dialog_test_support.h"
#include "tests/support/graph_call_log.h"
#include "tools/body_mass_index_dlg.h"

namespace {

// Control ids of the dialog, by which Item and GetDlgItemText find the widgets.
constexpr int kTextWeight = 167, kTextHeight = 160, kTextIndex = 173;
constexpr int kSpinWeight = 154, kSpinHeight = 161, kGraph = 138;
constexpr int kMale = 162, kFemale = 163, kPrint = 222;

// Four significant digits without trailing zeros, as the expected rows have them: 122.1, 4.866,
// and 8.07 rather than 8.070.
QString Four(float value)
{
    return QString::fromStdString(FourDigitText(value));
}

// Weight, height, index, sex, then the three chart values, as shown.
QStringList Shown(const CBodyMassIndexDlg& dialog)
{
    // Both buttons on or both off would make the sex ambiguous. The single odd entry returned then
    // cannot match an expected row, and the failure message says why.
    const bool female = dialog.Item<QRadioButton>(kFemale)->isChecked();
    if (female == dialog.Item<QRadioButton>(kMale)->isChecked())
        return {QStringLiteral("not exactly one sex checked")};
    QStringList shown{dialog.GetDlgItemText(kTextWeight), dialog.GetDlgItemText(kTextHeight),
                      dialog.GetDlgItemText(kTextIndex), female ? QStringLiteral("female") : QStringLiteral("male")};
    const CGraphControl* graph = dialog.Item<CGraphControl>(kGraph);
    // Takes as many values as the chart has points, so a missing or extra point changes the length
    // of the list and fails the comparison.
    for (int i = 0; i < graph->PointCount(); ++i)
        shown << Four(graph->Data(i));
    return shown;
}

// Sex 0 is female and 1 male. The text is also what the tests expect to read back byte for byte,
// so its layout must stay that of a settings file the dialog has not touched.
QByteArray Stored(int weight, int height, int sex = 1)
{
    return QStringLiteral("[BMI]\nWeight=%1\nHeight=%2\nSex=%3\n").arg(weight).arg(height).arg(sex).toLatin1();
}

// The chart values go down as the dialog shows them, four digits.
struct FourDigits {
    QString operator()(float value) const { return Four(value); }
};
using RecordingBmiDlg = GraphCallLog<CBodyMassIndexDlg, FourDigits>;

// What the chart is told after every change, values as four-digit texts.
QStringList Refresh(const QString& average, const QString& obese, const QString& index)
{
    // The GraphData calls carry no index, so only their order after DataReset ties a value to its
    // point: average, obese, then the user's own index. The drawing call comes last, once the
    // values are in.
    return {"DataReset=1", "GraphData=" + average, "GraphData=" + obese, "GraphData=" + index, "DrawMode=3"};
}

}  // namespace

// The slots inherited from DialogTestCase point the program at the test's settings file once and
// delete that file before each case. A case that stores nothing therefore opens on the dialog's
// defaults: 225 lb, 66 in, male.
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

void BodyMassIndexDlgTest::opensWithTheStoredValues_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("no settings") << QByteArray() << Words("225 5'6\" 36.32 male 22.7 26.1 36.32");
    QTest::newRow("180 lb, 70 in") << Stored(180, 70) << Words("180 5'10\" 25.83 male 22.7 26.1 25.83");
    QTest::newRow("50 lb, 85 in") << Stored(50, 85) << Words("50 7'1\" 4.866 male 22.7 26.1 4.866");
    QTest::newRow("400 lb, 48 in") << Stored(400, 48) << Words("400 4'0\" 122.1 male 22.7 26.1 122.1");
    QTest::newRow("257 lb, 63 in") << Stored(257, 63) << Words("257 5'3\" 45.53 male 22.7 26.1 45.53");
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
    // The title contains blanks and is added as one entry; Words would cut it into three.
    QStringList expected{"GraphTitle=Comparison BMI Values"};
    expected << Refresh("22.7", "26.1", "36.32");
    expected << Words("NumPoints=3 LabelText=Avg. LabelText=Obese LabelText=You LegendText=Avg. LegendText=Obese "
                      "LegendText=You ColorData=1 ColorData=8 ColorData=4 DrawMode=3");
    // The whole opening sequence is compared, so the order counts too: title, a first refresh,
    // then the number of points, labels, legends and colours, and a second drawing.
    QCOMPARE(dialog->TakeCalls(kGraph), expected);

    const CGraphControl* graph = dialog->Item<CGraphControl>(kGraph);
    QCOMPARE(graph->Title(), QStringLiteral("Comparison BMI Values"));
    QCOMPARE(graph->PointCount(), 3);
    const QStringList names = Words("Avg. Obese You");
    const int colours[] = {1, 8, 4};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(graph->Label(i), names[i]);
        QCOMPARE(graph->Legend(i), names[i]);
        // The ColorData numbers are palette indices, so the chart's colour is compared after
        // PaletteColour has translated them.
        QCOMPARE(graph->Colour(i), PaletteColour(colours[i]));
    }
    QCOMPARE(graph->Data(0), 22.7f);
    QCOMPARE(graph->Data(1), 26.1f);
}

// A click moves the weight by 5 and the height by 1. 40 clicks down from 225 reach 50 after 35 and
// then stay there; 25 clicks up from 66 in reach 85 after 19. Steps count from the current weight,
// so 52 goes to 57 and not to 55. The up column has no effect in the rows that click a sex button.
void BodyMassIndexDlgTest::eachChangeRefreshesTheChart_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("control");
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QStringList>("shown");
    const QByteArray none;
    QTest::newRow("weight down 5") << none << kSpinWeight << false << 1 << Words("220 5'6\" 35.51 male 22.7 26.1 35.51");
    QTest::newRow("weight up 5") << none << kSpinWeight << true << 1 << Words("230 5'6\" 37.12 male 22.7 26.1 37.12");
    QTest::newRow("weight down stops at 50")
        << none << kSpinWeight << false << 40 << Words("50 5'6\" 8.07 male 22.7 26.1 8.07");
    QTest::newRow("weight up stops at 400")
        << none << kSpinWeight << true << 40 << Words("400 5'6\" 64.56 male 22.7 26.1 64.56");
    QTest::newRow("52 steps down to 50")
        << Stored(52, 66) << kSpinWeight << false << 1 << Words("50 5'6\" 8.07 male 22.7 26.1 8.07");
    QTest::newRow("52 steps up to 57")
        << Stored(52, 66) << kSpinWeight << true << 1 << Words("57 5'6\" 9.2 male 22.7 26.1 9.2");
    QTest::newRow("398 steps up to 400")
        << Stored(398, 66) << kSpinWeight << true << 1 << Words("400 5'6\" 64.56 male 22.7 26.1 64.56");
    QTest::newRow("height up 1") << none << kSpinHeight << true << 1 << Words("225 5'7\" 35.24 male 22.7 26.1 35.24");
    QTest::newRow("height up stops at 85")
        << none << kSpinHeight << true << 25 << Words("225 7'1\" 21.89 male 22.7 26.1 21.89");
    QTest::newRow("height down stops at 48")
        << none << kSpinHeight << false << 25 << Words("225 4'0\" 68.66 male 22.7 26.1 68.66");
    QTest::newRow("female changes the first two values")
        << none << kFemale << true << 1 << Words("225 5'6\" 36.32 female 22.1 25.2 36.32");
    QTest::newRow("male changes them back")
        << Stored(225, 66, 0) << kMale << true << 1 << Words("225 5'6\" 36.32 male 22.7 26.1 36.32");
}

void BodyMassIndexDlgTest::eachChangeRefreshesTheChart()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, control);
    QFETCH(bool, up);
    QFETCH(int, clicks);
    QFETCH(QStringList, shown);
    const auto dialog = OpenWith<RecordingBmiDlg>(stored);
    // Throws away the calls made while opening, so that the count below covers the clicks alone.
    dialog->TakeCalls(kGraph);
    // Item yields null when the control is not a spin button, which is how the rows for the two
    // sex buttons get to ClickButton.
    if (auto* spin = dialog->Item<CSpinButton>(control))
        ClickSpin(spin, up, clicks);
    else
        ClickButton(*dialog, control);
    QCOMPARE(Shown(*dialog), shown);

    // Every click refreshes, even one at a bound that changes nothing; the
    // last refresh charts what is shown.
    const QStringList lastRefresh = Refresh(shown[4], shown[5], shown[6]);
    const QStringList calls = dialog->TakeCalls(kGraph);
    // A refresh is five calls, so the rows with 40 clicks expect 200.
    QCOMPARE(calls.size(), clicks * lastRefresh.size());
    QCOMPARE(calls.mid(calls.size() - lastRefresh.size()), lastRefresh);
    QCOMPARE(m_settings.Text(), stored);  // nothing is written before OK
}

void BodyMassIndexDlgTest::printAsksTheChartToPrint()
{
    const auto dialog = OpenDialog<RecordingBmiDlg>();
    dialog->TakeCalls(kGraph);
    ClickButton(*dialog, kPrint);
    // The log notes DrawMode=5 but does not pass it to the chart, so no modal print dialog opens
    // to block the test.
    QCOMPARE(dialog->TakeCalls(kGraph), Words("PrintStyle=1 DrawMode=5"));
    QVERIFY(dialog->isVisible());
}

void BodyMassIndexDlgTest::spinsGetTheirLook()
{
    const auto dialog = OpenDialog<CBodyMassIndexDlg>();
    for (int id : {kSpinWeight, kSpinHeight}) {
        const CSpinButton* spin = dialog->Item<CSpinButton>(id);
        QCOMPARE(spin->Delay(), 50);
        QCOMPARE(spin->ForeColour(), QColor(255, 0, 255));
        // Orientation 0 is the upright spin, for which ClickSpin aims at the upper and lower
        // halves.
        QCOMPARE(spin->Orientation(), 0);
    }
}

void BodyMassIndexDlgTest::okWritesWeightAndHeightOnly()
{
    // The stored values are out of range and open as 50 and 85. The clicks start from those, which
    // gives 50 + 5 = 55 and 85 - 2 = 83 in the file.
    const auto dialog = OpenWith<CBodyMassIndexDlg>("[BMI]\nWeight=20\nHeight=90\nSex=0\n");
    ClickSpin(dialog->Item<CSpinButton>(kSpinWeight), true);
    ClickSpin(dialog->Item<CSpinButton>(kSpinHeight), false, 2);
    ClickButton(*dialog, kMale);
    CloseWithOk(*dialog);
    // The sex is only ever read: the choice lasts while the dialog is open.
    QCOMPARE(m_settings.Text(), QByteArray("[BMI]\nWeight=55\nHeight=83\nSex=0\n"));
}

void BodyMassIndexDlgTest::escWritesNothing()
{
    const QByteArray stored = Stored(180, 70);
    const auto dialog = OpenWith<CBodyMassIndexDlg>(stored);
    // Brings the dialog to 165 lb and 71 in, so the file would differ if Esc saved anything.
    ClickSpin(dialog->Item<CSpinButton>(kSpinWeight), false, 3);
    ClickSpin(dialog->Item<CSpinButton>(kSpinHeight), true);
    CloseWithEsc(*dialog);
    QCOMPARE(m_settings.Text(), stored);
}

QTEST_MAIN(BodyMassIndexDlgTest)
#include "body_mass_index_dlg_test.moc"
