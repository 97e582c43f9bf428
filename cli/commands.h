// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of figurel-cli.
#pragma once

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

// A failure to report on stderr; usage errors also show how to call us.
struct CliError : std::runtime_error {
    CliError(const std::string& message, bool usage = false) : std::runtime_error(message), m_usage(usage) {}
    bool m_usage;
};

// Opens the personal food database at path; what went wrong with it is a
// warning on stderr, never a failure.
void OpenPersonalFoods(const std::string& path);

// Runs one command (args without the program name and without --userfood).
void RunCommand(const std::vector<std::string>& args, std::ostream& out);

// Writes the error on stderr, with the usage after a usage error, and
// returns the exit status for it.
int ReportError(const CliError& error);

// Throws the usage error unless args holds the command and least..most
// arguments.
void ExpectArguments(const std::vector<std::string>& args, std::size_t least, std::size_t most);

// The whole number text, which must lie within low..high; what names it in
// the usage error otherwise.
long ParseNumber(const std::string& text, const char* what, long low, long high);

extern const char* const kUsage;
