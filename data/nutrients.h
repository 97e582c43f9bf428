// SPDX-License-Identifier: GPL-3.0-or-later
// The nutrient values of a food, a meal or a day, and the arithmetic on them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "res/foods/food_rows.h"

// Nutrient indices, in the order of a food table row.
enum NutrientIndex : int {
    kWeight = 0,
    kEnergy = 1,
    kProtein = 2,
    kCarbohydrate = 3,
    kFat = 4,
};
// Kilocalories that one pound of body weight stands for: gained when eaten
// beyond the need, lost when spent.
inline constexpr int kCaloriesPerPound = 3200;
inline constexpr int kNutrientCount = static_cast<int>(figurel::res::kFoodRowWords);
static_assert(kFat == kNutrientCount - 1, "one index for each word of a food table row");

class CNutrients {
public:
    CNutrients() = default;
    CNutrients(std::int32_t weight, std::int32_t energy, std::int32_t protein,
               std::int32_t carbohydrate, std::int32_t fat)
        : m_values{weight, energy, protein, carbohydrate, fat} {}

    std::int32_t& operator[](int index) { return m_values[static_cast<std::size_t>(index)]; }
    std::int32_t operator[](int index) const { return m_values[static_cast<std::size_t>(index)]; }

    CNutrients& operator+=(const CNutrients& other);
    CNutrients& operator-=(const CNutrients& other);
    bool operator==(const CNutrients& other) const = default;

    // Sets every value to one 16-bit number, sign-extended.
    void Fill(std::int16_t value);
    // Each value divided by count, truncating; count is never 0.
    CNutrients DividedBy(std::size_t count) const;

    bool IsEnergyZero() const { return m_values[kEnergy] == 0; }
    bool IsProteinZero() const { return m_values[kProtein] == 0; }
    bool IsCarbohydrateZero() const { return m_values[kCarbohydrate] == 0; }
    bool IsFatZero() const { return m_values[kFat] == 0; }

    // Whole percents of energy; the three always add up to 100.
    std::int32_t PercentFromFat() const;
    std::int32_t PercentFromProtein() const;
    std::int32_t PercentFromCarbohydrate() const;

private:
    std::array<std::int32_t, kNutrientCount> m_values{};
};

// Recommended daily amounts for an age in years, an ideal weight in pounds
// and an activity level from 1 (sedentary) to 10 (strenuous).
CNutrients ComputeReferenceIntake(std::uint16_t age, std::uint16_t idealWeight, std::uint16_t activity);
