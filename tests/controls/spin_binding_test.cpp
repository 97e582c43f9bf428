// SPDX-License-Identifier: GPL-3.0-or-later
// A spin bound to a number moves it by its step, within the dialog's bounds.
#include <QtTest>

#include <cstdint>

#include "controls/spin_binding.h"
#include "controls/spin_button.h"

// Each row binds a fresh spin to a 16-bit number, raises the spin's signals directly, and compares
// what the callback saw.
class SpinBindingTest : public QObject {
    Q_OBJECT
private slots:
    void pressesStepThenStayWithinBounds_data();
    void pressesStepThenStayWithinBounds();
};

void SpinBindingTest::pressesStepThenStayWithinBounds_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QList<int>>("seen");  // the value changed() finds after each press
    QTest::newRow("one up") << 30 << 0 << 99 << 1 << true << QList<int>{31};
    QTest::newRow("one down") << 30 << 0 << 99 << 1 << false << QList<int>{29};
    // The second and third presses change nothing, yet the callback must still run for each.
    QTest::newRow("up stops at high, every press reported") << 98 << 0 << 99 << 1 << true << QList<int>{99, 99, 99};
    QTest::newRow("down stops at low") << 1 << 0 << 99 << 1 << false << QList<int>{0, 0};
    QTest::newRow("steps of 5") << 225 << 50 << 400 << 5 << true << QList<int>{230, 235};
    // 52 - 5 = 47 lies below the low bound, so the value stops at 50.
    QTest::newRow("off the grid, down reaches low") << 52 << 50 << 400 << 5 << false << QList<int>{50, 50};
    // 52 + 5 = 57: the value is not rounded to a multiple of the step.
    QTest::newRow("off the grid, up keeps the offset") << 52 << 50 << 400 << 5 << true << QList<int>{57};
    // 398 + 5 = 403 is cut to 400, so the last step may be shorter than the others.
    QTest::newRow("a step past high ends at high") << 398 << 50 << 400 << 5 << true << QList<int>{400, 400};
}

void SpinBindingTest::pressesStepThenStayWithinBounds()
{
    QFETCH(int, start);
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(int, step);
    QFETCH(bool, up);
    QFETCH(QList<int>, seen);
    CSpinButton spin;
    // Unsigned, so a plain 0 - 1 stored here would wrap to 65535; the rows that stop at a low of 0
    // would show that.
    auto value = static_cast<std::uint16_t>(start);
    QList<int> reported;
    BindSpinToValue(spin, value, low, high, [&] { reported << value; }, step);
    // The length of the expected list is also the number of presses. Comparing whole lists catches
    // missing and extra callbacks alike.
    for (qsizetype i = 0; i < seen.size(); ++i) {
        if (up)
            emit spin.SpinUp();
        else
            emit spin.SpinDown();
    }
    QCOMPARE(reported, seen);
}

QTEST_MAIN(SpinBindingTest)
#include "spin_binding_test.moc"
