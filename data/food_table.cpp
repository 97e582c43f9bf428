// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/food_table.h"

#include <cctype>

#include "res/strings/string_ids.h"
#include "res/strings/string_table.h"

// Looks up the built-in foods, their groups and the names and units of nutrients. Names and units
// come from the string table by adding an index to the first id of a block, so each block must
// keep its strings in index order. Display strings are cut into views that point into the caller's
// text and must not outlive it. Each group starts where the one before it ends, an empty group
// shares its start with the next, and the last ends at 670 + 21 = 691, the number of built-in
// foods.
const std::array<FoodGroup, kFoodGroupCount> kFoodGroups = {{
    {0, 7},    {7, 3},    {10, 8},   {18, 9},   {27, 5},   {32, 7},   {39, 13},  {52, 13},
    {65, 10},  {75, 5},   {80, 14},  {94, 22},  {116, 8},  {124, 9},  {133, 12}, {145, 18},
    {163, 3},  {166, 14}, {180, 26}, {206, 17}, {223, 26}, {249, 7},  {256, 10}, {266, 8},
    {274, 26}, {300, 4},  {304, 5},  {309, 4},  {313, 23}, {336, 64}, {400, 0},  {400, 5},
    {405, 12}, {417, 5},  {422, 31}, {453, 13}, {466, 18}, {484, 15}, {499, 0},  {499, 6},
    {505, 17}, {522, 25}, {547, 10}, {557, 5},  {562, 3},  {565, 14}, {579, 8},  {587, 11},
    {598, 42}, {640, 30}, {670, 21},
}};

std::string FoodGroupName(int group)
{
    return LoadString(figurel::strings::kFirstGroupName + static_cast<unsigned>(group));
}

const figurel::res::FoodRow& BuiltInFoodRow(std::uint16_t number)
{
    // The index is not checked here, so callers ask IsBuiltInFood first; a personal food's number
    // would read past the table.
    return figurel::res::kFoodRows[number];
}

FoodDisplayParts SplitFoodDisplayString(std::string_view text)
{
    FoodDisplayParts parts;
    const auto semicolon = text.find(';');
    if (semicolon == std::string_view::npos) {
        parts.name = text;
        return parts;
    }
    parts.number = text.substr(0, semicolon);
    std::string_view rest = text.substr(semicolon + 1);
    const auto bracket = rest.find('[');
    // Without a '[' the npos passed as length takes all of rest, so a personal food keeps its full
    // name.
    parts.name = rest.substr(0, bracket);
    if (bracket != std::string_view::npos)
        parts.serving = rest.substr(bracket + 1);
    return parts;
}

std::string_view FoodRowText(std::string_view displayString)
{
    return displayString.substr(0, displayString.find('['));
}

std::string NutrientName(int index) { return LoadString(figurel::strings::kFirstNutrientName + static_cast<unsigned>(index)); }
std::string NutrientNameSecondSet(int index) { return LoadString(figurel::strings::kFirstNutrientNameLow + static_cast<unsigned>(index)); }
std::string NutrientShortName(int index) { return LoadString(figurel::strings::kFirstNutrientShortName + static_cast<unsigned>(index)); }
std::string NutrientUnit(int index) { return LoadString(figurel::strings::kFirstUnitName + static_cast<unsigned>(index)); }
std::string NutrientShortUnit(int index) { return LoadString(figurel::strings::kFirstShortUnit + static_cast<unsigned>(index)); }

std::string NutrientColumnName(int index)
{
    const std::string name = NutrientName(index);
    // With no space in the name, npos + 1 wraps to 0 and the whole name is kept.
    std::string column = name.substr(name.find_last_of(' ') + 1);
    // tolower is undefined for negative values, hence the step through unsigned char.
    for (char& c : column)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return column;
}
