// SPDX-License-Identifier: GPL-3.0-or-later
// "figurel-cli print" runs in figurel-cli-print, the program installed beside
// figurel-cli: only that program loads Qt, so every other command starts
// without it.
#pragma once

#include <string>
#include <vector>

// Replaces this process with figurel-cli-print for args, "print" and what
// follows it; throws CliError when that program cannot be started.
[[noreturn]] void RunPrintProgram(const std::string& userFood, const std::vector<std::string>& args);
