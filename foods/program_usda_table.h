// SPDX-License-Identifier: GPL-3.0-or-later
// The USDA table the program installs, read once a run, when first asked for.
#pragma once

#include "data/usda_table.h"

// Throws std::runtime_error, naming why, when it cannot be read; the next
// call tries again.
const CUsdaTable& ProgramUsdaTable();
