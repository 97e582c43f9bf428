// SPDX-License-Identifier: GPL-3.0-or-later
// The day view's controls: each one's number and the name it carries as its
// object name, which context help and the tests find it by. The order is the
// order they are made in; Tab visits them as the layout places them.
#pragma once

namespace figurel::ids::day_view {

struct Control {
    int id;
    const char* name;
};

inline constexpr Control kMealCombo{2, "IDC_MEAL_COMBO"};
inline constexpr Control kGroupCombo{3, "IDC_GROUP_COMBO"};
inline constexpr Control kMealList{4, "IDC_MEAL_LIST"};
inline constexpr Control kFoodList{5, "IDC_FOOD_LIST"};
inline constexpr Control kIEat{56, "IDC_I_EAT"};
inline constexpr Control kDelete{57, "IDC_DELETE"};
inline constexpr Control kAmountOk{58, "IDC_AMOUNT_OK"};
inline constexpr Control kAmount{110, "IDC_AMOUNT"};
inline constexpr Control kSearchText{60, "IDC_SEARCH_TEXT"};
// The two fat warning pictures share number 112 and one place; at most one shows.
inline constexpr Control kFatWarning{112, "IDC_FAT_WARNING"};
inline constexpr Control kFatWarningAlert{112, "IDC_FAT_WARNING_ALERT"};
inline constexpr Control kFoodGraph{113, "IDC_FOOD_GRAPH"};
inline constexpr Control kSortAscending{114, "IDC_SORT_ASCENDING"};
inline constexpr Control kSortDescending{115, "IDC_SORT_DESCENDING"};
inline constexpr Control kNormalOrder{116, "IDC_NORMAL_ORDER"};
inline constexpr Control kReverseOrder{117, "IDC_REVERSE_ORDER"};
inline constexpr Control kGlobalSearch{118, "IDC_GLOBAL_SEARCH"};
inline constexpr Control kLocalSearch{119, "IDC_LOCAL_SEARCH"};

}  // namespace figurel::ids::day_view
