// SPDX-License-Identifier: GPL-3.0-or-later
// The items of the sorting and finding popups of the day view.
#pragma once

#include <cstdint>

#include "view/day_view_shared.h"
#include "view/popup_menu.h"

// Which extreme a find looks for.
enum class FindDirection { kLowest, kHighest };

// What a sort ranks foods by, whatever their servings: their value of the
// nutrient in 100 g.
std::int32_t ValuePer100g(std::uint16_t food, int nutrient);

// The items of the value popup, which only show a value.
inline constexpr int kInertCommand = 65535;

// The direction's title, "(per 100g of food)", then energy to total fat as
// the sort commands of those nutrients.
CPopupItems SortPopupItems(SortDirection direction);

// The direction's title, then energy to total fat as the find commands of
// those nutrients.
CPopupItems FindPopupItems(FindDirection direction);

// "Energy:" for the sort nutrient, then the food's value of it per 100 g and
// its short unit, "52 kcal".
CPopupItems ValuePopupItems(int nutrient, std::uint16_t food);
