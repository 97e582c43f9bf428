// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/body_units.h"

#include <cstdint>

#include "data/nutrients.h"

namespace {

// The factors as exact fractions, so that no product lands a hair beside a
// whole number: a pound is 45359237 / 10^8 kg, an inch 254 / 100 cm.
struct Ratio {
    std::int64_t shownPerStored;  // numerator
    std::int64_t scale;           // denominator
};

constexpr Ratio RatioOf(BodyMeasure measure)
{
    return measure == BodyMeasure::weight ? Ratio{45359237, 100000000} : Ratio{254, 100};
}

static_assert(45359237 / 1e8 == kKilogramsPerPound && 254 / 1e2 == kCentimetresPerInch);

// numerator / denominator, both positive or the numerator negative, to the
// nearest whole number, halves away from zero.
std::int64_t Nearest(std::int64_t numerator, std::int64_t denominator)
{
    const std::int64_t twice = 2 * numerator + (numerator < 0 ? -denominator : denominator);
    return twice / (2 * denominator);
}

std::int64_t Ceiling(std::int64_t numerator, std::int64_t denominator)
{
    const std::int64_t quotient = numerator / denominator;
    return quotient * denominator < numerator ? quotient + 1 : quotient;
}

std::int64_t Floor(std::int64_t numerator, std::int64_t denominator)
{
    const std::int64_t quotient = numerator / denominator;
    return quotient * denominator > numerator ? quotient - 1 : quotient;
}

}  // namespace

int ShownFromStored(BodyMeasure measure, BodyUnits units, int stored)
{
    if (units == BodyUnits::us)
        return stored;
    const Ratio ratio = RatioOf(measure);
    return static_cast<int>(Nearest(stored * ratio.shownPerStored, ratio.scale));
}

int StoredFromShown(BodyMeasure measure, BodyUnits units, int shown)
{
    if (units == BodyUnits::us)
        return shown;
    const Ratio ratio = RatioOf(measure);
    return static_cast<int>(Nearest(shown * ratio.scale, ratio.shownPerStored));
}

ShownBounds ShownRangeOf(BodyMeasure measure, BodyUnits units, int storedLow, int storedHigh)
{
    if (units == BodyUnits::us)
        return {storedLow, storedHigh};
    const Ratio ratio = RatioOf(measure);
    return {static_cast<int>(Ceiling(storedLow * ratio.shownPerStored, ratio.scale)),
            static_cast<int>(Floor(storedHigh * ratio.shownPerStored, ratio.scale))};
}

double CaloriesPerWeightUnit(BodyUnits units)
{
    return units == BodyUnits::us ? kCaloriesPerPound : kCaloriesPerPound / kKilogramsPerPound;
}
