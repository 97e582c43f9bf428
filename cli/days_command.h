// SPDX-License-Identifier: GPL-3.0-or-later
// figurel-cli days: the totals of many day files, for a spreadsheet.
#pragma once

#include <ostream>
#include <string>
#include <vector>

// args[0] is "days".
void RunDaysCommand(const std::vector<std::string>& args, std::ostream& out);
