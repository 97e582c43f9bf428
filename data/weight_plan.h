// SPDX-License-Identifier: GPL-3.0-or-later
// The weight control plan: recorded days, their average, and how weight
// follows from eating like that average.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/body_units.h"
#include "data/day_file.h"
#include "data/nutrients.h"
#include "data/settings.h"

// The ranges the plan's inputs are kept in, those of their settings: the
// weight in pounds, the activity level from sedentary to strenuous, and the
// length of the projection in days.
inline const int kMinPlanWeight = SettingRange(Setting::PlanCurrentWeight).low;
inline const int kMaxPlanWeight = SettingRange(Setting::PlanCurrentWeight).high;
inline const int kMinPlanActivity = SettingRange(Setting::PlanActivityLevel).low;
inline const int kMaxPlanActivity = SettingRange(Setting::PlanActivityLevel).high;
inline const int kMinPlanDays = SettingRange(Setting::PlanDays).low;
inline const int kMaxPlanDays = SettingRange(Setting::PlanDays).high;

// Calories a day that keep a weight in pounds at an activity level, both in
// the plan's ranges: 10.8 kcal per pound at level 1 and 0.8 more for each
// level above.
std::int16_t ComputeMaintenanceCalories(std::uint16_t weight, std::uint16_t activity);

// Days' totals added up, and the average day they make: the one sum and
// average of days, for the plan and for figurel-cli days.
class CSumOfDays {
public:
    void Add(const CNutrients& day);
    void Remove(const CNutrients& day);

    std::size_t Count() const { return m_count; }
    // In the program's 32-bit arithmetic on nutrient values.
    const CNutrients& Sum() const { return m_sum; }
    // Each value of the sum divided by the number of days, truncated; only
    // when there are days.
    CNutrients Average() const;

private:
    CNutrients m_sum;
    std::size_t m_count = 0;
};

// Days, each one day file. A day keeps the totals its file held when it was
// added, so removing it takes away exactly what it brought, whatever has
// happened to the file since.
class CWeightPlan {
public:
    struct Day {
        std::string file;
        CNutrients totals;
    };

    // The average divides by a 16-bit count.
    static constexpr std::size_t kMaxDays = 65535;

    // Adds file as one more day. A file that cannot be opened counts as a
    // day with nothing eaten; one that opens but does not hold a day is not
    // added, and the status tells why, as opening it would. Call only while
    // the plan is not full.
    DayFileStatus Add(const std::string& file);
    void Remove(std::size_t index);

    const std::vector<Day>& Days() const { return m_days; }
    std::size_t DayCount() const { return m_days.size(); }
    bool IsFull() const { return m_days.size() >= kMaxDays; }
    const CNutrients& Sum() const { return m_sum.Sum(); }
    // Only for a plan with days.
    CNutrients Average() const { return m_sum.Average(); }

private:
    std::vector<Day> m_days;
    CSumOfDays m_sum;
};

// What eating averageEnergy a day does to weight, at kCaloriesPerPound a
// pound (CaloriesPerWeightUnit a kilogram), in the units the weight is in.
struct CWeightProjection {
    std::int64_t difference = 0;  // maintenance minus average energy, kcal a day
    bool gain = false;            // eating above maintenance
    double perWeek = 0;           // pounds or kilograms lost or gained in 7 days
    double perMonth = 0;          // in 30 days
    double perQuarter = 0;        // in 90 days
    double target = 0;            // the weight after the projection's days
};

// The maintenance comes from the weight in pounds, whatever the units.
CWeightProjection ProjectWeight(std::uint16_t weight, std::int16_t maintenance, std::int32_t averageEnergy,
                                std::uint16_t days, BodyUnits units);

// The weight after days of eating difference below maintenance (above it
// when negative): whole units lost or gained, truncated, and never below 0,
// since a straight line through a long fast would run past nothing.
double ProjectTargetWeight(std::uint16_t weight, std::int64_t difference, std::uint16_t days, BodyUnits units);

// "GAIN" or "LOSE", the word the projection reads with.
std::string_view DirectionText(bool gain);
