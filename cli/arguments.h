// SPDX-License-Identifier: GPL-3.0-or-later
// What follows a command's name: its options and operands, read by the
// rules of the command's row in the command table.
#pragma once

#include <cstddef>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/body_units.h"

// The calculators' flag for kilograms and centimetres.
inline constexpr std::string_view kMetricFlag = "--metric";

// How a command reads the words after its name. A command without options
// takes every word as an operand, so a file whose name begins with "--"
// needs no ./ there. A sentence left empty is the shared one; "%1" in it
// stands for the word it is said of.
struct ArgumentRules {
    std::vector<std::string_view> valueOptions = {};  // each takes the next word, and is given once
    std::vector<std::string_view> flags = {};         // stand alone, and may repeat
    std::vector<std::string_view> exclusive = {};     // at most one of these
    std::vector<std::string_view> required = {};      // missing: told as too few operands
    std::size_t leastOperands = 0;
    std::size_t mostOperands = std::numeric_limits<std::size_t>::max();
    std::string_view tooFew = {};
    std::string_view tooMany = {};
    std::string_view unknownOption = {};
    std::string_view valueMissing = {};  // a value option last, or given twice
    std::string_view bothGiven = {};  // two of the exclusive options
};

// The options given and the operands, in their order.
struct Arguments {
    std::vector<std::string> operands;
    std::map<std::string, std::string, std::less<>> values;
    std::set<std::string, std::less<>> flags;

    // The value of a value option; nullptr when it was not given.
    const std::string* Value(std::string_view option) const;
    bool Has(std::string_view option) const;
    // Kilograms and centimetres when kMetricFlag was given.
    BodyUnits Units() const { return Has(kMetricFlag) ? BodyUnits::metric : BodyUnits::us; }
};

// words are what follows the command's name; a misfit is a usage error.
Arguments ReadArguments(std::string_view command, const ArgumentRules& rules, const std::vector<std::string>& words);

// "unknown option --x", the start of what the shared sentence says.
std::string UnknownOptionMessage(std::string_view option);

// The whole number text, which must lie within low..high; what names it in
// the usage error otherwise.
long ParseNumber(const std::string& text, const char* what, long low, long high);
