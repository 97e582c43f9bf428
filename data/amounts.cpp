// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/amounts.h"

#include <algorithm>

namespace {

// Single precision, as the amounts have always been figured from them.
constexpr std::array<float, kPortionCount> kPortionMultipliers = {0.1f, 0.2f, 0.25f, 0.33f, 0.5f, 0.75f,
                                                                   1.0f, 1.5f, 2.0f, 3.0f, 4.0f, 5.0f};
constexpr double kGramsPerOunce = 28.35;

}  // namespace

// Index for index with kPortionMultipliers: entry 3 shows ".33" and multiplies by 0.33f, so both
// arrays must change together.
const std::array<const char*, kPortionCount> kPortionTexts = {".1", ".2", ".25", ".33", ".5", ".75",
                                                              "1",  "1.5", "2",  "3",   "4",  "5"};

std::uint16_t AcceptedTypedAmount(std::uint16_t typed)
{
    return typed == 0 || typed > kMaxTypedAmount ? kFallbackAmount : typed;
}

std::uint16_t PortionAmount(int portion, std::int32_t servingWeight)
{
    const double grams = static_cast<double>(kPortionMultipliers[static_cast<std::size_t>(portion)]) * servingWeight;
    // Capped while still a double, because converting one beyond the integer's range is undefined:
    // 5 portions of 20000 g become 65535, not 100000.
    const auto amount = static_cast<std::int32_t>(std::min(grams, static_cast<double>(kMaxFoodAmount)));
    // A tenth of 5 g is 0.5, truncated to 0, and becomes 1.
    return static_cast<std::uint16_t>(amount == 0 ? 1 : amount);
}

std::uint16_t OuncesInGrams(int ounces)
{
    return static_cast<std::uint16_t>(ounces * kGramsPerOunce);
}
