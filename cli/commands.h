// SPDX-License-Identifier: GPL-3.0-or-later
// What every command of figurel-cli shares: its errors and the personal
// foods.
#pragma once

#include <stdexcept>
#include <string>

// A failure to report on stderr; usage errors also show how to call us.
struct CliError : std::runtime_error {
    CliError(const std::string& message, bool usage = false) : std::runtime_error(message), m_usage(usage) {}
    bool m_usage;
};

// Opens the personal food database at path; what went wrong with it is a
// warning on stderr, never a failure.
void OpenPersonalFoods(const std::string& path);

// Writes the error on stderr, with the usage after a usage error, and
// returns the exit status for it.
int ReportError(const CliError& error);
