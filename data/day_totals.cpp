// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/day_totals.h"

CDayTotals::CDayTotals(const CDay& day)
{
    for (int meal = 0; meal < kMealCount; ++meal)
        Add(meal, day[meal].GetTotals());
}

void CDayTotals::Add(int meal, const CNutrients& values)
{
    m_meals[static_cast<std::size_t>(meal)] += values;
    m_day += values;
}

void CDayTotals::Remove(int meal, const CNutrients& values)
{
    m_meals[static_cast<std::size_t>(meal)] -= values;
    m_day -= values;
}

void CDayTotals::Change(int meal, const CNutrients& before, const CNutrients& after)
{
    Remove(meal, before);
    Add(meal, after);
}

void CDayTotals::ReplaceMeal(int meal, const CNutrients& contents)
{
    const CNutrients before = Meal(meal);  // a copy: Remove changes the meal's totals
    Change(meal, before, contents);
}
