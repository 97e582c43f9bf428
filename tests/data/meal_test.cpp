// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/day.h"
#include "data/meal.h"

#include <gtest/gtest.h>

namespace {

// Checks that meals and days keep their foods in order and add up their nutrients. MealOf builds a
// meal from a list by adding food after food; totals are then compared with sums of the foods' own
// truncated values.
CMeal MealOf(std::initializer_list<CFood> foods)
{
    CMeal meal;
    for (const CFood& food : foods)
        meal.Add(food);
    return meal;
}

TEST(Meal, TotalsAddTruncatedValues)
{
    EXPECT_EQ(CMeal{}.GetTotals(), CNutrients{});
    // 150 g of food 0 is 105 kcal, 1 g protein: not 1.5 × the 100 g values.
    const CMeal meal = MealOf({CFood(0, 100), CFood(0, 150), CFood(0, 0)});
    // The foods weigh 100 g, 150 g and, for amount 0, the 246 g serving: 100 + 150 + 246 = 496.
    // Their energies 70 + 105 + 172 make 347.
    EXPECT_EQ(meal.GetTotals(), (CNutrients{496, 347, 4, 34, 19}));

    // Taking one food's values away restores the rest exactly.
    CNutrients totals = meal.GetTotals();
    totals -= CFood::GetValues(0, 150);
    EXPECT_EQ(totals, MealOf({CFood(0, 100), CFood(0, 0)}).GetTotals());
}

TEST(Meal, AppendCopiesOntoItselfDoublesOnce)
{
    CMeal meal = MealOf({CFood(1, 10), CFood(2, 20)});
    // Source and target are the same meal, so copying must stop at the size it had before the
    // call: 2 foods become 4.
    meal.AppendCopies(meal);
    ASSERT_EQ(meal.GetSize(), 4u);
    EXPECT_EQ(meal[2].GetNumber(), 1);
    EXPECT_EQ(meal[3].GetAmount(), 20);

    CMeal other = MealOf({CFood(5, 0)});
    other.AppendCopies(meal);
    ASSERT_EQ(other.GetSize(), 5u);
    EXPECT_EQ(other[1].GetNumber(), 1);
    EXPECT_EQ(meal.GetSize(), 4u);
}

TEST(Meal, InsertAndRemoveKeepOrder)
{
    CMeal meal = MealOf({CFood(1, 1), CFood(3, 3)});
    meal.InsertAt(1, CFood(2, 2));
    meal.RemoveAt(0);
    ASSERT_EQ(meal.GetSize(), 2u);
    EXPECT_EQ(meal[0].GetNumber(), 2);
    EXPECT_EQ(meal[1].GetNumber(), 3);
}

TEST(Day, TotalsAndMealNames)
{
    CDay day;
    day.Add(0, CFood(0, 100));
    day.Add(5, CFood(688, 150));
    // 150 g of food 688 add 394 kcal to the 70 kcal of food 0.
    EXPECT_EQ(day.Totals().Day(), (CNutrients{250, 464, 1, 7, 4}));
    EXPECT_EQ(day.FoodCount(), 2u);
    const char* names[] = {"BREAKFAST", "SNACK - Morning", "LUNCH", "SNACK - Afternoon", "DINNER", "SNACK - Evening"};
    for (int meal = 0; meal < kMealCount; ++meal)
        EXPECT_EQ(MealName(meal), names[meal]);
    day.DeleteContents();
    EXPECT_EQ(day.FoodCount(), 0u);
}

}  // namespace
