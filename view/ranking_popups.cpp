// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/ranking_popups.h"

#include "controls/ui_text.h"
#include "data/food.h"
#include "data/food_table.h"
#include "res/strings/string_ids.h"
#include "view/popup_commands.h"

namespace {

namespace strings = figurel::strings;

// The weight handed to CFood::GetValues, so that foods are ranked by equal weight and not by
// serving.
constexpr std::int32_t kPer100g = 100;

// Weight is left out: per 100 g it is the same for every food.
void AddNutrients(CPopupItems& items, const CCommandRange& commands)
{
    // The name strings must run in nutrient order, as the index is added to the first one's id;
    // the same index picks the command, which keeps text and command paired.
    for (int nutrient = kEnergy; nutrient < kNutrientCount; ++nutrient)
        items.push_back(
            {UiText(strings::kFirstNutrientName + static_cast<unsigned>(nutrient)), commands.Command(nutrient)});
}

}  // namespace

std::int32_t ValuePer100g(std::uint16_t food, int nutrient)
{
    return CFood::GetValues(food, kPer100g)[nutrient];
}

CPopupItems SortPopupItems(SortDirection direction)
{
    // Both heading rows carry kNoCommand, so choosing one gives the caller the same command as
    // closing the menu.
    CPopupItems items = {
        {UiText(direction == SortDirection::kAscending ? strings::kSortAscending : strings::kSortDescending), kNoCommand},
        {UiText(strings::kPer100g), kNoCommand},
    };
    AddNutrients(items, kSortCommands);
    return items;
}

CPopupItems FindPopupItems(FindDirection direction)
{
    CPopupItems items = {{UiText(direction == FindDirection::kHighest ? strings::kFindHighest : strings::kFindLowest), kNoCommand}};
    AddNutrients(items, kFindCommands);
    return items;
}

CPopupItems ValuePopupItems(int nutrient, std::uint16_t food)
{
    // Neither row carries kNoCommand, so a choice here can be told from a closed menu.
    return {
        {UiText(strings::kFirstNutrientName + static_cast<unsigned>(nutrient)) + u':', kInertCommand},
        {QString::number(ValuePer100g(food, nutrient)) + u' ' +
             UiText(strings::kFirstShortUnit + static_cast<unsigned>(nutrient)),
         kInertCommand},
    };
}
