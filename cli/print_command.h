// SPDX-License-Identifier: GPL-3.0-or-later
// figurel-cli print: the nutritional analysis of a day file, as a PDF.
#pragma once

#include <string>
#include <vector>

// args: "print", FILE, "--pdf" OUT and optionally "--resolution" DPI, in
// any order after "print". Throws CliError.
void PrintDayToPdf(const std::vector<std::string>& args);
