// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/fat_warning.h"

// Both judgements compare the same percentage and differ only when it equals the level.
bool ShowsFatAlert(const CNutrients& food, std::int16_t level)
{
    return food.PercentFromFat() >= level;
}

bool PrintsFatMark(const CNutrients& food, std::int16_t level)
{
    return food.PercentFromFat() > level;
}
