// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/food_row_text.h"

#include "data/food.h"
#include "data/food_table.h"

QString FoodListRowText(std::uint16_t number)
{
    const std::string name = CFood::GetName(number);
    // A personal food's name is its own, '[' and all.
    return QString::fromStdString(IsBuiltInFood(number) ? std::string(FoodRowText(name)) : name);
}

QString SortedFoodRowText(std::uint16_t number)
{
    return QString::fromStdString(std::string(FoodRowText(CFood::GetName(number))));
}

QString MealListRowText(std::uint16_t number)
{
    const QString name = QString::fromStdString(CFood::GetName(number));
    if (!IsBuiltInFood(number))
        return name;
    const qsizetype bracket = name.indexOf(u'[');
    // A missing name resource stands in without a serving part.
    if (bracket < 0)
        return name;
    return name.left(bracket) + u' ' + name.mid(bracket) + u']';
}
