// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/day.h"

#include "res/strings/string_ids.h"
#include "res/strings/string_table.h"

namespace {

// Edits a day's meals and keeps the cached totals in step with them. While m_totals is unset an
// edit touches the foods alone, and Totals later sums them all; once it is set, each edit adds or
// takes away just the values it changed, worked out here from a food's number and amount.
CNutrients ValuesOf(const CFood& food)
{
    return CFood::GetValues(food.GetNumber(), food.GetAmount());
}

}  // namespace

std::string MealName(int meal)
{
    return LoadString(figurel::strings::kFirstMealName + static_cast<unsigned>(meal));
}

void CDay::Add(int meal, const CFood& food)
{
    Meal(meal).Add(food);
    if (m_totals)
        m_totals->Add(meal, ValuesOf(food));
}

void CDay::Insert(int meal, std::size_t at, const CMeal& foods)
{
    // Copied first: foods may be this very meal.
    const CMeal copies = foods;
    CMeal& into = Meal(meal);
    // Each copy goes one place further on, which keeps their order: two foods inserted at 3 land
    // at 3 and 4.
    for (std::size_t i = 0; i < copies.GetSize(); ++i)
        into.InsertAt(at + i, copies[i]);
    if (m_totals)
        m_totals->Add(meal, copies.GetTotals());
}

void CDay::SetAmount(int meal, std::size_t index, std::uint16_t amount)
{
    CFood& food = Meal(meal)[index];
    // Taken before Set overwrites the amount, since Change needs the old values as well as the
    // new.
    const CNutrients before = ValuesOf(food);
    food.Set(food.GetNumber(), amount);
    if (m_totals)
        m_totals->Change(meal, before, ValuesOf(food));
}

void CDay::Remove(int meal, std::size_t index)
{
    CMeal& from = Meal(meal);
    // The values must be read while the food is still in the meal; after RemoveAt the index names
    // another food or none.
    if (m_totals)
        m_totals->Remove(meal, ValuesOf(from[index]));
    from.RemoveAt(index);
}

void CDay::ClearMeal(int meal)
{
    if (m_totals) {
        const CNutrients before = m_totals->Meal(meal);  // a copy: Remove changes it
        m_totals->Remove(meal, before);
    }
    Meal(meal).RemoveAll();
}

void CDay::DeleteContents()
{
    for (CMeal& meal : m_meals)
        meal.RemoveAll();
    m_totals.reset();
}

const CDayTotals& CDay::Totals() const
{
    if (!m_totals) {
        CDayTotals totals;
        for (int meal = 0; meal < kMealCount; ++meal)
            totals.Add(meal, m_meals[static_cast<std::size_t>(meal)].GetTotals());
        m_totals = totals;
    }
    return *m_totals;
}

std::size_t CDay::FoodCount() const
{
    std::size_t count = 0;
    for (const CMeal& meal : m_meals)
        count += meal.GetSize();
    return count;
}

void CDay::Serialize(CArchive& archive)
{
    if (archive.IsStoring()) {
        Store(archive);
        return;
    }
    // Dropped before the first meal is read, so that a read that throws half-way cannot leave the
    // old totals beside new foods.
    m_totals.reset();
    for (CMeal& meal : m_meals)
        meal.Serialize(archive);
}

void CDay::Store(CArchive& archive) const
{
    for (const CMeal& meal : m_meals)
        meal.Store(archive);
}
