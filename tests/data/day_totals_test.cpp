// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/day.h"
#include "data/day_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// The totals a day keeps must always be what totalling its foods afresh gives.
void ExpectTotalledAfresh(const CDay& day)
{
    CNutrients sum;
    for (int meal = 0; meal < kMealCount; ++meal) {
        EXPECT_EQ(day.Totals().Meal(meal), day[meal].GetTotals()) << "meal " << meal;
        sum += day[meal].GetTotals();
    }
    EXPECT_EQ(day.Totals().Day(), sum);
}

CDay ExampleDay()
{
    CDay day;
    day.Add(0, CFood(0, 150));  // 150 g of human milk: each value truncated
    day.Add(0, CFood(27, 204));
    day.Add(2, CFood(95, 0));   // one serving
    day.Add(5, CFood(24, 10));
    return day;
}

struct Edit {
    const char* name;
    std::function<void(CDay&)> apply;
};

const std::vector<Edit> kEdits = {
    {"add a food to an empty meal", [](CDay& day) { day.Add(4, CFood(53, 0)); }},
    {"add one serving by weight", [](CDay& day) { day.Add(4, CFood::Serving(53)); }},
    {"remove the first food of a meal", [](CDay& day) { day.Remove(0, 0); }},
    {"change a food's amount", [](CDay& day) { day.SetAmount(0, 1, 33); }},
    {"clear a meal", [](CDay& day) { day.ClearMeal(2); }},
    {"paste a meal's foods into another", [](CDay& day) { day.Insert(5, 1, day[0]); }},
    {"paste a meal into itself", [](CDay& day) { day.Insert(0, 0, day[0]); }},
    {"replace a meal's foods with others",
     [](CDay& day) {
         day.ClearMeal(5);
         day.Add(5, CFood(310, 0));
     }},
};

}  // namespace

TEST(DayTotals, TotalTheDayItStartsFrom)
{
    EXPECT_EQ(CDay{}.Totals().Day(), CNutrients());
    ExpectTotalledAfresh(ExampleDay());
}

// Each edit, made before and after the totals were first asked for.
TEST(DayTotals, FollowEveryEditOfTheDay)
{
    for (const Edit& edit : kEdits)
        for (const bool totalledFirst : {true, false}) {
            SCOPED_TRACE(std::string(edit.name) + (totalledFirst ? ", totalled first" : ""));
            CDay day = ExampleDay();
            if (totalledFirst)
                day.Totals();
            edit.apply(day);
            ExpectTotalledAfresh(day);
        }
}

TEST(DayTotals, EditsChangeTheMealsAsAsked)
{
    CDay day = ExampleDay();
    day.SetAmount(0, 1, 33);
    EXPECT_EQ(day[0][1].GetNumber(), 27);
    EXPECT_EQ(day[0][1].GetAmount(), 33);

    // Pasted after the first food, in their order; a meal pasted into
    // itself doubles once.
    day.Insert(0, 1, day[0]);
    ASSERT_EQ(day[0].GetSize(), 4u);
    EXPECT_EQ(day[0][1].GetNumber(), 0);
    EXPECT_EQ(day[0][2].GetNumber(), 27);
    EXPECT_EQ(day[0][3].GetNumber(), 27);

    day.Remove(0, 0);
    EXPECT_EQ(day[0][0].GetNumber(), 0);
    day.ClearMeal(0);
    EXPECT_TRUE(day[0].IsEmpty());
    EXPECT_EQ(day.FoodCount(), 2u);

    // One serving weighs what the food's serving weighs.
    EXPECT_EQ(CFood::Serving(95).GetAmount(), CFood::GetValues(95, 0)[kWeight]);
}

// Values truncated food by food come off exactly as they went on: a day
// emptied food by food totals nothing, whatever the order.
TEST(DayTotals, EmptiedFoodByFoodTotalsNothing)
{
    CDay day = ExampleDay();
    day.Totals();
    for (int meal = kMealCount - 1; meal >= 0; --meal)
        while (!day[meal].IsEmpty())
            day.Remove(meal, 0);
    EXPECT_EQ(day.Totals().Day(), CNutrients());
    EXPECT_EQ(day.Totals().AllMeals(), CDayTotals::Meals{});

    // A day read anew, or emptied, is totalled anew.
    CDay other = ExampleDay();
    other.Totals();
    other.DeleteContents();
    EXPECT_EQ(other.Totals().Day(), CNutrients());
    CDay read = ExampleDay();
    read.Totals();
    ReadDayFileBytes(DayFileBytes(other), read);
    EXPECT_EQ(read.Totals().Day(), CNutrients());
}
