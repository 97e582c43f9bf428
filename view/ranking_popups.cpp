#include "view/ranking_popups.h"

#include "data/food.h"
#include "res/strings/string_table.h"
#include "view/popup_commands.h"

namespace {

constexpr unsigned IDS_SORT_ASCENDING = 20011;
constexpr unsigned IDS_SORT_DESCENDING = 20012;
constexpr unsigned IDS_PER_100G = 20047;
constexpr unsigned IDS_FIND_LOWEST = 20053;
constexpr unsigned IDS_FIND_HIGHEST = 20054;
constexpr unsigned IDS_FIRST_NUTRIENT = 800;
constexpr unsigned IDS_FIRST_SHORT_UNIT = 950;
constexpr std::int32_t kPer100g = 100;

QString Text(unsigned id)
{
    return QString::fromStdString(LoadString(id));
}

// Weight is left out: per 100 g it is the same for every food.
void AddNutrients(CPopupItems& items, const CCommandRange& commands)
{
    for (int nutrient = kEnergy; nutrient < kNutrientCount; ++nutrient)
        items.push_back({Text(IDS_FIRST_NUTRIENT + static_cast<unsigned>(nutrient)), commands.Command(nutrient)});
}

}  // namespace

std::int32_t ValuePer100g(std::uint16_t food, int nutrient)
{
    return CFood::GetValues(food, kPer100g)[nutrient];
}

CPopupItems SortPopupItems(SortDirection direction)
{
    CPopupItems items = {
        {Text(direction == SortDirection::kAscending ? IDS_SORT_ASCENDING : IDS_SORT_DESCENDING), kNoCommand},
        {Text(IDS_PER_100G), kNoCommand},
    };
    AddNutrients(items, kSortCommands);
    return items;
}

CPopupItems FindPopupItems(FindDirection direction)
{
    CPopupItems items = {{Text(direction == FindDirection::kHighest ? IDS_FIND_HIGHEST : IDS_FIND_LOWEST), kNoCommand}};
    AddNutrients(items, kFindCommands);
    return items;
}

CPopupItems ValuePopupItems(int nutrient, std::uint16_t food)
{
    const auto index = static_cast<unsigned>(nutrient);
    return {
        {Text(IDS_FIRST_NUTRIENT + index) + u':', kInertCommand},
        {QString::number(ValuePer100g(food, nutrient)) + u' ' + Text(IDS_FIRST_SHORT_UNIT + index), kInertCommand},
    };
}
