// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/weight_plan.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "data/day.h"
#include "res/strings/translatable.h"

std::int16_t ComputeMaintenanceCalories(std::uint16_t weight, std::uint16_t activity)
{
    // The constants and the order of the products are the ones the figures
    // users know were always computed with: 1/9 in double precision, the
    // tenth in single precision.
    constexpr double kNinth = 1.0 / 9.0;
    constexpr float kTenth = 0.1f;
    const double calories = ((activity - 1) * 6 * kNinth + 9) * weight * 12 * kTenth;
    return static_cast<std::int16_t>(calories);
}

void CSumOfDays::Add(const CNutrients& day)
{
    m_sum += day;
    ++m_count;
}

void CSumOfDays::Remove(const CNutrients& day)
{
    m_sum -= day;
    --m_count;
}

CNutrients CSumOfDays::Average() const
{
    return m_sum.DividedBy(m_count);
}

DayFileStatus CWeightPlan::Add(const std::string& file)
{
    if (IsFull())
        throw std::length_error("the weight control plan is full");
    std::optional<CNutrients> totals = LoadDayTotals(file);
    if (!totals) {
        // Read it once more as opening it would, for the reason to give.
        CDay day;
        const DayFileStatus status = ReadDayFile(file, day);
        if (!status.Ok())
            return status;
        totals = day.Totals().Day();  // it was mended in between
    }
    m_days.push_back({file, *totals});
    m_sum.Add(*totals);
    return {};
}

void CWeightPlan::Remove(std::size_t index)
{
    m_sum.Remove(m_days.at(index).totals);
    m_days.erase(m_days.begin() + static_cast<std::ptrdiff_t>(index));
}

namespace {
constexpr double kPoundsPerCalorie = 1.0 / kCaloriesPerPound;
constexpr double kKilogramsPerCalorie = kKilogramsPerPound / kCaloriesPerPound;
}  // namespace

CWeightProjection ProjectWeight(std::uint16_t weight, std::int16_t maintenance, std::int32_t averageEnergy,
                                std::uint16_t days, BodyUnits units)
{
    const double perCalorie = units == BodyUnits::us ? kPoundsPerCalorie : kKilogramsPerCalorie;
    CWeightProjection projection;
    // Full width: a 16-bit difference would turn a huge average intake
    // into a loss.
    projection.difference = std::int64_t{maintenance} - averageEnergy;
    projection.gain = projection.difference < 0;
    const std::int64_t calories = std::abs(projection.difference);
    projection.perWeek = static_cast<double>(calories * 7) * perCalorie;
    projection.perMonth = static_cast<double>(calories * 30) * perCalorie;
    projection.perQuarter = static_cast<double>(calories * 90) * perCalorie;
    projection.target = ProjectTargetWeight(weight, projection.difference, days, units);
    return projection;
}

double ProjectTargetWeight(std::uint16_t weight, std::int64_t difference, std::uint16_t days, BodyUnits units)
{
    // Pounds in whole numbers, as always; a kilogram is no whole number of
    // kilocalories.
    const std::int64_t calories = difference * days;
    const std::int64_t change = units == BodyUnits::us
                                    ? calories / -std::int64_t{kCaloriesPerPound}
                                    : static_cast<std::int64_t>(static_cast<double>(calories) /
                                                                -CaloriesPerWeightUnit(units));
    return static_cast<double>(std::max<std::int64_t>(weight + change, 0));
}

std::string_view DirectionText(bool gain)
{
    // English here and in figurel-cli; the dialog shows it translated.
    return gain ? FIGUREL_TEXT("strings", "GAIN") : FIGUREL_TEXT("strings", "LOSE");
}
