// SPDX-License-Identifier: GPL-3.0-or-later
// The calculators of figurel-cli: desirable weight, body mass index and
// caloric expenditure, over the same rules and ranges as their dialogs.
#pragma once

#include <ostream>
#include <string>
#include <vector>

// Runs the calculator args[0] names and returns true; false when args[0]
// names none.
bool RunCalculatorCommand(const std::vector<std::string>& args, std::ostream& out);
