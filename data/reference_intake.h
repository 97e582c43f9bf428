// SPDX-License-Identifier: GPL-3.0-or-later
// The reference daily intake from the user's stored caloric need answers.
#pragma once

#include "data/nutrients.h"

#include <functional>

class CProfileFile;

// Reads "Caloric Need" Age, Ideal Weight and Activity, calling
// askForCaloricNeed (the caloric need dialog) until age and ideal weight are
// stored. When the answers cannot be stored (the settings file refuses
// writes), asking again could never end; the intake then comes from the
// values the dialog itself shows. An activity of 0, which only a hand-edited
// file holds, counts as level 1.
CNutrients GetReferenceIntake(CProfileFile& profile, const std::function<void()>& askForCaloricNeed);

// The same intake without asking: from the stored answers, else from the
// values the dialog shows. For a run whose settings file refuses writes.
CNutrients GetReferenceIntakeWithoutAsking(const CProfileFile& profile);
