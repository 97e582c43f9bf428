// SPDX-License-Identifier: GPL-3.0-or-later
// Pounds and inches, as the settings file keeps body measures, or kilograms
// and centimetres, as most of the world knows them: the one rule for going
// between them. Every shown value is a whole number of its unit.
#pragma once

enum class BodyUnits { us, metric };

enum class BodyMeasure { weight, height };

// Exact by definition.
inline constexpr double kKilogramsPerPound = 0.45359237;
inline constexpr double kCentimetresPerInch = 2.54;

// The nearest whole kilogram or centimetre of a stored pound or inch value
// (halves away from zero); under US units the value itself.
int ShownFromStored(BodyMeasure measure, BodyUnits units, int stored);
// The nearest whole pound or inch of a shown value; under US units the value
// itself. A kilogram comes back from its pounds unchanged; a centimetre, finer
// than an inch, need not (171 cm is 67 in, which is 170 cm).
int StoredFromShown(BodyMeasure measure, BodyUnits units, int shown);

// A stored range in shown units, rounded inward, so that every shown value
// in it stands for a stored value in the stored range.
struct ShownBounds {
    int low;
    int high;
};
ShownBounds ShownRangeOf(BodyMeasure measure, BodyUnits units, int storedLow, int storedHigh);

// Kilocalories one unit of body weight stands for: kCaloriesPerPound, or the
// same per kilogram.
double CaloriesPerWeightUnit(BodyUnits units);
