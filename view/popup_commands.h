// SPDX-License-Identifier: GPL-3.0-or-later
// The day view's popup ranges (res/menus/popup_ranges.h), each as long as
// the list of choices its popup offers. The view takes these numbers only
// from its popups, never through the router.
#pragma once

#include "data/amounts.h"
#include "data/nutrients.h"
#include "res/menus/popup_ranges.h"

using CCommandRange = figurel::res::CommandRange;
using figurel::res::kFindCommands;
using figurel::res::kGramCommands;
using figurel::res::kOunceCommands;
using figurel::res::kPortionCommands;
using figurel::res::kSortCommands;

static_assert(kPortionCommands.count == kPortionCount && kOunceCommands.count == kOunceChoices &&
                  kGramCommands.count == static_cast<int>(kServingGrams.size()) &&
                  kSortCommands.count == kNutrientCount && kFindCommands.count == kNutrientCount,
              "one popup number for each choice");
// Finding energy is 32939, the number that keys the caloric equivalence's
// help topic: context help on that item opens it.
static_assert(kFindCommands.Command(kEnergy) == figurel::res::ID_CALORIC_EQUIVALENCE,
              "the find popup's energy shares its number with the caloric equivalence");
