#include "data/food_search.h"

#include <algorithm>

#include "data/food_table.h"
#include "data/personal_food_db.h"

std::string LowerCase(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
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
    const bool found = LowerCase(name).find(m_needle) != std::string::npos;
    return found != m_negated;
}

bool CFoodMatcher::MatchesRow(std::string_view rowText) const
{
    // The number and its ';' become blanks, so a search for "0;" or a digit
    // never matches a food's own number.
    const auto semicolon = rowText.find(';');
    if (semicolon == std::string_view::npos)
        return MatchesName(rowText);
    return MatchesName(std::string(semicolon + 1, ' ') + std::string(rowText.substr(semicolon + 1)));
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
