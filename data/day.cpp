// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/day.h"

#include "res/strings/string_ids.h"
#include "res/strings/string_table.h"

std::string MealName(int meal)
{
    return LoadString(figurel::strings::kFirstMealName + static_cast<unsigned>(meal));
}

void CDay::Serialize(CArchive& archive)
{
    for (CMeal& meal : m_meals)
        meal.Serialize(archive);
}

void CDay::Store(CArchive& archive) const
{
    for (const CMeal& meal : m_meals)
        meal.Store(archive);
}

CNutrients CDay::GetTotals() const
{
    CNutrients totals;
    for (const CMeal& meal : m_meals)
        totals += meal.GetTotals();
    return totals;
}

std::size_t CDay::FoodCount() const
{
    std::size_t count = 0;
    for (const CMeal& meal : m_meals)
        count += meal.GetSize();
    return count;
}

void CDay::DeleteContents()
{
    for (CMeal& meal : m_meals)
        meal.RemoveAll();
}
