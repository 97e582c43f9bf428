// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/arguments.h"

#include <algorithm>
#include <charconv>

#include "cli/commands.h"

namespace {

// Sorts the words after a command's name into options and operands by that command's rules, in one
// pass from left to right, and checks what needs the whole list, such as missing or exclusive
// options, after the pass. A misfit leaves as a CliError, so the caller gets a complete Arguments
// or none at all.
bool Holds(const std::vector<std::string_view>& list, std::string_view word)
{
    return std::ranges::find(list, word) != list.end();
}

// The command's own sentence, with %1 the word, or else the shared one.
[[noreturn]] void Misfit(std::string_view own, const std::string& shared, const std::string& word = "")
{
    if (own.empty())
        throw CliError(shared, true);
    std::string message(own);
    // Only the first %1 is replaced; a sentence without one is told as it stands.
    if (const std::size_t at = message.find("%1"); at != std::string::npos)
        message.replace(at, 2, word);
    throw CliError(message, true);
}

}  // namespace

const std::string* Arguments::Value(std::string_view option) const
{
    const auto it = values.find(option);
    return it == values.end() ? nullptr : &it->second;
}

bool Arguments::Has(std::string_view option) const
{
    return values.contains(option) || flags.contains(option);
}

std::string UnknownOptionMessage(std::string_view option)
{
    return "unknown option " + std::string(option);
}

Arguments ReadArguments(std::string_view command, const ArgumentRules& rules, const std::vector<std::string>& words)
{
    const std::string wrongCount = "wrong number of arguments for " + std::string(command);
    const bool hasOptions = !rules.valueOptions.empty() || !rules.flags.empty();
    Arguments read;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (hasOptions && Holds(rules.valueOptions, word)) {
            // The bound is tested before words[i + 1] is read, and emplace refuses a second value
            // for the same option. The next word is taken whatever it looks like: in "--name
            // --csv" the name is "--csv".
            if (i + 1 == words.size() || !read.values.emplace(word, words[i + 1]).second)
                Misfit(rules.valueMissing, word + " needs one value, given once", word);
            ++i;
        } else if (hasOptions && Holds(rules.flags, word)) {
            read.flags.insert(word);
        } else if (hasOptions && word.starts_with("--")) {
            Misfit(rules.unknownOption,
                   UnknownOptionMessage(word) + " (a file of that name can be given as ./" + word + ")", word);
        } else if (read.operands.size() == rules.mostOperands) {
            // Tested before the word is stored: with mostOperands 1, the second operand ends here
            // and is the word told.
            Misfit(rules.tooMany, wrongCount, word);
        } else {
            read.operands.push_back(word);
        }
    }
    const bool optionMissing = std::ranges::any_of(rules.required, [&read](auto option) { return !read.Has(option); });
    if (read.operands.size() < rules.leastOperands || optionMissing)
        Misfit(rules.tooFew, wrongCount);
    if (std::ranges::count_if(rules.exclusive, [&read](auto option) { return read.Has(option); }) > 1)
        Misfit(rules.bothGiven, wrongCount);
    return read;
}

long ParseNumber(const std::string& text, const char* what, long low, long high)
{
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so "12x" fails on end, too many
    // digits fail on error, and an empty text fails on error too.
    if (error != std::errc{} || end != text.data() + text.size() || value < low || value > high)
        throw CliError(std::string(what) + " must be a whole number from " + std::to_string(low) + " to " +
                           std::to_string(high) + ": " + text,
                       true);
    return value;
}
