// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/day_totals.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

CNutrients ValuesOf(const CFood& food)
{
    return CFood::GetValues(food.GetNumber(), food.GetAmount());
}

// The running totals must always be what totalling the edited day afresh gives.
void ExpectTotalsOf(const CDay& day, const CDayTotals& totals)
{
    for (int meal = 0; meal < kMealCount; ++meal)
        EXPECT_EQ(totals.Meal(meal), day[meal].GetTotals()) << "meal " << meal;
    EXPECT_EQ(totals.Day(), day.GetTotals());
}

CDay ExampleDay()
{
    CDay day;
    day[0].Add(CFood(0, 150));  // 150 g of human milk: each value truncated
    day[0].Add(CFood(27, 204));
    day[2].Add(CFood(95, 0));   // one serving
    day[5].Add(CFood(24, 10));
    return day;
}

// An edit of the day and the same edit of its running totals.
struct Edit {
    const char* name;
    std::function<void(CDay&, CDayTotals&)> apply;
};

}  // namespace

TEST(DayTotals, TotalsTheDayItStartsFrom)
{
    ExpectTotalsOf(CDay{}, CDayTotals{});
    ExpectTotalsOf(ExampleDay(), CDayTotals(ExampleDay()));
}

TEST(DayTotals, FollowEveryEditOfTheDay)
{
    const std::vector<Edit> edits = {
        {"add a food to an empty meal",
         [](CDay& day, CDayTotals& totals) {
             day[4].Add(CFood(53, 0));
             totals.Add(4, ValuesOf(day[4][0]));
         }},
        {"remove the first food of a meal",
         [](CDay& day, CDayTotals& totals) {
             const CFood food = day[0][0];
             day[0].RemoveAt(0);
             totals.Remove(0, ValuesOf(food));
         }},
        {"change a food's amount",
         [](CDay& day, CDayTotals& totals) {
             const CNutrients before = ValuesOf(day[0][1]);
             day[0][1].Set(27, 33);
             totals.Change(0, before, ValuesOf(day[0][1]));
         }},
        {"clear a meal",
         [](CDay& day, CDayTotals& totals) {
             day[2].RemoveAll();
             totals.ReplaceMeal(2, CNutrients());
         }},
        {"paste a meal's foods into another",
         [](CDay& day, CDayTotals& totals) {
             const CMeal pasted = day[0];
             day[5].AppendCopies(pasted);
             totals.Add(5, pasted.GetTotals());
         }},
        {"replace a meal's foods with others",
         [](CDay& day, CDayTotals& totals) {
             day[5].RemoveAll();
             day[5].Add(CFood(310, 0));
             totals.ReplaceMeal(5, day[5].GetTotals());
         }},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        CDay day = ExampleDay();
        CDayTotals totals(day);
        edit.apply(day, totals);
        ExpectTotalsOf(day, totals);
    }
}

// Values truncated food by food come off exactly as they went on: a day
// emptied food by food totals nothing, whatever the order.
TEST(DayTotals, EmptiedFoodByFoodTotalsNothing)
{
    CDay day = ExampleDay();
    CDayTotals totals(day);
    for (int meal = kMealCount - 1; meal >= 0; --meal)
        while (!day[meal].IsEmpty()) {
            totals.Remove(meal, ValuesOf(day[meal][0]));
            day[meal].RemoveAt(0);
        }
    EXPECT_EQ(totals.Day(), CNutrients());
    EXPECT_EQ(totals.AllMeals(), CDayTotals::Meals{});
}
