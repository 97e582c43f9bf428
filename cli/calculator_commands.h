// SPDX-License-Identifier: GPL-3.0-or-later
// The calculators of figurel-cli: caloric need, desirable weight, body mass
// index and caloric expenditure, over the same rules and ranges as their
// dialogs.
#pragma once

#include <ostream>

#include "cli/arguments.h"

void ShowIntake(const Arguments& arguments, std::ostream& out);
void ShowDesirableWeight(const Arguments& arguments, std::ostream& out);
void ShowBodyMassIndex(const Arguments& arguments, std::ostream& out);
void ShowExpenditure(const Arguments& arguments, std::ostream& out);
