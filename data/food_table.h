// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in food table: food groups, nutrient rows, names and units.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "res/foods/food_rows.h"

inline constexpr std::uint16_t kBuiltInFoods = figurel::res::kBuiltInFoodCount;  // 691
inline constexpr int kFoodGroupCount = 51;

struct FoodGroup {
    std::int16_t first;
    std::int16_t count;
};

// Consecutive runs of built-in food numbers, in group order.
extern const std::array<FoodGroup, kFoodGroupCount> kFoodGroups;

std::string FoodGroupName(int group);

inline bool IsBuiltInFood(std::uint16_t number) { return number < kBuiltInFoods; }

// Serving weight in grams, then energy, protein, carbohydrate and fat per 100 g.
const figurel::res::FoodRow& BuiltInFoodRow(std::uint16_t number);

// A display string "n;name[serving" (or "n;name" for a personal food) in its parts.
struct FoodDisplayParts {
    std::string_view number;
    std::string_view name;
    std::string_view serving;  // empty when there is no '['
};
FoodDisplayParts SplitFoodDisplayString(std::string_view text);

// The list row text of a display string: everything before the first '['.
std::string_view FoodRowText(std::string_view displayString);

// Names and units of a nutrient index, 0 to kNutrientCount - 1.
std::string NutrientName(int index);
std::string NutrientNameSecondSet(int index);
std::string NutrientShortName(int index);
std::string NutrientUnit(int index);
std::string NutrientShortUnit(int index);
// The name as a column of machine-readable output: the last word of
// NutrientName() in lower case ("fat" for "Total Fat").
std::string NutrientColumnName(int index);
