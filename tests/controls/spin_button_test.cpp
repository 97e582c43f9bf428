// SPDX-License-Identifier: GPL-3.0-or-later
// The spin button raises its events on clicks, while held, and on keys.
#include <QSignalSpy>
#include <QtTest>

#include "controls/spin_button.h"

class SpinButtonTest : public QObject {
    Q_OBJECT
private slots:
    void clickRaisesTheEventOfItsHalf_data();
    void clickRaisesTheEventOfItsHalf();
    void holdingRepeatsAfterTheDelay();
    void aClickIsOneStep_data();
    void aClickIsOneStep();
    void keysStep();
    void propertiesByName();
};

// The test makes the button 40 x 30, so the halves meet at y = 15 when vertical and at x = 20 when
// horizontal. Each point lies well to one side of that line.
void SpinButtonTest::clickRaisesTheEventOfItsHalf_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("up");
    QTest::newRow("vertical, top half") << 0 << QPoint(20, 5) << true;
    QTest::newRow("vertical, bottom half") << 0 << QPoint(20, 25) << false;
    QTest::newRow("horizontal, right half") << 1 << QPoint(35, 15) << true;
    QTest::newRow("horizontal, left half") << 1 << QPoint(5, 15) << false;
}

void SpinButtonTest::clickRaisesTheEventOfItsHalf()
{
    QFETCH(int, orientation);
    QFETCH(QPoint, point);
    QFETCH(bool, up);
    CSpinButton spin;
    spin.resize(40, 30);
    spin.SetProperty("SpinOrientation", orientation);
    QSignalSpy ups(&spin, &CSpinButton::SpinUp);
    QSignalSpy downs(&spin, &CSpinButton::SpinDown);
    QTest::mouseClick(&spin, Qt::LeftButton, {}, point);
    // Both signals are counted, so a click that raised the wrong event, or both, fails.
    QCOMPARE(ups.count(), up ? 1 : 0);
    QCOMPARE(downs.count(), up ? 0 : 1);
}

void SpinButtonTest::holdingRepeatsAfterTheDelay()
{
    CSpinButton spin;
    spin.resize(30, 30);
    spin.SetProperty("Delay", 50);
    QSignalSpy ups(&spin, &CSpinButton::SpinUp);
    QTest::mousePress(&spin, Qt::LeftButton, {}, QPoint(15, 5));
    // The first step comes with the press itself, before any timer has run.
    QCOMPARE(ups.count(), 1);
    // Three events mean the press and at least two repeats. Waiting for a minimum, with a generous
    // limit, keeps a slow machine from failing the test.
    QTRY_VERIFY_WITH_TIMEOUT(ups.count() >= 3, 2000);
    QTest::mouseRelease(&spin, Qt::LeftButton, {}, QPoint(15, 5));
    const int released = ups.count();
    // Four times the Delay of 50, long enough for a timer that was still running to add steps.
    QTest::qWait(200);
    QCOMPARE(ups.count(), released);
}

// Every "Delay" the dialogs set: an ordinary click, however fast the dialog's
// repeat, moves one step, and a second click one more.
void SpinButtonTest::aClickIsOneStep_data()
{
    QTest::addColumn<int>("delay");
    for (int delay : {50, 100, 150})
        QTest::addRow("Delay %d", delay) << delay;
}

void SpinButtonTest::aClickIsOneStep()
{
    QFETCH(int, delay);
    CSpinButton spin;
    spin.resize(30, 30);
    spin.SetProperty("Delay", delay);
    QSignalSpy ups(&spin, &CSpinButton::SpinUp);
    for (int click = 1; click <= 2; ++click) {
        QTest::mousePress(&spin, Qt::LeftButton, {}, QPoint(15, 5));
        // With Delay 50 this hold lasts three repeat intervals and must still give one step, so
        // the wait before the first repeat has to be longer than the Delay itself.
        QTest::qWait(150);
        QTest::mouseRelease(&spin, Qt::LeftButton, {}, QPoint(15, 5));
        QCOMPARE(ups.count(), click);
    }
    // Gives a repeat left over from the second click time to show up before the final count.
    QTest::qWait(2 * delay);
    QCOMPARE(ups.count(), 2);
}

// Right counts as up, like the right half of a horizontal button, although no orientation is set
// here.
void SpinButtonTest::keysStep()
{
    CSpinButton spin;
    QSignalSpy ups(&spin, &CSpinButton::SpinUp);
    QSignalSpy downs(&spin, &CSpinButton::SpinDown);
    QTest::keyClick(&spin, Qt::Key_Up);
    QTest::keyClick(&spin, Qt::Key_Right);
    QTest::keyClick(&spin, Qt::Key_Down);
    QCOMPARE(ups.count(), 2);
    QCOMPARE(downs.count(), 1);
}

void SpinButtonTest::propertiesByName()
{
    CSpinButton spin;
    spin.SetProperty("Delay", 150);
    // Red and blue are both 255, so the expected colour is the same whichever of them the low byte
    // holds.
    spin.SetProperty("ForeColor", 0x00FF00FF);
    spin.SetProperty("BorderThickness", 1);
    spin.SetProperty("TdThickness", 2);
    // An unknown name must be ignored without disturbing the values set before it.
    spin.SetProperty("NoSuchProperty", 7);
    QCOMPARE(spin.Delay(), 150);
    QCOMPARE(spin.ForeColour(), QColor(255, 0, 255));
    QCOMPARE(spin.BorderThickness(), 1);
    // TdThickness is the property name for what the getter calls the bevel.
    QCOMPARE(spin.BevelThickness(), 2);
}

QTEST_MAIN(SpinButtonTest)
#include "spin_button_test.moc"
