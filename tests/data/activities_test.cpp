// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/activities.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Checks the energy an activity spends and the text that says how many times it takes to spend a
// pound's worth or, in metric units, a kilogram's. Each case takes its factor from ActivityFactor,
// passes it to ExpendedEnergy and hands the result on to RepeatCountText. The remaining tests
// cover the metric count, a count without energy, and both ends of the activity table.
struct ExpenditureCase {
    const char* what;
    // The test narrows pounds and minutes to 16 bits, so a case must keep them within 0 to 65535.
    int pounds, minutes, row;
    std::int32_t energy;
    const char* repeat;
};

class Expenditure : public testing::TestWithParam<ExpenditureCase> {};

TEST_P(Expenditure, EnergyAndRepeatCount)
{
    const ExpenditureCase& c = GetParam();
    const std::int32_t energy = ExpendedEnergy(static_cast<std::uint16_t>(c.pounds),
                                               static_cast<std::uint16_t>(c.minutes), ActivityFactor(c.row));
    EXPECT_EQ(energy, c.energy) << c.what;
    EXPECT_EQ(RepeatCountText(energy, BodyUnits::us), c.repeat) << c.what;
}

// The expected counts are 3200 divided by the energy: 3200 / 548 = 5.84 shows as 5.8, and 3200 / 7
// = 457.1 as 457.
INSTANTIATE_TEST_SUITE_P(
    Cases, Expenditure,
    testing::Values(ExpenditureCase{"aerobic dance", 200, 45, 0, 548, "5.8 times."},
                    ExpenditureCase{"running, 6 min mile", 150, 30, 79, 515, "6.2 times."},
                    ExpenditureCase{"bowling", 180, 60, 9, 392, "8.2 times."},
                    ExpenditureCase{"smallest energy: lying still", 100, 10, 63, 7, "457 times."},
                    ExpenditureCase{"largest energy needs 32 bits", 300, 180, 3, 7265, "0.4 times."},
                    ExpenditureCase{"9.96 rounds to 10.0, shows 9", 200, 59, 12, 321, "9 times."},
                    // Far beyond the dialog's ranges the product wraps as it
                    // always did, and a negative energy has no count.
                    ExpenditureCase{"the product wraps at 32 bits", 65535, 65535, 3, -17635, "? times."}));

TEST(Activities, NoEnergyHasNoRepeatCount)
{
    EXPECT_EQ(RepeatCountText(0, BodyUnits::us), "? times.");
    EXPECT_EQ(RepeatCountText(0, BodyUnits::metric), "? times.");
}

// A kilogram is 3200 / 0.45359237 = 7054.8 kcal.
TEST(Activities, RepeatCountInKilograms)
{
    // 7054.8 / 548 = 12.87 shows as 12: from ten up the fraction is cut off, not rounded.
    EXPECT_EQ(RepeatCountText(548, BodyUnits::metric), "12 times.");
    EXPECT_EQ(RepeatCountText(7265, BodyUnits::metric), "1.0 times.");
    EXPECT_EQ(RepeatCountText(7055, BodyUnits::metric), "1.0 times.");
    EXPECT_EQ(RepeatCountText(1000, BodyUnits::metric), "7.1 times.");
}

TEST(Activities, EveryRowHasANameAndSpendsEnergy)
{
    EXPECT_EQ(ActivityName(0), "Aerobic dance, intense");
    EXPECT_EQ(ActivityName(kActivityCount - 1), "Writing, sitting");
    for (int row = 0; row < kActivityCount; ++row) {
        EXPECT_FALSE(ActivityName(row).empty()) << row;
        EXPECT_GT(ActivityFactor(row), 0) << row;
    }
}

TEST(Activities, RowsOutsideTheTableAreRejected)
{
    EXPECT_EQ(ActivityName(-1), "");
    EXPECT_EQ(ActivityName(kActivityCount), "");
    // An unknown row has an empty name but no factor at all, so a caller of ActivityFactor needs a
    // valid row or must catch the exception. Rows count from 0, which makes kActivityCount the
    // first invalid one.
    EXPECT_THROW(ActivityFactor(-1), std::out_of_range);
    EXPECT_THROW(ActivityFactor(kActivityCount), std::out_of_range);
}

}  // namespace
