// SPDX-License-Identifier: GPL-3.0-or-later
// figurel-cli usda: search the complete USDA table and add its foods to the
// personal food file.
#pragma once

#include <ostream>
#include <string>
#include <vector>

// args[0] is "usda"; the personal food file is the one PersonalFoods() was
// opened from.
void RunUsdaCommand(const std::vector<std::string>& args, std::ostream& out);
