// SPDX-License-Identifier: GPL-3.0-or-later
// Every value the whole run shares, and who sets and reads it. The values
// of the data core live here; the ones whose types belong to a folder above
// the data core live there, listed at the end. Nothing here is saved: what
// outlasts the run is in the settings file.
#pragma once

#include <cstdint>

#include "data/intake_bounds.h"
#include "data/personal_food_db.h"

struct CProgramState {
    // Percent of energy from fat at which a food counts as fatty. Set by
    // each day view as it opens (from the settings) and by the fat warning
    // dialog on OK; read by the day view's fat pictures and the analysis
    // print-out. Through Get/SetFatWarningLevel (data/format.h).
    std::int16_t fatWarningLevel = 0;

    // The preferred daily intake ranges. Set by the day view when it reads
    // the settings and by the intake preference dialog on OK; read by every
    // day view's % RDA bars. Through Get/SetPreferredIntakeBounds
    // (data/intake_bounds.h).
    IntakeBounds preferredIntakeBounds;

    // The personal food file. Opened by the day view's personal foods list
    // and the command-line tools; read by every food lookup of a food number
    // past the built-in ones. Through PersonalFoods() (data/personal_food_db.h).
    CPersonalFoodDb personalFoods;
};

// The one state of the run.
CProgramState& ProgramState();

// Living elsewhere, as the folders' one-way dependencies require:
// - print/print_font.h, PrintFont(): the print font both print-outs use.
//   Set by the printer font command (a font chosen) and by the first
//   analysis print-out of a run (the default font made); read by both
//   print-outs.
// - view/day_view_shared.h, DayViewShared(): what the open day views share
//   (the layout, the current and open views, the group order, the quick
//   input unit, the sort state, the meal clipboard, the reference intake).
//   Set and read by the day views; each value's comment there says which.
// The selected item energy is no shared value: the day view hands it to the
// main frame with its SelectedItemChanged signal.
