// SPDX-License-Identifier: GPL-3.0-or-later
// figurel-cli days: the totals of many day files, for a spreadsheet.
#pragma once

#include <ostream>

#include "cli/arguments.h"

void ShowDays(const Arguments& arguments, std::ostream& out);
