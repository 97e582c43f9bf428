// SPDX-License-Identifier: GPL-3.0-or-later
// figurel-cli print: the nutritional analysis of a day file, as a PDF.
#pragma once

#include "cli/arguments.h"

// arguments: read by the print row's rules, so the day FILE and --pdf OUT
// are there. Throws CliError.
void PrintDayToPdf(const Arguments& arguments);
