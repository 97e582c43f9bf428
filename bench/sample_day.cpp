// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/sample_day.h"

#include <cstdint>

#include "data/food_table.h"

CDay MakeSampleDay(std::size_t foodCount, unsigned seed)
{
    CDay day;
    std::uint32_t state = seed * 2654435761u + 1;
    for (std::size_t i = 0; i < foodCount; ++i) {
        state = state * 1664525u + 1013904223u;
        const auto number = static_cast<std::uint16_t>((state >> 8) % kBuiltInFoods);
        // One food in eight is "one serving", the rest up to 500 g.
        const auto amount = static_cast<std::uint16_t>((state >> 20) % 8 == 0 ? 0 : (state >> 4) % 500 + 1);
        day.Add(static_cast<int>(i % kMealCount), CFood(number, amount));
    }
    return day;
}
