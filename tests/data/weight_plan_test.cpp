// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/weight_plan.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "data/day.h"
#include "data/format.h"

namespace fs = std::filesystem;

namespace {

// Food 114 has 100 kcal, 6 g protein, 11 g carbohydrate and 4 g fat in 100 g;
// food 160 twice that energy.
constexpr std::uint16_t kChili = 114, kSandwich = 160;

// A day with one food in one meal, so its totals are those of that food alone.
CDay DayOf(std::uint16_t food, std::uint16_t grams)
{
    CDay day;
    day.Add(2, CFood(food, grams));
    return day;
}

}  // namespace

TEST(MaintenanceCalories, WorkedExamples)
{
    // (4 * 5 + 50) * 180 / 5 = 2520. All three examples divide without a remainder; rounding is
    // left to the next test.
    EXPECT_EQ(ComputeMaintenanceCalories(180, 5), 2520);
    EXPECT_EQ(ComputeMaintenanceCalories(100, 1), 1080);
    EXPECT_EQ(ComputeMaintenanceCalories(400, 10), 7200);
}

// ASSERT stops at the first wrong pair, so a broken formula does not report the whole range.
TEST(MaintenanceCalories, IsTheExactFigureRoundedDownAcrossTheRange)
{
    // ((A - 1) * 2/3 + 9) * 1.2 * W is (4A + 50) * W / 5 exactly.
    for (int activity = kMinPlanActivity; activity <= kMaxPlanActivity; ++activity)
        for (int weight = kMinPlanWeight; weight <= kMaxPlanWeight; ++weight)
            ASSERT_EQ(ComputeMaintenanceCalories(static_cast<std::uint16_t>(weight), static_cast<std::uint16_t>(activity)),
                      (4 * activity + 50) * weight / 5)
                << "weight " << weight << ", level " << activity;
}

// The arguments of one projection, then what it must give. The difference is maintenance less
// energy eaten, so a positive one means weight lost. The rates and the target are compared as the
// texts shown.
struct ProjectionCase {
    BodyUnits units;
    const char* what;
    std::uint16_t weight;
    std::int16_t maintenance;
    std::int32_t energy;
    std::uint16_t days;
    std::int64_t difference;
    const char* direction;
    const char* week;
    const char* month;
    const char* quarter;
    const char* target;
};

class Projection : public testing::TestWithParam<ProjectionCase> {};

TEST_P(Projection, ShowsWhatTheDialogShows)
{
    const ProjectionCase& c = GetParam();
    SCOPED_TRACE(c.what);
    const CWeightProjection p = ProjectWeight(c.weight, c.maintenance, c.energy, c.days, c.units);
    EXPECT_EQ(p.difference, c.difference);
    // A difference of 0 counts as no gain and reads "LOSE".
    EXPECT_EQ(DirectionText(p.gain), c.direction);
    // The texts expected have one rounded decimal below ten and are cut to whole numbers from ten
    // up: 1.09 is "1.1", while 81.99 is "81".
    EXPECT_EQ(OneDecimalText(p.perWeek), c.week);
    EXPECT_EQ(OneDecimalText(p.perMonth), c.month);
    EXPECT_EQ(OneDecimalText(p.perQuarter), c.quarter);
    EXPECT_EQ(OneDecimalText(p.target), c.target);
}

// In the worked example 500 kcal a day at 3200 kcal a pound are 1.09 pounds in 7 days, 4.69 in 30
// and 14.06 in 90. For the target, 60 days make 30000 kcal or 9.375 pounds, of which 9 count: 180
// - 9 = 171. The tests are named by index because GoogleTest allows no blanks or punctuation in a
// name.
INSTANTIATE_TEST_SUITE_P(
    Cases, Projection,
    testing::Values(
        ProjectionCase{BodyUnits::us, "worked example: 14, not 14.1", 180, 2520, 2020, 60, 500, "LOSE", "1.1", "4.7", "14", "171"},
        ProjectionCase{BodyUnits::us, "at maintenance", 180, 2520, 2520, 60, 0, "LOSE", "0.0", "0.0", "0.0", "180"},
        ProjectionCase{BodyUnits::us, "above maintenance", 180, 2520, 3520, 60, -1000, "GAIN", "2.2", "9.4", "28", "198"},
        // A 16-bit difference would wrap to +28056 and promise a loss.
        ProjectionCase{BodyUnits::us, "an average beyond 16 bits", 180, 2520, 40000, 60, -37480, "GAIN", "81", "351", "1054", "882"},
        // 100 - 123 held as an unsigned 16-bit sum would be 65513 pounds.
        ProjectionCase{BodyUnits::us, "a long fast stops at nothing", 100, 1080, 0, 365, 1080, "LOSE", "2.4", "10", "30", "0.0"},
        // In kilograms: 80 kg is kept by the maintenance of 176 lb; 30000
        // kcal are 4.25 kg, of which whole kilograms count.
        ProjectionCase{BodyUnits::metric, "kilograms", 80, 2464, 1964, 60, 500, "LOSE", "0.5", "2.1", "6.4", "76"},
        ProjectionCase{BodyUnits::metric, "kilograms gained", 80, 2464, 3464, 60, -1000, "GAIN", "1.0", "4.3", "12", "88"},
        ProjectionCase{BodyUnits::metric, "kilograms at maintenance", 80, 2464, 2464, 60, 0, "LOSE", "0.0", "0.0", "0.0", "80"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// Only whole pounds of 3200 kcal or kilograms of 7055 kcal move the target, in either direction.
// The fourth line has 32768 * 365 / 3200 = 3737.6, so 3737 pounds are gained. The last has 365000
// / 7055 = 51 kilograms to lose from 50, and the target stops at 0.
TEST(TargetWeight, TruncatesTowardZero)
{
    EXPECT_EQ(ProjectTargetWeight(180, 500, 7, BodyUnits::us), 179);   // 3500 / -3200 is -1, not -2
    EXPECT_EQ(ProjectTargetWeight(180, -500, 7, BodyUnits::us), 181);
    EXPECT_EQ(ProjectTargetWeight(180, 3199, 1, BodyUnits::us), 180);
    EXPECT_EQ(ProjectTargetWeight(400, -32768, 365, BodyUnits::us), 400 + 3737);
    EXPECT_EQ(ProjectTargetWeight(80, 7054, 1, BodyUnits::metric), 80);  // 7054 kcal fall short of a kilogram
    EXPECT_EQ(ProjectTargetWeight(80, 7055, 1, BodyUnits::metric), 79);
    EXPECT_EQ(ProjectTargetWeight(80, -7055, 1, BodyUnits::metric), 81);
    EXPECT_EQ(ProjectTargetWeight(50, 1000, 365, BodyUnits::metric), 0);
}

// Gives each test a new folder of its own for day files and removes it afterwards.
class WeightPlan : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "figurel-plan-XXXXXX").string();
        // mkdtemp makes the folder and writes its final name over the X's, so it needs a writable
        // string, and the path may be taken from it only afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
    }
    void TearDown() override
    {
        std::error_code ignored;
        // The overload with an error code does not throw when something cannot be removed.
        fs::remove_all(m_folder, ignored);
    }

    std::string Write(const std::string& name, const CDay& day) const
    {
        const std::string path = PathOf(name);
        // EXPECT and not ASSERT, since ASSERT returns without a value and this function must
        // return the path.
        EXPECT_TRUE(WriteDayFile(path, day).Ok());
        return path;
    }
    std::string PathOf(const std::string& name) const { return (m_folder / name).string(); }

    fs::path m_folder;
};

TEST(SumOfDays, AddsAndRemovesDaysAndAveragesOverEveryOne)
{
    CSumOfDays sum;
    const CNutrients light(100, 1, 2, 3, 4);
    // More days than a 16-bit count holds, as figurel-cli days may be given.
    for (int i = 0; i < 70000; ++i)
        sum.Add(light);
    // Chosen so that truncation shows: the energy is 7000000 + 139999 * 0 aside from its own
    // column order, see the sums below.
    const CNutrients heavy(69999, 139999, 0, -70001, 7);
    sum.Add(heavy);
    EXPECT_EQ(sum.Count(), 70001u);
    EXPECT_EQ(sum.Average(), CNutrients(100, 2, 1, 1, 4));
    // Taking the day away again must leave exactly the 70000 light ones, in the sum and in the
    // count the average divides by.
    sum.Remove(heavy);
    EXPECT_EQ(sum.Sum(), CNutrients(7000000, 70000, 140000, 210000, 280000));
    EXPECT_EQ(sum.Average(), light);
}

TEST_F(WeightPlan, AveragesItsDaysTruncating)
{
    CWeightPlan plan;
    ASSERT_TRUE(plan.Add(Write("a.fg3", DayOf(kChili, 2020))).Ok());
    ASSERT_TRUE(plan.Add(Write("b.fg3", DayOf(kSandwich, 1501))).Ok());
    EXPECT_EQ(plan.DayCount(), 2u);
    EXPECT_EQ(plan.Sum(), CNutrients(3521, 5022, 271, 552, 200));
    // 3521 / 2 and 271 / 2 both end in a half, which is dropped.
    EXPECT_EQ(plan.Average(), CNutrients(1760, 2511, 135, 276, 100));
    EXPECT_EQ(plan.Days()[1].file, PathOf("b.fg3"));
}

TEST_F(WeightPlan, TheSameFileTwiceKeepsTheAverage)
{
    const std::string a = Write("a.fg3", DayOf(kChili, 2020));
    CWeightPlan plan;
    ASSERT_TRUE(plan.Add(a).Ok());
    const CNutrients once = plan.Average();
    ASSERT_TRUE(plan.Add(a).Ok());
    // The second Add is a day of its own and not a duplicate to ignore: sum and count both double,
    // so the average stays.
    EXPECT_EQ(plan.DayCount(), 2u);
    EXPECT_EQ(plan.Average(), once);
    EXPECT_EQ(once.PercentFromFat(), 35);
}

TEST_F(WeightPlan, AFileThatCannotBeOpenedIsADayWithNothingEaten)
{
    CWeightPlan plan;
    ASSERT_TRUE(plan.Add(Write("a.fg3", DayOf(kChili, 2020))).Ok());
    EXPECT_TRUE(plan.Add(PathOf("gone.fg3")).Ok());
    EXPECT_EQ(plan.DayCount(), 2u);
    // The 2020 kcal of the one real day are spread over two days.
    EXPECT_EQ(plan.Average()[kEnergy], 1010);
}

TEST_F(WeightPlan, AFileThatHoldsNoDayIsRefusedWithItsMessage)
{
    const std::string bad = PathOf("bad.fg3");
    // The length is given because the bytes contain zeros, at which a plain C string would end.
    // The unnamed stream closes at the end of the statement, so the bytes are in the file before
    // the plan reads it.
    std::ofstream(bad, std::ios::binary) << std::string("\x01\x00\x01\x80\x00\x00", 6);
    CWeightPlan plan;
    const DayFileStatus status = plan.Add(bad);
    EXPECT_EQ(status.Message(bad), "Unexpected file format.");
    // A refused file must leave neither a day nor part of its figures behind.
    EXPECT_EQ(plan.DayCount(), 0u);
    EXPECT_EQ(plan.Sum(), CNutrients{});
}

TEST_F(WeightPlan, RemovingTakesAwayWhatTheDayBrought)
{
    const std::string a = Write("a.fg3", DayOf(kChili, 2020));
    CWeightPlan plan;
    ASSERT_TRUE(plan.Add(a).Ok());
    Write("a.fg3", DayOf(kSandwich, 500));  // the file changes while it is in the plan
    ASSERT_TRUE(plan.Add(a).Ok());
    // Removes the first entry, which was read while the file still held 2020 g. Reading the file
    // again here would take off only 500 g and leave 2020 g in the sum instead of 500.
    plan.Remove(0);
    EXPECT_EQ(plan.DayCount(), 1u);
    EXPECT_EQ(plan.Sum(), CNutrients(500, 1000, 50, 110, 40));
    // The later day has moved up to index 0.
    plan.Remove(0);
    EXPECT_EQ(plan.Sum(), CNutrients{});
}
