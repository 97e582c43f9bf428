// SPDX-License-Identifier: GPL-3.0-or-later
// The six meals of a day, as a day file holds them.
#pragma once

#include <array>
#include <string>

#include "data/meal.h"
#include "data/nutrients.h"

inline constexpr int kMealCount = 6;

// Breakfast, morning snack, lunch, afternoon snack, dinner, evening snack.
std::string MealName(int meal);

class CDay {
public:
    CMeal& operator[](int meal) { return m_meals[static_cast<std::size_t>(meal)]; }
    const CMeal& operator[](int meal) const { return m_meals[static_cast<std::size_t>(meal)]; }

    // Each meal in turn, breakfast first.
    void Serialize(CArchive& archive);
    void Store(CArchive& archive) const;
    CNutrients GetTotals() const;
    std::size_t FoodCount() const;
    void DeleteContents();

private:
    std::array<CMeal, kMealCount> m_meals;
};
