// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/activities.h"

#include <array>

#include "data/format.h"
#include "data/nutrients.h"
#include "res/strings/string_ids.h"
#include "res/strings/string_table.h"

namespace {

// In the order of the activity names.
constexpr std::array<std::uint16_t, kActivityCount> kFactors = {
    67,  51,  32, 148, 48,  36,  69,  21, 19,  40,   // rows 0..
    111, 69,  30, 22,  12,  26,  93,  20, 29,  64,   // rows 10..
    70,  73,  60, 19,  24,  41,  45,  29, 50,  32,   // rows 20..
    84,  25,  63, 72,  18,  12,  18,  11, 66,  30,   // rows 30..
    67,  31,  17, 31,  66,  69,  21,  42, 33,  45,   // rows 40..
    14,  68,  55, 20,  38,  18,  97,  81, 82,  88,   // rows 50..
    98,  11,  56, 8,   71,  27,  11,  31, 26,  20,   // rows 60..
    54,  39,  33, 89,  27,  35,  30,  72, 84,  126,  // rows 70..
    114, 104, 96, 67,  61,  37,  31,  54, 16,  22,   // rows 80..
    18,  54,  42, 10,  59,  137, 71,  49, 138, 83,   // rows 90..
    35,  106, 44, 13,  84,  81,  78,  64, 61,  34,   // rows 100..
    54,  85,  31, 15,  13,  15,  12,  22, 25,  40,   // rows 110..
    41,  40,  24, 48,  36,  46,  26,  29, 16,  14,   // rows 120..
};

}  // namespace

std::string ActivityName(int row)
{
    if (row < 0 || row >= kActivityCount)
        return {};
    return LoadString(figurel::strings::kFirstActivityName + static_cast<unsigned>(row));
}

std::uint16_t ActivityFactor(int row)
{
    return kFactors.at(static_cast<std::size_t>(row));
}

std::int32_t ExpendedEnergy(std::uint16_t pounds, std::uint16_t minutes, std::uint16_t factor)
{
    // Wraps like the 32-bit long it always was, without signed overflow;
    // the dialog's ranges stay far below the wrap.
    const std::uint32_t product = std::uint32_t{pounds} * minutes * factor;
    return static_cast<std::int32_t>(product) / kActivityFactorScale;
}

std::optional<double> RepeatCount(std::int32_t energy, BodyUnits units)
{
    if (energy <= 0)
        return std::nullopt;
    return CaloriesPerWeightUnit(units) / energy;
}

std::string RepeatCountText(std::int32_t energy, BodyUnits units)
{
    const std::optional<double> count = RepeatCount(energy, units);
    if (!count)
        return LoadString(figurel::strings::kRepeatUnknown);
    return FormatMessage1(LoadString(figurel::strings::kRepeatTimes), OneDecimalText(*count));
}
