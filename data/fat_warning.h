// SPDX-License-Identifier: GPL-3.0-or-later
// The two judgements of the fat warning level, side by side. The day view's
// picture warns from the level on; the printed analysis marks a food only
// above it, as its footnote says ("more than N%"). A food exactly at the
// level is warned of on screen and printed unmarked.
#pragma once

#include <cstdint>

#include "data/nutrients.h"

// Whether the day view's fat picture shows its alert for the food.
bool ShowsFatAlert(const CNutrients& food, std::int16_t level);

// Whether the printed analysis marks the food with "*".
bool PrintsFatMark(const CNutrients& food, std::int16_t level);
