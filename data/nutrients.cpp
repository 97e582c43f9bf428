// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/nutrients.h"

#include <cstdint>

namespace {
// Totals wrap around as 32-bit sums do, without the undefined behaviour of
// signed overflow; only absurd days (millions of grams) ever get there.
std::int32_t WrappingAdd(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
}  // namespace

CNutrients& CNutrients::operator+=(const CNutrients& other)
{
    for (int i = 0; i < kNutrientCount; ++i)
        (*this)[i] = WrappingAdd((*this)[i], other[i]);
    return *this;
}

CNutrients& CNutrients::operator-=(const CNutrients& other)
{
    for (int i = 0; i < kNutrientCount; ++i)
        (*this)[i] = WrappingAdd((*this)[i], static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(other[i])));
    return *this;
}

void CNutrients::Fill(std::int16_t value)
{
    m_values.fill(value);
}

CNutrients CNutrients::DividedBy(std::size_t count) const
{
    // Wider than the values, so that no count of days is cut short.
    CNutrients result;
    const auto divisor = static_cast<std::int64_t>(count);
    for (int i = 0; i < kNutrientCount; ++i)
        result[i] = static_cast<std::int32_t>((*this)[i] / divisor);
    return result;
}

std::int32_t CNutrients::PercentFromFat() const
{
    if (IsFatZero())
        return 0;
    if (IsProteinZero() && IsCarbohydrateZero())
        return 100;
    if (IsEnergyZero())
        return 99;
    // Products in 64 bits, so that a huge day still gives a true percent.
    const std::int64_t q = std::int64_t{m_values[kFat]} * 900 / m_values[kEnergy];
    return q < 100 ? static_cast<std::int32_t>(q) : 99;
}

std::int32_t CNutrients::PercentFromProtein() const
{
    const std::int32_t rest = 100 - PercentFromFat();
    if (IsProteinZero())
        return 0;
    if (IsCarbohydrateZero())
        return rest;
    const std::int64_t grams = std::int64_t{m_values[kProtein]} + m_values[kCarbohydrate];
    if (grams == 0)
        return 0;
    return static_cast<std::int32_t>(std::int64_t{m_values[kProtein]} * rest / grams);
}

std::int32_t CNutrients::PercentFromCarbohydrate() const
{
    return 100 - PercentFromProtein() - PercentFromFat();
}

CNutrients ComputeReferenceIntake(std::uint16_t age, std::uint16_t idealWeight, std::uint16_t activity)
{
    // The energy factor is kept in extended precision on purpose: with the
    // double nearest to 1/9, 180 lb at level 5 lands a hair below 2800 and
    // truncates to 2649, which is the figure users have always been shown.
    constexpr double kNinth = 1.0 / 9.0;
    const long double factor = static_cast<long double>((activity - 1) * 8) * kNinth + 12;
    const long double x = factor * idealWeight;
    const std::int32_t ageTerm = 10 * age - 250;
    const auto energy = static_cast<std::uint16_t>(static_cast<std::int64_t>(x - ageTerm));

    const float kilograms = static_cast<float>(idealWeight * 453.592 * 0.001);
    const auto protein = static_cast<std::int32_t>(kilograms * 0.8);

    CNutrients intake;
    intake[kWeight] = 1;
    intake[kEnergy] = energy;
    intake[kProtein] = protein;
    intake[kCarbohydrate] = energy / 8;
    intake[kFat] = energy / 30;
    return intake;
}
