// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/desirable_weight.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Checks the recommended weight in pounds for a height in inches, a sex and a frame, and the word
// for each frame. One parameterised test serves both the values between the table's ends and the
// ends themselves; plain tests cover input outside the table.
struct WeightCase {
    int height;
    Sex sex;
    int frame;
    int pounds;
};

class RecommendedWeightTable : public testing::TestWithParam<WeightCase> {};

TEST_P(RecommendedWeightTable, GrowsLinearlyBetweenTheTableEnds)
{
    const WeightCase& c = GetParam();
    EXPECT_EQ(RecommendedWeight(c.height, c.sex, c.frame), c.pounds)
        << c.height << " in, " << (c.sex == Sex::male ? "male" : "female") << ", frame " << c.frame;
}

// Fractions are dropped: a man of 67 in with frame 1 lies ten of the 18 steps from 118 to 166, so
// 118 + 10 * 48 / 18 = 144.67 gives 144.
INSTANTIATE_TEST_SUITE_P(
    Examples, RecommendedWeightTable,
    testing::Values(WeightCase{66, Sex::male, 1, 142}, WeightCase{63, Sex::female, 0, 115},
                    WeightCase{60, Sex::male, 2, 133}, WeightCase{75, Sex::female, 2, 167},
                    WeightCase{67, Sex::male, 1, 144}, WeightCase{66, Sex::female, 1, 131}));

// The table's two rows, at the shortest and the tallest height.
INSTANTIATE_TEST_SUITE_P(
    TableEnds, RecommendedWeightTable,
    testing::Values(WeightCase{57, Sex::male, 0, 115}, WeightCase{75, Sex::male, 0, 157},
                    WeightCase{57, Sex::male, 1, 118}, WeightCase{75, Sex::male, 1, 166},
                    WeightCase{57, Sex::male, 2, 125}, WeightCase{75, Sex::male, 2, 176},
                    WeightCase{57, Sex::female, 0, 99}, WeightCase{75, Sex::female, 0, 147},
                    WeightCase{57, Sex::female, 1, 106}, WeightCase{75, Sex::female, 1, 157},
                    WeightCase{57, Sex::female, 2, 115}, WeightCase{75, Sex::female, 2, 167}));

TEST(RecommendedWeight, OutsideTheTableIsRejected)
{
    // Each pair breaks one bound by a single step, with the other value valid, so either check
    // missing would show.
    for (const auto& [height, frame] : {std::pair{56, 1}, std::pair{76, 1}, std::pair{66, -1}, std::pair{66, 3}})
        EXPECT_THROW(RecommendedWeight(height, Sex::male, frame), std::out_of_range) << height << " in, frame " << frame;
}

TEST(RecommendedWeight, FrameWords)
{
    EXPECT_EQ(FrameWord(0), "small");
    EXPECT_EQ(FrameWord(1), "medium");
    EXPECT_EQ(FrameWord(2), "large");
    // Unlike the weight, the word for a frame out of range is empty and nothing is thrown;
    // kFrameCount is the first value past the end.
    EXPECT_EQ(FrameWord(-1), "");
    EXPECT_EQ(FrameWord(kFrameCount), "");
}

}  // namespace
