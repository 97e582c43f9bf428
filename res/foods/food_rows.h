// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in food table: one display string and one nutrient row per food.
#pragma once

#include <cstddef>
#include <cstdint>

namespace figurel::res {

inline constexpr std::size_t kBuiltInFoodCount = 691;

// Serving weight in grams, then energy (kcal), protein, carbohydrate and
// total fat (g), the last four per 100 g of the food. The data core's
// nutrients are these words, so their count is read from here.
inline constexpr std::size_t kFoodRowWords = 5;

struct FoodRow {
    std::uint16_t words[kFoodRowWords];
};

// Row n belongs to food number n.
extern const FoodRow kFoodRows[kBuiltInFoodCount];

// "n;name[serving" for food number n.
extern const char* const kFoodStrings[kBuiltInFoodCount];

}  // namespace figurel::res
