// SPDX-License-Identifier: GPL-3.0-or-later
// The status-bar line for the selected food: its energy as minutes of the
// user's favourite activity.
#pragma once

#include <cstdint>
#include <string>

class CProfileFile;

// Empty when no food is selected or no body weight is stored; a request to
// pick a favourite when none is stored.
std::string CaloricEquivalenceText(std::int32_t energy, const CProfileFile& profile);
