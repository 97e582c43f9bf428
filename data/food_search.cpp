// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/food_search.h"

#include <algorithm>

#include "data/food_table.h"
#include "data/personal_food_db.h"

namespace {

char LowerCaseChar(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether needle, in lower case, occurs in `blanks` spaces followed by text,
// without regard to the case of text. A search runs over every food name on
// each key press, so it copies none of them.
bool ContainsLowerCase(std::size_t blanks, std::string_view text, std::string_view needle)
{
    const std::size_t length = blanks + text.size();
    if (needle.size() > length)
        return false;
    const auto at = [blanks, text](std::size_t i) { return i < blanks ? ' ' : LowerCaseChar(text[i - blanks]); };
    for (std::size_t start = 0; start + needle.size() <= length; ++start) {
        std::size_t k = 0;
        while (k < needle.size() && at(start + k) == needle[k])
            ++k;
        if (k == needle.size())
            return true;
    }
    return false;
}

}  // namespace

std::string LowerCase(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), LowerCaseChar);
    return lower;
}

std::optional<CFoodMatcher> CFoodMatcher::FromSearchText(std::string_view text)
{
    const bool negated = !text.empty() && text.front() == '!';
    if (negated)
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    return CFoodMatcher(LowerCase(text), negated);
}

bool CFoodMatcher::MatchesName(std::string_view name) const
{
    return ContainsLowerCase(0, name, m_needle) != m_negated;
}

bool CFoodMatcher::MatchesRow(std::string_view rowText) const
{
    // The number and its ';' count as blanks, so a search for "0;" or a
    // digit never matches a food's own number.
    const auto semicolon = rowText.find(';');
    if (semicolon == std::string_view::npos)
        return MatchesName(rowText);
    return ContainsLowerCase(semicolon + 1, rowText.substr(semicolon + 1), m_needle) != m_negated;
}

std::vector<std::uint16_t> SearchFoods(const CFoodMatcher& matcher)
{
    std::vector<std::uint16_t> found;
    for (std::uint16_t n = 0; n < kBuiltInFoods; ++n)
        if (matcher.MatchesRow(FoodRowText(figurel::res::kFoodStrings[n])))
            found.push_back(n);
    const CPersonalFoodDb& personal = PersonalFoods();
    if (personal.IsOpen())
        for (std::uint16_t k = 0; k < personal.Count(); ++k)
            if (matcher.MatchesName(personal.Name(k)))
                found.push_back(static_cast<std::uint16_t>(kFirstPersonalFood + k));
    return found;
}
