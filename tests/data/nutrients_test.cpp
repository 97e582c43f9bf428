// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/nutrients.h"

#include <gtest/gtest.h>

namespace {

// Checks the arithmetic on the five nutrient values, the split of energy into percentages and the
// daily reference intake. The percentages and the intake run from tables of cases, one test per
// row, while adding, subtracting, filling and dividing are tried directly, including at the limits
// of 32 bits.
struct PercentCase {
    const char* what;
    CNutrients values;  // weight, energy, protein, carbohydrate, fat
    int fat, protein, carbohydrate;
};

class NutrientsPercent : public testing::TestWithParam<PercentCase> {};

TEST_P(NutrientsPercent, SharesOfEnergyAddUpToAHundred)
{
    const PercentCase& c = GetParam();
    EXPECT_EQ(c.values.PercentFromFat(), c.fat) << c.what;
    EXPECT_EQ(c.values.PercentFromProtein(), c.protein) << c.what;
    EXPECT_EQ(c.values.PercentFromCarbohydrate(), c.carbohydrate) << c.what;
}

// In "mixed", 10 g of fat at 9 kcal make 90 of 200 kcal, or 45%. The other 55% is shared by
// weight: protein gets 55 * 10 / 40 = 13.75, cut to 13, and carbohydrate the remaining 42. As
// carbohydrate takes what is left, an empty meal shows 100 there. Fat worth more than the stated
// energy stops at 99.
INSTANTIATE_TEST_SUITE_P(
    Cases, NutrientsPercent,
    testing::Values(PercentCase{"empty meal", {}, 0, 0, 100},
                    PercentCase{"fat only", {0, 90, 0, 0, 10}, 100, 0, 0},
                    PercentCase{"fat and protein, no energy", {0, 0, 5, 0, 10}, 99, 1, 0},
                    PercentCase{"mixed", {0, 200, 10, 30, 10}, 45, 13, 42},
                    PercentCase{"fat above energy", {0, 100, 5, 5, 20}, 99, 0, 1},
                    PercentCase{"no fat, protein only", {0, 40, 10, 0, 0}, 0, 100, 0},
                    // Days of absurd weights must not overflow the products.
                    PercentCase{"huge fat", {0, 1000, 10, 10, 2424799}, 99, 0, 1},
                    PercentCase{"huge protein", {0, 2000000000, 2000000000, 2000000000, 1}, 0, 50, 50}));

TEST(Nutrients, ArithmeticIsValueByValue)
{
    CNutrients a{1, 2, 3, 4, 5};
    const CNutrients b{10, 20, 30, 40, 50};
    a += b;
    EXPECT_EQ(a, (CNutrients{11, 22, 33, 44, 55}));
    a -= b;
    EXPECT_EQ(a, (CNutrients{1, 2, 3, 4, 5}));

    CNutrients filled;
    filled.Fill(-1);
    EXPECT_EQ(filled, (CNutrients{-1, -1, -1, -1, -1}));

    // Division cuts towards zero, so -7 gives -3 and not -4.
    EXPECT_EQ((CNutrients{7, -7, 100, 65535, 3}).DividedBy(2), (CNutrients{3, -3, 50, 32767, 1}));

    // Sums wrap like 32-bit registers instead of overflowing.
    CNutrients big{2147483647, 0, 0, 0, 0};
    // 2147483647 + 1 becomes -2147483648, and taking the 1 away again restores the old value.
    big += CNutrients{1, 0, 0, 0, 0};
    EXPECT_EQ(big[kWeight], -2147483647 - 1);
    big -= CNutrients{1, 0, 0, 0, 0};
    EXPECT_EQ(big[kWeight], 2147483647);
}

// Age is in years and weight in pounds.
struct IntakeCase {
    int age, weight, activity;
    CNutrients expected;
};

class ReferenceIntakeFormula : public testing::TestWithParam<IntakeCase> {};

TEST_P(ReferenceIntakeFormula, MatchesTheKnownFigures)
{
    const IntakeCase& c = GetParam();
    EXPECT_EQ(ComputeReferenceIntake(c.age, c.weight, c.activity), c.expected)
        << c.age << " years, " << c.weight << " lb, level " << c.activity;
}

// Carbohydrate supplies half of the energy at 4 kcal per gram and fat 30% at 9 kcal, both cut to
// whole grams: 2010 kcal gives 251 and 67.
INSTANTIATE_TEST_SUITE_P(Cases, ReferenceIntakeFormula,
                         testing::Values(IntakeCase{40, 180, 1, {1, 2010, 65, 251, 67}},
                                         // extended precision keeps this a hair below 2650
                                         IntakeCase{40, 180, 5, {1, 2649, 65, 331, 88}},
                                         IntakeCase{20, 150, 5, {1, 2383, 54, 297, 79}},
                                         IntakeCase{20, 150, 1, {1, 1850, 54, 231, 61}}));

}  // namespace
