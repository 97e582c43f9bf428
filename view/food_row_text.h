// SPDX-License-Identifier: GPL-3.0-or-later
// The row texts of the day view's two lists. Both begin with the food
// number and a ';', which the row delegate hides.
#pragma once

#include <QString>

#include <cstdint>

// Food list: "number;name", without the serving.
QString FoodListRowText(std::uint16_t number);

// A food list as a sort leaves it: "number;name" cut before its first '[',
// for a personal food as for a built-in one.
QString SortedFoodRowText(std::uint16_t number);

// Meal list: a built-in food's name and its serving in brackets,
// "0;Milk, human [1 cup]"; any other food's name as it is.
QString MealListRowText(std::uint16_t number);
