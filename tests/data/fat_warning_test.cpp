// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/fat_warning.h"

#include <gtest/gtest.h>

namespace {

struct FatCase {
    const char* what;
    CNutrients food;  // weight, energy, protein, carbohydrate, fat
    int level;
    bool screenAlert;  // the day view's picture
    bool printMark;    // the printed "*"
};

class FatWarningRules : public testing::TestWithParam<FatCase> {};

TEST_P(FatWarningRules, ScreenFromTheLevelOnPrintAboveIt)
{
    const FatCase& c = GetParam();
    const auto level = static_cast<std::int16_t>(c.level);
    EXPECT_EQ(ShowsFatAlert(c.food, level), c.screenAlert) << c.what;
    EXPECT_EQ(PrintsFatMark(c.food, level), c.printMark) << c.what;
}

const CNutrients kNoFat(100, 100, 5, 20, 0);
const CNutrients kOnlyFat(10, 90, 0, 0, 10);

// The rows where the two columns differ are the food exactly at the level.
INSTANTIATE_TEST_SUITE_P(
    Cases, FatWarningRules,
    testing::Values(FatCase{"no fat, level 30", kNoFat, 30, false, false},
                    FatCase{"no fat, level 1", kNoFat, 1, false, false},
                    FatCase{"no fat, level 0", kNoFat, 0, true, false},
                    FatCase{"only fat, level 30", kOnlyFat, 30, true, true},
                    FatCase{"only fat, level 99", kOnlyFat, 99, true, true},
                    FatCase{"only fat, level 100", kOnlyFat, 100, true, false},
                    FatCase{"only fat, level 101", kOnlyFat, 101, false, false},
                    FatCase{"4 g in 100 kcal is 36 %", {30, 100, 2, 10, 4}, 30, true, true},
                    FatCase{"3 g in 100 kcal is 27 %", {30, 100, 2, 10, 3}, 30, false, false},
                    FatCase{"exactly the level", {30, 90, 2, 10, 3}, 30, true, false},
                    FatCase{"one under the level", {30, 90, 2, 10, 3}, 29, true, true},
                    FatCase{"fat without energy counts 99", {10, 0, 1, 0, 1}, 99, true, false},
                    FatCase{"fat without energy, level 98", {10, 0, 1, 0, 1}, 98, true, true},
                    // The stored level is signed: a hand-written negative level marks every food.
                    FatCase{"negative level", kNoFat, -1, true, true}));

}  // namespace
