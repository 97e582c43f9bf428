// SPDX-License-Identifier: GPL-3.0-or-later
// The caloric expenditure dialog as the user sees and drives it.
#include <QListWidget>
#include <QtTest>

#include "controls/spin_button.h"
#include "data/activities.h"
#include "res/dialogs/ids/caloric_expenditure.h"
#include "tests/support/dialog_test_support.h"
#include "tools/caloric_expenditure_dlg.h"

using namespace figurel::ids::caloric_expenditure;

namespace {

// The key names contain spaces and must match what the dialog reads, or it would open with its
// defaults. Numbers out of range are allowed, since several tests store them on purpose.
QByteArray CalExp(int weight, int duration, int activity)
{
    return QStringLiteral("[CalExp]\nCurrent Weight=%1\nDuration=%2\nActivity=%3\n")
        .arg(weight)
        .arg(duration)
        .arg(activity)
        .toLatin1();
}

QListWidget* Activities(const CCaloricExpenditureDlg& dialog)
{
    return dialog.Item<QListWidget>(IDC_ACTIVITIES);
}

// Clicks the middle of a row as a user would. The row is scrolled into view first, because
// visualItemRect gives viewport coordinates and a row outside the visible part cannot be hit; for
// the same reason the click goes to the viewport and not to the list. A failed QVERIFY returns
// from this helper and marks the test failed, but the caller goes on.
void ClickRow(QListWidget* list, int row, Qt::KeyboardModifiers modifiers = {})
{
    QListWidgetItem* item = list->item(row);
    QVERIFY(item);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualItemRect(item).center());
}

}  // namespace

class CaloricExpenditureDlgTest : public DialogTestCase {
    Q_OBJECT
private slots:
    void energyAndRepeatCount_data();
    void energyAndRepeatCount();
    void opensWithTheStoredValuesInRange_data();
    void opensWithTheStoredValuesInRange();
    void listHoldsEveryActivityInTableOrder();
    void spinsStepWithinBounds_data();
    void spinsStepWithinBounds();
    void choosingARowRecomputes();
    void okWritesTheThreeValues();
    void favoriteIsWrittenAtOnceAndOutlivesEsc();
    void noSelectedRow();
};

// The counts fit 3200 divided by the energy: 3200 / 548 is 5.84, shown as 5.8, and 3200 / 7 is
// 457.1, shown as 457. Counts under ten carry a decimal where there is one to show, larger ones do
// not.
void CaloricExpenditureDlgTest::energyAndRepeatCount_data()
{
    QTest::addColumn<int>("weight");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("energy");
    QTest::addColumn<QString>("count");
    QTest::newRow("aerobic dance") << 200 << 45 << 0 << "548" << "5.8 times.";
    QTest::newRow("running, 6 min mile") << 150 << 30 << 79 << "515" << "6.2 times.";
    QTest::newRow("bowling") << 180 << 60 << 9 << "392" << "8.2 times.";
    QTest::newRow("smallest energy: lying still") << 100 << 10 << 63 << "7" << "457 times.";
    // The result fits 16 bits, but weight times minutes alone is 300 * 180 = 54000, more than a
    // signed 16-bit number holds.
    QTest::newRow("largest energy needs 32 bits") << 300 << 180 << 3 << "7265" << "0.4 times.";
    // This pins the border between counts with a decimal and those without. A change to the
    // rounding or to the choice of format is likely to show here first.
    QTest::newRow("9.96 rounds to 10.0, shows 9") << 200 << 59 << 12 << "321" << "9 times.";
}

void CaloricExpenditureDlgTest::energyAndRepeatCount()
{
    QFETCH(int, weight);
    QFETCH(int, minutes);
    QFETCH(int, row);
    QFETCH(QString, energy);
    QFETCH(QString, count);
    // The inputs come in through the settings file and not through clicks, so one opening covers
    // reading, computing and showing. The values lie within bounds and must therefore appear
    // unchanged.
    const auto dialog = OpenWith<CCaloricExpenditureDlg>(CalExp(weight, minutes, row));
    QCOMPARE(dialog->GetDlgItemText(IDC_TEXTWEIGHT), QString::number(weight));
    QCOMPARE(dialog->GetDlgItemText(IDC_TEXTDURATION), QString::number(minutes));
    QCOMPARE(Activities(*dialog)->currentRow(), row);
    QCOMPARE(dialog->GetDlgItemText(IDC_ENERGY), energy);
    QCOMPARE(dialog->GetDlgItemText(IDC_REPEATCOUNT), count);
}

// Weight is held to 100 to 300, duration to 10 to 180 and the activity to rows 0 to 129. A missing
// key takes its default: 200, 45 or row 0.
void CaloricExpenditureDlgTest::opensWithTheStoredValuesInRange_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("weight");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("activity");
    QTest::newRow("no settings") << QByteArray() << 200 << 45 << "Aerobic dance, intense";
    QTest::newRow("below the bounds") << CalExp(99, 9, 0) << 100 << 10 << "Aerobic dance, intense";
    // Only weight and duration are one past their bounds here; 129 is a valid row, the last one.
    QTest::newRow("above the bounds") << CalExp(301, 181, 129) << 300 << 180 << "Writing, sitting";
    QTest::newRow("activity 500 is the last row") << CalExp(150, 30, 500) << 150 << 30 << "Writing, sitting";
    // Section and keys are in lower case, so the row also requires that names match without regard
    // to case. Duration is left out and stays at its default of 45.
    QTest::newRow("-1 is 65535: the last row, weight 300")
        << QByteArray("[calexp]\ncurrent weight=-1\nactivity=-1\n") << 300 << 45 << "Writing, sitting";
}

void CaloricExpenditureDlgTest::opensWithTheStoredValuesInRange()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, weight);
    QFETCH(int, minutes);
    QFETCH(QString, activity);
    const auto dialog = OpenWith<CCaloricExpenditureDlg>(stored);
    QCOMPARE(dialog->GetDlgItemText(IDC_TEXTWEIGHT), QString::number(weight));
    QCOMPARE(dialog->GetDlgItemText(IDC_TEXTDURATION), QString::number(minutes));
    // The selection is checked, not the current row, because a list can have a current row that is
    // not selected, as noSelectedRow shows.
    const QList<QListWidgetItem*> selected = Activities(*dialog)->selectedItems();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.first()->text(), activity);
    QCOMPARE(m_settings.Text(), stored);  // opening corrects nothing on disk
}

void CaloricExpenditureDlgTest::listHoldsEveryActivityInTableOrder()
{
    const auto dialog = OpenDialog<CCaloricExpenditureDlg>();
    const QListWidget* list = Activities(*dialog);
    QCOMPARE(list->count(), kActivityCount);
    // These samples pin the order, since the settings store an activity as its row number: a row
    // inserted or moved would give stored numbers another meaning. The texts must match exactly,
    // double spaces included.
    QCOMPARE(list->item(1)->text(), QStringLiteral("Aerobic dance, medium"));
    QCOMPARE(list->item(57)->text(), QStringLiteral("Jumping rope,  70 jumps per minute"));
    QCOMPARE(list->item(129)->text(), QStringLiteral("Writing, sitting"));
    // The row number is passed as the message, so a failure tells which activity has no name.
    for (int row = 0; row < kActivityCount; ++row)
        QVERIFY2(!list->item(row)->text().isEmpty(), qPrintable(QString::number(row)));
}

void CaloricExpenditureDlgTest::spinsStepWithinBounds_data()
{
    QTest::addColumn<int>("spin");
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("weight");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("energy");
    // The expected energies drop their fraction. The default 548 is for 45 minutes, so 10 minutes
    // give about 121.8, and the last row expects 121.
    QTest::newRow("one pound more") << int{IDC_SPINWEIGHT} << true << 1 << 201 << 45 << "550";
    // From 200 either weight bound is 100 clicks away, and 105 are made, so five land on the
    // bound. The duration rows do the same: 135 clicks to 180 or 35 to 10, plus five.
    QTest::newRow("weight up stops at 300") << int{IDC_SPINWEIGHT} << true << 105 << 300 << 45 << "822";
    QTest::newRow("weight down stops at 100") << int{IDC_SPINWEIGHT} << false << 105 << 100 << 45 << "274";
    QTest::newRow("one minute less") << int{IDC_SPINDURATION} << false << 1 << 200 << 44 << "536";
    QTest::newRow("duration up stops at 180") << int{IDC_SPINDURATION} << true << 140 << 200 << 180 << "2192";
    QTest::newRow("duration down stops at 10") << int{IDC_SPINDURATION} << false << 40 << 200 << 10 << "121";
}

void CaloricExpenditureDlgTest::spinsStepWithinBounds()
{
    QFETCH(int, spin);
    QFETCH(bool, up);
    QFETCH(int, clicks);
    QFETCH(int, weight);
    QFETCH(int, minutes);
    QFETCH(QString, energy);
    const auto dialog = OpenDialog<CCaloricExpenditureDlg>();
    ClickSpin(dialog->Item<CSpinButton>(spin), up, clicks);
    QCOMPARE(dialog->GetDlgItemText(IDC_TEXTWEIGHT), QString::number(weight));
    QCOMPARE(dialog->GetDlgItemText(IDC_TEXTDURATION), QString::number(minutes));
    QCOMPARE(dialog->GetDlgItemText(IDC_ENERGY), energy);
    QVERIFY(m_settings.Text().isEmpty());  // nothing is written before OK
}

void CaloricExpenditureDlgTest::choosingARowRecomputes()
{
    // Weight and minutes are those of the "lying still" row above, so choosing row 63 must give
    // the same 7 and 457.
    const auto dialog = OpenWith<CCaloricExpenditureDlg>(CalExp(100, 10, 0));
    ClickRow(Activities(*dialog), 63);  // "Lying still"
    QCOMPARE(dialog->GetDlgItemText(IDC_ENERGY), QStringLiteral("7"));
    QCOMPARE(dialog->GetDlgItemText(IDC_REPEATCOUNT), QStringLiteral("457 times."));
    // The click made row 63 current, so the key moves to row 62. Choosing by keyboard has to
    // recompute just as a click does; 3200 / 50 gives the 64.
    QTest::keyClick(Activities(*dialog), Qt::Key_Up);  // "Lawn mowing", 56
    QCOMPARE(dialog->GetDlgItemText(IDC_ENERGY), QStringLiteral("50"));
    QCOMPARE(dialog->GetDlgItemText(IDC_REPEATCOUNT), QStringLiteral("64 times."));
}

void CaloricExpenditureDlgTest::okWritesTheThreeValues()
{
    // The values open as 300, 10 and the last row. The weight is not touched afterwards, so the
    // 300 written shows that OK saves the corrected value, and two clicks take the duration from
    // 10 to 12.
    const auto dialog = OpenWith<CCaloricExpenditureDlg>(CalExp(400, 5, 900));
    ClickRow(Activities(*dialog), 79);
    ClickSpin(dialog->Item<CSpinButton>(IDC_SPINDURATION), true, 2);
    CloseWithOk(*dialog);
    QCOMPARE(m_settings.Int("CalExp", "Current Weight"), 300);
    QCOMPARE(m_settings.Int("CalExp", "Duration"), 12);
    QCOMPARE(m_settings.Int("CalExp", "Activity"), 79);
    // OK leaves the favourite alone; the button tested below is what writes it.
    QCOMPARE(m_settings.Int("CalExp", "Favorite Activity"), TestSettingsFile::kAbsent);
}

void CaloricExpenditureDlgTest::favoriteIsWrittenAtOnceAndOutlivesEsc()
{
    const auto dialog = OpenDialog<CCaloricExpenditureDlg>();
    ClickRow(Activities(*dialog), 101);
    ClickButton(*dialog, IDC_SETFAVORITE);
    QVERIFY(dialog->isVisible());
    QCOMPARE(m_settings.Int("CalExp", "Favorite Activity"), 101);
    // A second press must replace the stored favourite, so the value that has to outlive Esc is 5
    // and not 101.
    ClickRow(Activities(*dialog), 5);
    ClickButton(*dialog, IDC_SETFAVORITE);
    QCOMPARE(m_settings.Int("CalExp", "Favorite Activity"), 5);

    // Changes the weight to 201, so that a write on Esc would be noticed in the checks for absent
    // keys.
    ClickSpin(dialog->Item<CSpinButton>(IDC_SPINWEIGHT), true);
    CloseWithEsc(*dialog);
    QCOMPARE(m_settings.Int("CalExp", "Favorite Activity"), 5);
    QCOMPARE(m_settings.Int("CalExp", "Current Weight"), TestSettingsFile::kAbsent);
    QCOMPARE(m_settings.Int("CalExp", "Duration"), TestSettingsFile::kAbsent);
    QCOMPARE(m_settings.Int("CalExp", "Activity"), TestSettingsFile::kAbsent);
}

void CaloricExpenditureDlgTest::noSelectedRow()
{
    const auto dialog = OpenWith<CCaloricExpenditureDlg>("[CalExp]\nActivity=7\nFavorite Activity=3\n");
    // A Ctrl-click on the selected row deselects it. The energy then reads 0 and the count a
    // question mark, as there is nothing to divide by.
    ClickRow(Activities(*dialog), 7, Qt::ControlModifier);  // takes the selection away
    QVERIFY(Activities(*dialog)->selectedItems().isEmpty());
    QCOMPARE(dialog->GetDlgItemText(IDC_ENERGY), QStringLiteral("0"));
    QCOMPARE(dialog->GetDlgItemText(IDC_REPEATCOUNT), QStringLiteral("? times."));
    // Changing the weight recomputes without a row, which must keep the question mark and not
    // bring row 7 back.
    ClickSpin(dialog->Item<CSpinButton>(IDC_SPINWEIGHT), true);
    QCOMPARE(dialog->GetDlgItemText(IDC_REPEATCOUNT), QStringLiteral("? times."));

    ClickButton(*dialog, IDC_SETFAVORITE);  // no favourite, which is what -1 means
    // The favourite 3 from the file has to be replaced, so clearing it is a real write and not a
    // skipped one.
    QCOMPARE(m_settings.Int("CalExp", "Favorite Activity"), -1);
    CloseWithOk(*dialog);
    QCOMPARE(m_settings.Int("CalExp", "Current Weight"), 201);
    QCOMPARE(m_settings.Int("CalExp", "Activity"), 7);  // -1 would reopen on the last row
}

QTEST_MAIN(CaloricExpenditureDlgTest)
#include "caloric_expenditure_dlg_test.moc"
