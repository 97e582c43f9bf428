// SPDX-License-Identifier: GPL-3.0-or-later
// The USDA foods window's controls: each one's number and the name it
// carries as its object name, which the tests and benchmarks find it by.
#pragma once

namespace figurel::ids::usda_foods {

struct Control {
    int id;
    const char* name;
};

// In Tab order.
inline constexpr Control kSearchText{5101, "IDC_USDA_SEARCH"};
inline constexpr Control kFoodTable{5102, "IDC_USDA_FOODS"};
inline constexpr Control kFoodCount{5103, "IDC_USDA_COUNT"};
inline constexpr Control kMeasureList{5104, "IDC_USDA_MEASURES"};
inline constexpr Control kGrams{5105, "IDC_USDA_GRAMS"};
inline constexpr Control kAddToMyFoods{5106, "IDC_USDA_ADD"};
inline constexpr Control kAddAndEat{5107, "IDC_USDA_ADD_AND_EAT"};
inline constexpr Control kOutcome{5108, "IDC_USDA_OUTCOME"};

}  // namespace figurel::ids::usda_foods
