// SPDX-License-Identifier: GPL-3.0-or-later
// The fat warning dialog as the user drives it: the level it opens with, its
// spin, and what OK and Esc leave in the settings and the shared level.
#include <QtTest>

#include "controls/spin_button.h"
#include "data/format.h"
#include "prefs/fat_warning_dlg.h"
#include "res/dialogs/ids/fat_warning.h"
#include "tests/support/dialog_test_support.h"

using namespace figurel::ids::fat_warning;

// Opens the dialog over a given settings text, works its spin or closes it, and then compares
// three things: the number shown, the whole settings text and the shared level. Opening and
// spinning may change only the number shown. OK alone carries it to the other two, and Esc drops
// it.
class FatWarningDlgTest : public DialogTestCase {
    Q_OBJECT
private slots:
    void init()
    {
        DialogTestCase::init();
        // The shared level outlives a test: the OK test leaves 97 behind. Setting it again before
        // each test keeps the results independent of the order they run in.
        SetFatWarningLevel(kUnchangedLevel);
    }

    void opensWithTheStoredLevelInRange_data();
    void opensWithTheStoredLevelInRange();
    void spinStepsWithin0To99_data();
    void spinStepsWithin0To99();
    void okStoresTheLevelAndSharesItAtOnce();
    void escChangesNothing();

private:
    // Differs from every level stored, shown or reached in these tests, so a stray write to the
    // shared level cannot pass for no write.
    static constexpr std::int16_t kUnchangedLevel = 77;
};

void FatWarningDlgTest::opensWithTheStoredLevelInRange_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("no settings") << QByteArray() << "30";
    QTest::newRow("in range") << QByteArray("[Fat Warning]\nPercent=45\n") << "45";
    QTest::newRow("names in any case") << QByteArray("[fat warning]\npercent=12\n") << "12";
    QTest::newRow("zero") << QByteArray("[Fat Warning]\nPercent=0\n") << "0";
    QTest::newRow("99 is the top") << QByteArray("[Fat Warning]\nPercent=99\n") << "99";
    QTest::newRow("250 shows as 99") << QByteArray("[Fat Warning]\nPercent=250\n") << "99";
    // The value is read as an unsigned 16-bit number before it is limited. A signed reading would
    // be limited at the other end and show 0.
    QTest::newRow("-1 is 65535, so 99") << QByteArray("[Fat Warning]\nPercent=-1\n") << "99";
    // The default of 30 is for an absent key only. A key that is there but has no digits counts as
    // 0.
    QTest::newRow("not a number reads as 0") << QByteArray("[Fat Warning]\nPercent=high\n") << "0";
}

void FatWarningDlgTest::opensWithTheStoredLevelInRange()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, shown);
    const auto dialog = OpenWith<CFatWarningDlg>(stored);
    QCOMPARE(dialog->GetDlgItemText(IDC_TEXTFAT), shown);
    QCOMPARE(dialog->Item<CSpinButton>(IDC_SPINFAT)->Delay(), 50);
    QCOMPARE(m_settings.Text(), stored);  // opening corrects nothing on disk
}

void FatWarningDlgTest::spinStepsWithin0To99_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QString>("shown");
    QTest::newRow("one up") << QByteArray() << true << 1 << "31";
    QTest::newRow("one down") << QByteArray() << false << 1 << "29";
    // 97 goes to 98 and 99, and the three clicks left over change nothing. The spin does not wrap
    // round to 0.
    QTest::newRow("up stops at 99") << QByteArray("[Fat Warning]\nPercent=97\n") << true << 5 << "99";
    QTest::newRow("up at a stored 250 stays 99") << QByteArray("[Fat Warning]\nPercent=250\n") << true << 1 << "99";
    // The limit applies on opening, not at the first click. If 250 were still held inside, one
    // click down would give 249 and show 99 again.
    QTest::newRow("down from 250 starts at 99") << QByteArray("[Fat Warning]\nPercent=250\n") << false << 1 << "98";
    QTest::newRow("down stops at 0") << QByteArray("[Fat Warning]\nPercent=2\n") << false << 5 << "0";
}

void FatWarningDlgTest::spinStepsWithin0To99()
{
    QFETCH(QByteArray, stored);
    QFETCH(bool, up);
    QFETCH(int, clicks);
    QFETCH(QString, shown);
    const auto dialog = OpenWith<CFatWarningDlg>(stored);
    ClickSpin(dialog->Item<CSpinButton>(IDC_SPINFAT), up, clicks);
    QCOMPARE(dialog->GetDlgItemText(IDC_TEXTFAT), shown);
    QCOMPARE(m_settings.Text(), stored);
    // Clicks stay inside the dialog until OK, so other users of the shared level do not see a
    // value still being chosen.
    QCOMPARE(GetFatWarningLevel(), kUnchangedLevel);
}

void FatWarningDlgTest::okStoresTheLevelAndSharesItAtOnce()
{
    // 250 opens as 99, and two clicks down make 97. The section in front is there to show that
    // storing one key leaves the others alone.
    const auto dialog = OpenWith<CFatWarningDlg>("[Color]\nView LW=255\n[Fat Warning]\nPercent=250\n");
    ClickSpin(dialog->Item<CSpinButton>(IDC_SPINFAT), false, 2);
    CloseWithOk(*dialog);
    QCOMPARE(m_settings.Text(), QByteArray("[Color]\nView LW=255\n[Fat Warning]\nPercent=97\n"));
    QCOMPARE(GetFatWarningLevel(), std::int16_t{97});
}

void FatWarningDlgTest::escChangesNothing()
{
    const QByteArray stored = "[Fat Warning]\nPercent=40\n";
    const auto dialog = OpenWith<CFatWarningDlg>(stored);
    // Takes the number shown from 40 to 43, so that Esc has a pending change to discard.
    ClickSpin(dialog->Item<CSpinButton>(IDC_SPINFAT), true, 3);
    CloseWithEsc(*dialog);
    QCOMPARE(m_settings.Text(), stored);
    QCOMPARE(GetFatWarningLevel(), kUnchangedLevel);
}

// Supplies main(). The .moc include after it is needed because the Q_OBJECT class is defined in a
// .cpp file.
QTEST_MAIN(FatWarningDlgTest)
#include "fat_warning_dlg_test.moc"
