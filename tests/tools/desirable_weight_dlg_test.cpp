// SPDX-License-Identifier: GPL-3.0-or-later
// The desirable weight dialog as the user sees and drives it.
#include <QRadioButton>
#include <QtTest>

#include "controls/spin_button.h"
#include "res/dialogs/ids/desirable_weight.h"
#include "tests/support/dialog_test_support.h"
#include "tools/desirable_weight_dlg.h"

using namespace figurel::ids::desirable_weight;

namespace {

// Height, sex, frame word and recommended weight, as shown.
QStringList Shown(const CDesirableWeightDlg& dialog)
{
    const bool female = dialog.Item<QRadioButton>(IDC_FEMALE)->isChecked();
    // Equal flags mean that both buttons are checked or neither is. The single message cannot
    // match an expected list of four texts, so the failure names the cause.
    if (female == dialog.Item<QRadioButton>(IDC_MALE)->isChecked())
        return {QStringLiteral("not exactly one sex checked")};
    return {dialog.GetDlgItemText(IDC_TEXTHEIGHT), female ? QStringLiteral("female") : QStringLiteral("male"),
            dialog.GetDlgItemText(IDC_TEXTFRAME), dialog.GetDlgItemText(IDC_RECOMMENDED)};
}

// Sex is 0 for male here and anything else for female, the reverse of the body mass index
// settings. Frame counts from 0: small, medium, large.
QByteArray Stored(int height, int sex, int frame)
{
    const QString text = QStringLiteral("[Recommended Weight]\nHeight=%1\nSex=%2\nFrame=%3\n");
    return text.arg(height).arg(sex).arg(frame).toLatin1();
}

}  // namespace

// The data slots must keep the name of their test plus _data, by which QTest finds them. The tests
// reach the weight table only through the dialog, by settings and clicks.
class DesirableWeightDlgTest : public DialogTestCase {
    Q_OBJECT
private slots:
    void opensWithTheStoredValues_data();
    void opensWithTheStoredValues();
    void tableEndsAtShortestAndTallest_data();
    void tableEndsAtShortestAndTallest();
    void spinsAndSexRecompute_data();
    void spinsAndSexRecompute();
    void spinsGetTheirLook();
    void okWritesHeightFrameAndSex();
    void escWritesNothing();
};

// Height is held to 57 to 75, which is 4'9" to 6'3", and frame to 0 to 2. Without settings the
// dialog opens at 66, male, medium.
void DesirableWeightDlgTest::opensWithTheStoredValues_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("no settings") << QByteArray() << QStringList{"5'6\"", "male", "medium", "142"};
    QTest::newRow("female small 63") << Stored(63, 1, 0) << QStringList{"5'3\"", "female", "small", "115"};
    QTest::newRow("male large 60") << Stored(60, 0, 2) << QStringList{"5'0\"", "male", "large", "133"};
    QTest::newRow("height 0 opens as 57, frame 7 as large")
        << Stored(0, 0, 7) << QStringList{"4'9\"", "male", "large", "125"};
    QTest::newRow("height 90 opens as 75") << Stored(90, 1, 1) << QStringList{"6'3\"", "female", "medium", "157"};
    QTest::newRow("any sex but 0 is female") << Stored(66, 5, 1) << QStringList{"5'6\"", "female", "medium", "131"};
    // Negative numbers are read as unsigned 16-bit ones, so -1 ends up at the upper bound, 75 and
    // large, and not at the lower one.
    QTest::newRow("height -1 is 65535, frame -1 is 65535")
        << Stored(-1, 0, -1) << QStringList{"6'3\"", "male", "large", "176"};
}

void DesirableWeightDlgTest::opensWithTheStoredValues()
{
    QFETCH(QByteArray, stored);
    QFETCH(QStringList, shown);
    const auto dialog = OpenWith<CDesirableWeightDlg>(stored);
    QCOMPARE(Shown(*dialog), shown);
    QCOMPARE(m_settings.Text(), stored);  // opening corrects nothing on disk
}

// Covers both ends of the height range for the six pairs of sex and frame, where an index that is
// off by one would pick a wrong weight or leave the table.
void DesirableWeightDlgTest::tableEndsAtShortestAndTallest_data()
{
    QTest::addColumn<int>("sex");
    QTest::addColumn<int>("frame");
    QTest::addColumn<QString>("at57");
    QTest::addColumn<QString>("at75");
    QTest::newRow("male small") << 0 << 0 << "115" << "157";
    QTest::newRow("male medium") << 0 << 1 << "118" << "166";
    QTest::newRow("male large") << 0 << 2 << "125" << "176";
    QTest::newRow("female small") << 1 << 0 << "99" << "147";
    QTest::newRow("female medium") << 1 << 1 << "106" << "157";
    QTest::newRow("female large") << 1 << 2 << "115" << "167";
}

void DesirableWeightDlgTest::tableEndsAtShortestAndTallest()
{
    QFETCH(int, sex);
    QFETCH(int, frame);
    QFETCH(QString, at57);
    QFETCH(QString, at75);
    // Opening at 57 checks the low end straight from the settings; the high end is then reached by
    // clicking, in the same dialog.
    const auto dialog = OpenWith<CDesirableWeightDlg>(Stored(57, sex, frame));
    QCOMPARE(dialog->GetDlgItemText(IDC_RECOMMENDED), at57);
    // 18 clicks are exactly the way from 57 to 75, so a step that is skipped or counted twice
    // shows up in the height text below.
    ClickSpin(dialog->Item<CSpinButton>(IDC_SPINHEIGHT), true, 18);
    QCOMPARE(dialog->GetDlgItemText(IDC_TEXTHEIGHT), QStringLiteral("6'3\""));
    QCOMPARE(dialog->GetDlgItemText(IDC_RECOMMENDED), at75);
}

void DesirableWeightDlgTest::spinsAndSexRecompute_data()
{
    QTest::addColumn<int>("control");
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("height up one") << int{IDC_SPINHEIGHT} << true << 1 << QStringList{"5'7\"", "male", "medium", "144"};
    // From 66 either height bound is 9 clicks away, so 12 clicks include three that must change
    // nothing. The frame starts in the middle: one click reaches an end and two more stay there.
    QTest::newRow("height down to 57 and no further")
        << int{IDC_SPINHEIGHT} << false << 12 << QStringList{"4'9\"", "male", "medium", "118"};
    QTest::newRow("height up to 75 and no further")
        << int{IDC_SPINHEIGHT} << true << 12 << QStringList{"6'3\"", "male", "medium", "166"};
    QTest::newRow("frame down to small and no further")
        << int{IDC_SPINFRAME} << false << 3 << QStringList{"5'6\"", "male", "small", "136"};
    QTest::newRow("frame up to large and no further")
        << int{IDC_SPINFRAME} << true << 3 << QStringList{"5'6\"", "male", "large", "150"};
    QTest::newRow("female") << int{IDC_FEMALE} << true << 1 << QStringList{"5'6\"", "female", "medium", "131"};
    // Only IDC_MALE is given as the control; the test itself clicks female first. The row ends on
    // the default values, so it checks that the way back restores 142.
    QTest::newRow("female, then male again") << int{IDC_MALE} << true << 1 << QStringList{"5'6\"", "male", "medium", "142"};
}

void DesirableWeightDlgTest::spinsAndSexRecompute()
{
    QFETCH(int, control);
    QFETCH(bool, up);
    QFETCH(int, clicks);
    QFETCH(QStringList, shown);
    const auto dialog = OpenDialog<CDesirableWeightDlg>();
    // Item yields null for the radio buttons, so they take the other branch, where up and clicks
    // are not used.
    if (auto* spin = dialog->Item<CSpinButton>(control)) {
        ClickSpin(spin, up, clicks);
    } else {
        // The dialog opens as male, so a click on male alone would prove nothing. Female is chosen
        // first, and the male row then changes it back.
        ClickButton(*dialog, IDC_FEMALE);
        if (control == IDC_MALE)
            ClickButton(*dialog, IDC_MALE);
    }
    QCOMPARE(Shown(*dialog), shown);
    QVERIFY(m_settings.Text().isEmpty());  // nothing is written before OK
}

void DesirableWeightDlgTest::spinsGetTheirLook()
{
    const auto dialog = OpenDialog<CDesirableWeightDlg>();
    for (int id : {IDC_SPINHEIGHT, IDC_SPINFRAME}) {
        const CSpinButton* spin = dialog->Item<CSpinButton>(id);
        // Delay and orientation differ from the body mass index spins, which have 50 and 0, so the
        // two dialogs cannot share one set of expected values.
        QCOMPARE(spin->Delay(), 150);
        QCOMPARE(spin->Orientation(), 1);
        QCOMPARE(spin->ForeColour(), QColor(255, 0, 255));
        QCOMPARE(spin->BorderThickness(), 1);
        QCOMPARE(spin->BevelThickness(), 2);
    }
}

void DesirableWeightDlgTest::okWritesHeightFrameAndSex()
{
    // The values open as 75, large and female. Two clicks down give 73 and one gives frame 1. Sex
    // is not touched, yet 9 is written back as 1, so OK stores the dialog's own value for female.
    const auto dialog = OpenWith<CDesirableWeightDlg>("; kept as it is\n[Recommended Weight]\nHeight=90\nFrame=7\nSex=9\n");
    ClickSpin(dialog->Item<CSpinButton>(IDC_SPINHEIGHT), false, 2);
    ClickSpin(dialog->Item<CSpinButton>(IDC_SPINFRAME), false);
    CloseWithOk(*dialog);
    // The whole text is compared, so the comment line and the order of the keys must survive the
    // write. Unlike the body mass index dialog, this one does store the sex.
    QCOMPARE(m_settings.Text(), QByteArray("; kept as it is\n[Recommended Weight]\nHeight=73\nFrame=1\nSex=1\n"));
}

void DesirableWeightDlgTest::escWritesNothing()
{
    const QByteArray stored = Stored(90, 0, 7);
    const auto dialog = OpenWith<CDesirableWeightDlg>(stored);
    // Brings the dialog to 72 and female, which differs from the file in two keys. The
    // out-of-range 90 and 7 must stay in the file as well.
    ClickSpin(dialog->Item<CSpinButton>(IDC_SPINHEIGHT), false, 3);
    ClickButton(*dialog, IDC_FEMALE);
    CloseWithEsc(*dialog);
    QCOMPARE(m_settings.Text(), stored);
}

// The test class is defined in a .cpp file, so the moc file with its Q_OBJECT code has to be
// included below it; without that the program does not link.
QTEST_MAIN(DesirableWeightDlgTest)
#include "desirable_weight_dlg_test.moc"
