// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/rda_bands.h"

#include <algorithm>
#include <limits>

std::int32_t RdaPercent(std::int32_t day, std::int32_t reference)
{
    if (reference == 0)
        return 0;
    // In 64 bits: a day of a few million kcal must not wrap into a small bar.
    const std::int64_t percent = std::int64_t{day} * 100 / reference;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(percent, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

IntakeBand IntakeBandOf(std::int32_t day, std::int32_t lower, std::int32_t upper)
{
    if (day < lower)
        return IntakeBand::kUnder;
    if (day < upper)
        return IntakeBand::kWithin;
    const std::int64_t over = std::int64_t{upper} + (std::int64_t{upper} - lower) / 2;
    if (day < over)
        return IntakeBand::kALittleOver;
    return IntakeBand::kOver;
}
