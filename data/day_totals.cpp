// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/day_totals.h"

// Applies each edit to both the meal's totals and the day's, so the two stay in step; meal must be
// 0 to 5.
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
