// SPDX-License-Identifier: GPL-3.0-or-later
// The row texts of the day view's two lists. Both begin with the food
// number and a ';', which the row delegate hides and the view reads back.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// Food list: "number;name", without the serving.
QString FoodListRowText(std::uint16_t number);
QStringList FoodListRowTexts(const std::vector<std::uint16_t>& numbers);

// Meal list: a built-in food's name and its serving in brackets,
// "0;Milk, human [1 cup]"; any other food's name as it is.
QString MealListRowText(std::uint16_t number);

// The food number a row stands for: the decimal digits at its start.
std::uint16_t RowFoodNumber(const QString& row);
