// SPDX-License-Identifier: GPL-3.0-or-later
// The six meals of a day, as a day file holds them, and their totals. The
// day edits itself: every change of its foods goes through one call here,
// which keeps the totals in step, so whoever shows, prints or sums a day
// reads the same figures.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "data/day_totals.h"
#include "data/meal.h"
#include "data/nutrients.h"

// Breakfast, morning snack, lunch, afternoon snack, dinner, evening snack.
std::string MealName(int meal);

class CDay {
public:
    const CMeal& operator[](int meal) const { return m_meals[static_cast<std::size_t>(meal)]; }

    // The edits. Whoever adds foods asks DayHasRoomFor (data/day_file.h)
    // first: a day file holds only so many.
    void Add(int meal, const CFood& food);
    // Copies of foods, the first at index at of meal.
    void Insert(int meal, std::size_t at, const CMeal& foods);
    void SetAmount(int meal, std::size_t index, std::uint16_t amount);
    void Remove(int meal, std::size_t index);
    void ClearMeal(int meal);
    void DeleteContents();

    // Each meal's foods totalled, each food's values truncated before they
    // are added. Totalled when first asked for, so a day that is only read
    // and written never looks its foods up.
    const CDayTotals& Totals() const;
    // The personal foods were read again: their values may differ, so the
    // totals are made anew when next asked for.
    void Retotal() { m_totals.reset(); }
    std::size_t FoodCount() const;

    // Each meal in turn, breakfast first.
    void Serialize(CArchive& archive);
    void Store(CArchive& archive) const;

private:
    CMeal& Meal(int meal) { return m_meals[static_cast<std::size_t>(meal)]; }

    std::array<CMeal, kMealCount> m_meals;
    mutable std::optional<CDayTotals> m_totals;
};
