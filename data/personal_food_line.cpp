// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/personal_food_line.h"

#include "data/food_table.h"
#include "data/personal_food_db.h"

namespace {

std::string CleanName(std::string_view name)
{
    std::string clean;
    for (char c : name) {
        if (c == '"')
            clean += "''";
        else if (static_cast<unsigned char>(c) < ' ' || c == '\x7f')
            clean += ' ';
        else
            clean += c;
    }
    const std::size_t first = clean.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return clean.substr(first, clean.find_last_not_of(' ') + 1 - first);
}

bool IsUtf8Continuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// At most length bytes of name: up to its last blank within them, without
// the punctuation a cut leaves dangling; a single long word is cut between
// characters.
std::string Shorten(const std::string& name, std::size_t length)
{
    std::size_t end = name.rfind(' ', length);
    end = end == std::string::npos ? 0 : name.find_last_not_of(" ,;:-/(&", end);
    if (end != std::string::npos && end != 0)
        return name.substr(0, end + 1);
    end = length;
    while (end > 0 && IsUtf8Continuation(name[end]))
        --end;
    return name.substr(0, end);
}

}  // namespace

PersonalFoodLine BuildPersonalFoodLine(std::string_view name, const std::array<std::int64_t, kNutrientCount>& values)
{
    std::string numbers;
    for (int i = 0; i < kNutrientCount; ++i) {
        const std::int64_t value = values[static_cast<std::size_t>(i)];
        const std::int64_t least = i == kWeight ? 1 : 0;
        if (value < least || value > kMaxPersonalFoodValue)
            throw std::invalid_argument(NutrientNameSecondSet(i) + " " + std::to_string(value) + " " +
                                        NutrientShortUnit(i) + " is not " + std::to_string(least) + " to " +
                                        std::to_string(kMaxPersonalFoodValue) + ", as an entry holds it");
        numbers += ',' + std::to_string(value);
    }
    PersonalFoodLine line;
    line.name = CleanName(name);
    if (line.name.empty())
        throw std::invalid_argument("the name is empty");
    const std::size_t room = kMaxPersonalFoodEntryLength - numbers.size() - 3;  // two quotes, the line feed
    if (line.name.size() > room) {
        line.name = Shorten(line.name, room);
        line.shortened = true;
    }
    line.text = '"' + line.name + '"' + numbers + '\n';
    return line;
}
