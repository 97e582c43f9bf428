// SPDX-License-Identifier: GPL-3.0-or-later
// The reference daily intake, asking the user for the caloric need answers
// first when they are not stored.
#pragma once

#include "data/nutrients.h"

// Opens the caloric need dialog, without a parent, until the user confirms it
// with OK; Esc or closing it opens it again.
CNutrients AskReferenceIntake();
