// SPDX-License-Identifier: GPL-3.0-or-later
// What every open day view shares for the whole run, set and read by the
// day views alone; data/program_state.h lists it with the run's other
// shared values.
#pragma once

#include <optional>
#include <vector>

#include "data/meal.h"
#include "data/nutrients.h"
#include "view/view_layout.h"

class CKesView;

// How the group list is ordered: normal lists group 0 first, reverse group 50.
enum class GroupOrder { kReverse, kNormal };

// Which serving sizes the right-button popup offers.
enum class QuickInputUnit { kGrams, kOunces };

// The order of the last sort of a food list; the numbers are those the
// sort has always used.
enum class SortDirection { kDescending = 0, kAscending = 1 };

struct CDayViewShared {
    // Computed by the first view of the run from its maximised size; later
    // views use the same rectangles whatever their own size.
    std::optional<CViewLayout> layout;
    // The view that last had the focus: the nutrient graph charts its day.
    CKesView* currentView = nullptr;
    // Every view, so a change of the group order reaches all of them.
    std::vector<CKesView*> openViews;
    // Set by the order buttons; every view's group list follows it.
    GroupOrder groupOrder = GroupOrder::kNormal;
    // Set by the grams and ounces commands; read by the serving popup.
    QuickInputUnit quickInputUnit = QuickInputUnit::kGrams;
    // Cleared while the value popup shows and after a click on the view's
    // background closed it: the next left click on the view re-arms it
    // instead of opening the portion popup.
    bool clickPopupArmed = true;
    // Set by a sort, cleared whenever a food list is filled anew; while it is
    // set, choosing a food in a list shows its value per 100 g.
    bool listSorted = false;
    // The last sort's, read by the value popup of a food chosen after it.
    SortDirection sortDirection = SortDirection::kDescending;
    int sortNutrient = kEnergy;
    // Whole meals cut or copied from any day, to be pasted into any day.
    // Only in memory; its foods go when the program ends.
    CMeal mealClipboard;
    // The reference daily intake, taken when a view is initialised; the
    // panels' % RDA is of it.
    CNutrients referenceIntake;
};

inline CDayViewShared& DayViewShared()
{
    static CDayViewShared shared;
    return shared;
}
