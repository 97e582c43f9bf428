// SPDX-License-Identifier: GPL-3.0-or-later
// figurel-cli usda: search the complete USDA table and add its foods to the
// personal food file, the one PersonalFoods() was opened from.
#pragma once

#include <ostream>

#include "cli/arguments.h"

void SearchUsdaFoods(const Arguments& arguments, std::ostream& out);
void ShowUsdaFood(const Arguments& arguments, std::ostream& out);
void AddUsdaFood(const Arguments& arguments, std::ostream& out);
