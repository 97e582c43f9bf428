// SPDX-License-Identifier: GPL-3.0-or-later
// The activities of the caloric expenditure dialog, in list order, and the
// energy they spend. The status bar's caloric equivalence uses them too.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "data/body_units.h"

inline constexpr int kActivityCount = 130;

// The name of activity row 0..kActivityCount-1; "" for any other row.
std::string ActivityName(int row);

// The factors are kilocalories per pound of body weight and minute, times this.
inline constexpr int kActivityFactorScale = 1100;

// Kilocalories one pound of body weight spends in one minute of the
// activity, times kActivityFactorScale. Throws std::out_of_range for a row
// outside the table.
std::uint16_t ActivityFactor(int row);

// (weight × minutes × factor) ÷ kActivityFactorScale in 32-bit integers, truncated.
std::int32_t ExpendedEnergy(std::uint16_t pounds, std::uint16_t minutes, std::uint16_t factor);

// How often an activity spending this energy would have to be repeated to
// lose a pound, or a kilogram; none when the energy is not above 0 (no
// activity chosen).
std::optional<double> RepeatCount(std::int32_t energy, BodyUnits units);
// The same as the dialog shows it in English: "5.8 times."; "? times.".
std::string RepeatCountText(std::int32_t energy, BodyUnits units);
