// SPDX-License-Identifier: GPL-3.0-or-later
// The numbers the day view's own popups hand back, one range per popup,
// indexed from its first number. The view takes them only from its popups:
// the router offers a command only to targets that decide its state, and
// the find range holds the number of the frame's caloric equivalence.
#pragma once

#include "data/nutrients.h"
#include "res/menus/commands.h"
#include "data/amounts.h"

struct CCommandRange {
    int first;
    int count;

    constexpr bool Contains(int id) const { return id >= first && id < first + count; }
    constexpr int IndexOf(int id) const { return id - first; }
    constexpr int Command(int index) const { return first + index; }
    constexpr bool Overlaps(const CCommandRange& other) const
    {
        return first < other.first + other.count && other.first < first + count;
    }
};

inline constexpr CCommandRange kPortionCommands{figurel::res::ID_PORTION_FIRST, kPortionCount};
inline constexpr CCommandRange kOunceCommands{figurel::res::ID_OUNCES_FIRST, kOunceChoices};
inline constexpr CCommandRange kGramCommands{figurel::res::ID_GRAMS_FIRST, static_cast<int>(kServingGrams.size())};
// By nutrient index; the popups offer energy to fat.
inline constexpr CCommandRange kSortCommands{figurel::res::ID_SORT_FIRST, kNutrientCount};
inline constexpr CCommandRange kFindCommands{figurel::res::ID_FIND_FIRST, kNutrientCount};

static_assert(!kPortionCommands.Overlaps(kOunceCommands) && !kOunceCommands.Overlaps(kGramCommands) &&
                  !kGramCommands.Overlaps(kSortCommands) && !kSortCommands.Overlaps(kFindCommands) &&
                  kPortionCommands.first < kOunceCommands.first && kOunceCommands.first < kGramCommands.first &&
                  kGramCommands.first < kSortCommands.first && kSortCommands.first < kFindCommands.first,
              "each popup number belongs to one popup");
// Finding energy is 32939, which the frame answers when the router sends it:
// the reason no target but the deciding one is asked to run a command.
static_assert(kFindCommands.Command(kEnergy) == figurel::res::ID_CALORIC_EQUIVALENCE,
              "the find popup's energy shares its number with the caloric equivalence");
