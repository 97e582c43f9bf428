// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of figurel-cli over foods and day files: food, foods, show,
// new, add, recipe and plan.
#pragma once

#include <ostream>

#include "cli/arguments.h"

void ShowFood(const Arguments& arguments, std::ostream& out);
void ListFoods(const Arguments& arguments, std::ostream& out);
void ShowDay(const Arguments& arguments, std::ostream& out);
void NewDay(const Arguments& arguments, std::ostream& out);
void AddFood(const Arguments& arguments, std::ostream& out);
// Appends the totals of a meal of a day file to the personal food file as
// one food, and prints the line written.
void SaveMealAsFood(const Arguments& arguments, std::ostream& out);
void ShowPlan(const Arguments& arguments, std::ostream& out);
