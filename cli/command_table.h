// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of figurel-cli, one row each: what the usage shows of it, how
// its arguments are read and what runs it.
#pragma once

#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/arguments.h"

struct CliCommand {
    std::string_view name;      // a word, or a group's word and the command's: "usda add"
    std::string_view operands;  // what follows the name in the usage
    std::string_view help;      // its lines in the usage, '\n' between them
    ArgumentRules rules;
    // Null for print, which figurel-cli-print runs: only that program loads Qt.
    void (*run)(const Arguments& arguments, std::ostream& out);
};

std::span<const CliCommand> CliCommands();

// The row whose name the words begin with; nullptr when there is none.
const CliCommand* FindCommand(const std::vector<std::string>& words);

// The arguments after the command's name, read by its rules.
Arguments ReadArguments(const CliCommand& command, const std::vector<std::string>& words);

// Runs the command the words name (without the program name and without
// --userfood); a word that names none is a usage error.
void RunCommand(const std::vector<std::string>& words, std::ostream& out);

// What --help shows, and usage errors after their message.
std::string UsageText();
