// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/meal.h"

#include "data/archive.h"

// Keeps a meal's foods in a vector, whose order is also the order in the archive. Totals are
// worked out afresh on each call from the food lookups, so no cached sum needs updating after an
// edit. Indices are not checked: inserting accepts the size itself as the end, removing needs an
// existing food.
void CMeal::InsertAt(std::size_t index, const CFood& food)
{
    m_foods.insert(m_foods.begin() + static_cast<std::ptrdiff_t>(index), food);
}

void CMeal::RemoveAt(std::size_t index)
{
    m_foods.erase(m_foods.begin() + static_cast<std::ptrdiff_t>(index));
}

CNutrients CMeal::GetTotals() const
{
    CNutrients totals;
    for (const CFood& food : m_foods)
        totals += CFood::GetValues(food.GetNumber(), food.GetAmount());
    return totals;
}

void CMeal::AppendCopies(const CMeal& source)
{
    // Fixed before anything is added; when source is this meal, a live size would grow with each
    // push and the loop would not end.
    const std::size_t count = source.m_foods.size();
    m_foods.reserve(m_foods.size() + count);
    for (std::size_t i = 0; i < count; ++i)
        m_foods.push_back(source.m_foods[i]);
}

void CMeal::Store(CArchive& archive) const
{
    archive << static_cast<std::uint16_t>(m_foods.size());
    for (const CFood& food : m_foods)
        archive.WriteObject(food);
}

void CMeal::Serialize(CArchive& archive)
{
    if (archive.IsStoring()) {
        Store(archive);
    } else {
        std::uint16_t count = 0;
        archive >> count;
        // Replaces the foods held before instead of adding to them.
        m_foods = archive.ReadObjects(count);
    }
}
