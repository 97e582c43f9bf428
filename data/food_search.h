// SPDX-License-Identifier: GPL-3.0-or-later
// Finding foods by a piece of their name.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A search text: matched case-insensitively as a substring of the name only;
// a leading '!' turns it into "names without the text".
class CFoodMatcher {
public:
    // Nothing when there is nothing to search for ("" or a lone '!').
    static std::optional<CFoodMatcher> FromSearchText(std::string_view text);

    // Row text "number;name": the number never takes part.
    bool MatchesRow(std::string_view rowText) const;
    bool MatchesName(std::string_view name) const;

private:
    CFoodMatcher(std::string needle, bool negated) : m_needle(std::move(needle)), m_negated(negated) {}
    std::string m_needle;  // lower-case
    bool m_negated;
};

std::string LowerCase(std::string_view text);

// Every built-in food, then every personal food, that matches.
std::vector<std::uint16_t> SearchFoods(const CFoodMatcher& matcher);
