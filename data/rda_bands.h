// SPDX-License-Identifier: GPL-3.0-or-later
// The % RDA of the analysis panel: the day's share of the reference intake,
// and where the day stands against the preferred intake, which picks the
// colour of its bar.
#pragma once

#include <cstdint>

// Truncated; 0 when there is no reference, held to 32 bits for huge days.
std::int32_t RdaPercent(std::int32_t day, std::int32_t reference);

enum class IntakeBand {
    kUnder,        // below the lower bound
    kWithin,       // from the lower bound to below the upper
    kALittleOver,  // from the upper bound to half the range again above it
    kOver,
};
IntakeBand IntakeBandOf(std::int32_t day, std::int32_t lower, std::int32_t upper);
