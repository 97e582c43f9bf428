// SPDX-License-Identifier: GPL-3.0-or-later
// The numbers the day view's own popups hand back: one range per popup,
// its items numbered from the range's first command on.
#pragma once

#include "res/foods/food_rows.h"
#include "res/menus/commands.h"

namespace figurel::res {

struct CommandRange {
    int first;
    int count;

    constexpr bool Contains(int id) const { return id >= first && id < first + count; }
    constexpr int IndexOf(int id) const { return id - first; }
    constexpr int Command(int index) const { return first + index; }
    constexpr int Last() const { return first + count - 1; }
    constexpr bool Overlaps(const CommandRange& other) const
    {
        return first < other.first + other.count && other.first < first + count;
    }
};

inline constexpr CommandRange kPortionCommands{ID_PORTION_FIRST, 12};
inline constexpr CommandRange kOunceCommands{ID_OUNCES_FIRST, 8};  // 1 to 8 ounces
inline constexpr CommandRange kGramCommands{ID_GRAMS_FIRST, 10};
// By nutrient index; the popups offer energy to fat.
inline constexpr CommandRange kSortCommands{ID_SORT_FIRST, static_cast<int>(kFoodRowWords)};
inline constexpr CommandRange kFindCommands{ID_FIND_FIRST, static_cast<int>(kFoodRowWords)};

static_assert(!kPortionCommands.Overlaps(kOunceCommands) && !kOunceCommands.Overlaps(kGramCommands) &&
                  !kGramCommands.Overlaps(kSortCommands) && !kSortCommands.Overlaps(kFindCommands) &&
                  kPortionCommands.first < kOunceCommands.first && kOunceCommands.first < kGramCommands.first &&
                  kGramCommands.first < kSortCommands.first && kSortCommands.first < kFindCommands.first,
              "each popup number belongs to one popup");

}  // namespace figurel::res
