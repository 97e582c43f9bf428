// SPDX-License-Identifier: GPL-3.0-or-later
// The totals of a day: each meal's and the whole day's, changed food by food
// as the day is edited, so no edit has to total the day again.
#pragma once

#include <array>

#include "data/nutrients.h"

inline constexpr int kMealCount = 6;

class CDayTotals {
public:
    using Meals = std::array<CNutrients, kMealCount>;

    // Values of a food (or of several) that went into or out of meal.
    void Add(int meal, const CNutrients& values);
    void Remove(int meal, const CNutrients& values);
    // A food of meal whose values were before and are after.
    void Change(int meal, const CNutrients& before, const CNutrients& after);

    const CNutrients& Meal(int meal) const { return m_meals[static_cast<std::size_t>(meal)]; }
    const Meals& AllMeals() const { return m_meals; }
    const CNutrients& Day() const { return m_day; }

private:
    Meals m_meals;
    CNutrients m_day;
};
