// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/day_commands.h"

#include <filesystem>
#include <iostream>
#include <optional>

#include "cli/commands.h"
#include "data/table_writer.h"
#include "data/amounts.h"
#include "data/day_file.h"
#include "data/file.h"
#include "data/food.h"
#include "data/food_search.h"
#include "data/food_table.h"
#include "data/format.h"
#include "data/personal_food_db.h"
#include "data/personal_food_line.h"
#include "data/weight_plan.h"

namespace {

bool FoodExists(std::uint16_t number)
{
    // The built-in test comes first, so the subtraction is reached only for other numbers.
    // Personal foods are numbered without gaps from kFirstPersonalFood: with three of them,
    // offsets 0, 1 and 2 exist and offset 3 does not.
    return IsBuiltInFood(number) || number - kFirstPersonalFood < PersonalFoods().Count();
}

std::uint16_t ParseFood(const std::string& text)
{
    // The upper bound is the largest 16-bit value, so the cast cannot wrap one number round to
    // another food's.
    const auto number = static_cast<std::uint16_t>(ParseNumber(text, "FOOD", 0, 65535));
    if (!FoodExists(number))
        throw CliError("there is no food " + text);
    return number;
}

// Only a built-in food's text has a serving part; a '[' in a personal
// food's name is the name's own.
std::string NameOf(std::uint16_t number)
{
    const std::string text = CFood::GetName(number);
    if (IsBuiltInFood(number))
        return std::string(SplitFoodDisplayString(text).name);
    // The name is what follows the first ';'. Without one, find returns npos, npos + 1 wraps to 0,
    // and the whole text is the name.
    return text.substr(text.find(';') + 1);
}

std::string ServingOf(std::uint16_t number)
{
    // A personal food gives an empty text, which still fills its cell, so the columns after it
    // stay in place.
    return IsBuiltInFood(number) ? std::string(SplitFoodDisplayString(CFood::GetName(number)).serving) : std::string();
}

int ParseMeal(const std::string& text)
{
    // Names match in any case, but the number is compared as text: "3" is meal 3, while "03" and
    // "+3" match nothing and end in the usage error.
    for (int meal = 0; meal < kMealCount; ++meal)
        if (LowerCase(text) == LowerCase(MealName(meal)) || text == std::to_string(meal))
            return meal;
    throw CliError("MEAL must be 0 to 5 or a meal name (BREAKFAST, \"SNACK - Morning\", LUNCH, "
                   "\"SNACK - Afternoon\", DINNER, \"SNACK - Evening\"): " + text,
                   true);
}

void ReadDay(const std::string& path, CDay& day)
{
    const DayFileStatus status = ReadDayFile(path, day);
    // Not flagged as a usage error, so ReportError returns 1 and leaves the usage out.
    if (!status.Ok())
        throw CliError(status.Message(path));
}

bool CanOpen(const std::string& path)
{
    try {
        // Only whether opening throws matters; the CFile is a temporary and is gone once the
        // statement ends.
        CFile().OpenForReading(path);
        return true;
    } catch (const CFileException&) {
        return false;
    }
}

}  // namespace

void ShowFood(const Arguments& arguments, std::ostream& out)
{
    const std::vector<std::string>& args = arguments.operands;
    // args[0] is read without a count check, so the command's rules must have demanded the
    // operand.
    const std::uint16_t number = ParseFood(args[0]);
    // Without GRAMS the amount is 0, which GetValues takes as one serving; ListFoods gets its
    // serving_g column the same way.
    const auto grams = args.size() > 1 ? static_cast<std::uint16_t>(ParseNumber(args[1], "GRAMS", 0, kMaxFoodAmount)) : 0;
    const CNutrients values = CFood::GetValues(number, grams);
    CTableWriter table(out, WithValueColumns({"food", "name", "serving", "grams", "servings"}));
    table.Cell(number).Cell(NameOf(number)).Cell(ServingOf(number)).Cell(grams);
    // The servings are worked out from the weight in values, not from grams, which is 0 when no
    // amount was given.
    table.Cell(OneDecimalText(CFood::GetServings(number, static_cast<std::uint16_t>(values[kWeight]))));
    table.Cells(values).EndRow();
}

void ListFoods(const Arguments& arguments, std::ostream& out)
{
    std::vector<std::uint16_t> foods;
    if (const std::string* group = arguments.Value("--group")) {
        // The bounds keep the index inside kFoodGroups. A group is a run of consecutive numbers:
        // first 40 and count 3 would list foods 40, 41 and 42.
        const FoodGroup run = kFoodGroups[static_cast<std::size_t>(ParseNumber(*group, "G", 0, kFoodGroupCount - 1))];
        for (int i = 0; i < run.count; ++i)
            foods.push_back(static_cast<std::uint16_t>(run.first + i));
    } else if (const std::string* text = arguments.Value("--search")) {
        // No matcher means the text held nothing to search for, which is reported as a usage error
        // rather than listing every food.
        const std::optional<CFoodMatcher> matcher = CFoodMatcher::FromSearchText(*text);
        if (!matcher)
            throw CliError("the search text is empty", true);
        foods = SearchFoods(*matcher);
    } else {
        // Counted wider than a food number: the last one is 65535.
        for (std::size_t n = 0; n < kBuiltInFoods + std::size_t{PersonalFoods().Count()}; ++n)
            foods.push_back(static_cast<std::uint16_t>(n));
    }
    CTableWriter table(out, WithNutrientColumns({"food", "name", "serving", "serving_g"}));
    for (std::uint16_t number : foods) {
        table.Cell(number).Cell(NameOf(number)).Cell(ServingOf(number));
        // Two lookups: amount 0 gives the weight of one serving, amount 100 the nutrients per 100
        // grams. The header has no weight column of its own, hence NutrientCells instead of Cells.
        table.Cell(CFood::GetValues(number, 0)[kWeight]).NutrientCells(CFood::GetValues(number, 100)).EndRow();
    }
}

void ShowDay(const Arguments& arguments, std::ostream& out)
{
    CDay day;
    // Read before the table is made, so a day that cannot be read throws before anything reaches
    // out.
    ReadDay(arguments.operands[0], day);
    // One shape for every row: the day's row alone fills the percents.
    CTableWriter table(out, WithPercentColumns(WithValueColumns({"meal", "food", "name", "amount"})));
    for (int meal = 0; meal < kMealCount; ++meal)
        for (std::size_t i = 0; i < day[meal].GetSize(); ++i) {
            const CFood& food = day[meal][i];
            table.Cell(MealName(meal)).Cell(food.GetNumber()).Cell(NameOf(food.GetNumber())).Cell(food.GetAmount());
            table.Cells(CFood::GetValues(food.GetNumber(), food.GetAmount())).EndRow();
        }
    // Meal totals follow after all the foods. They carry "total" in the meal column and the meal's
    // name in the name column; meals without food get no row.
    for (int meal = 0; meal < kMealCount; ++meal)
        if (!day[meal].IsEmpty())
            table.Cell("total").Cell("").Cell(MealName(meal)).Cell("").Cells(day.Totals().Meal(meal)).EndRow();
    const CNutrients& totals = day.Totals().Day();
    // Written for an empty day too, so the last row is the day's whatever the file holds.
    table.Cell("day").Cell("").Cell("").Cell("").Cells(totals).PercentCells(totals).EndRow();
}

void NewDay(const Arguments& arguments, std::ostream&)
{
    const std::string& path = arguments.operands[0];
    const std::string taken = path + " already exists; it was left as it is.";
    std::error_code error;
    // With an error_code, exists returns false instead of throwing when the path cannot be
    // examined; UpdateFile then meets the problem and its status reports it.
    if (std::filesystem::exists(path, error))
        throw CliError(taken);
    // Asked again under the file's lock: a day another program makes in the
    // meantime is never overwritten.
    const std::string empty = DayFileBytes(CDay{});
    const DayFileStatus status = UpdateFile(path, [&](CByteStream* old, CByteStream& out) {
        // A stream for the old contents means the file has appeared since the first check.
        if (old)
            throw CliError(taken);
        out.Write(empty.data(), empty.size());
    });
    if (!status.Ok())
        throw CliError(status.Message(path));
}

void AddFood(const Arguments& arguments, std::ostream&)
{
    const std::vector<std::string>& args = arguments.operands;
    // Meal, food and amount are all parsed before the file is touched, so a mistyped argument
    // leaves the day as it was.
    const int meal = ParseMeal(args[1]);
    const std::uint16_t number = ParseFood(args[2]);
    // Without an amount the food goes in as one serving, by its weight.
    const CFood food = args.size() > 3
                           ? CFood(number, static_cast<std::uint16_t>(ParseNumber(args[3], "GRAMS", 0, kMaxFoodAmount)))
                           : CFood::Serving(number);
    // Read, added to and saved under one lock: another program adding to
    // the same day at the same time loses nothing.
    const std::string& path = args[0];
    // Given the folder of the day file: "days/mon" passes "days", and a bare "mon" passes an empty
    // text.
    RemoveStaleDayTemporaries(std::filesystem::path(path).parent_path().string());
    const DayFileStatus status = UpdateDayFile(path, [meal, &food](CDay& day) {
        // Room is checked on the day just read under the lock, since an earlier look could miss
        // foods added meanwhile.
        if (!DayHasRoomFor(day, 1))
            throw CliError(DayFullMessage());
        day.Add(meal, food);
    });
    if (!status.Ok())
        throw CliError(status.Message(path));
}

void SaveMealAsFood(const Arguments& arguments, std::ostream& out)
{
    const std::vector<std::string>& args = arguments.operands;
    const int meal = ParseMeal(args[1]);
    CDay day;
    ReadDay(args[0], day);
    // An empty meal is refused before the personal food file is touched, as it would make a food
    // without values.
    if (day[meal].IsEmpty())
        throw CliError(MealName(meal) + " of " + args[0] + " holds no food; nothing was written");
    AddedPersonalFood added;
    try {
        // --name is dereferenced without a null check, so the command's rules must require it.
        added = AddPersonalFood(PersonalFoods().Path(), *arguments.Value("--name"),
                                PersonalFoodValues(day.Totals().Meal(meal)));
    } catch (const PersonalFoodRefused& e) {
        // main catches only CliError, so the refusal has to be turned into one to be reported.
        throw CliError(e.what());
    }
    // The note goes to stderr, which leaves standard output holding just the line that was
    // written.
    if (const std::string note = ShortenedNameNote(added.line); !note.empty())
        std::cerr << "figurel-cli: " << note << '\n';
    out << added.line.text;
}

void ShowPlan(const Arguments& arguments, std::ostream& out)
{
    // Reads one required numeric option; the range differs per option, and a missing one is a
    // usage error naming it.
    const auto number = [&arguments](const char* option, const char* what, long low, long high) {
        const std::string* value = arguments.Value(option);
        if (!value)
            throw CliError(std::string("plan needs ") + option + " " + what, true);
        return static_cast<std::uint16_t>(ParseNumber(*value, what, low, high));
    };
    const BodyUnits units = arguments.Units();
    // The accepted weights depend on the units, so the units are settled before --weight is read.
    const SettingBounds weights = SettingRange(Setting::PlanCurrentWeight, units);
    const std::uint16_t weight = number("--weight", "W", weights.low, weights.high);
    const std::uint16_t activity = number("--activity", "A", kMinPlanActivity, kMaxPlanActivity);
    const std::uint16_t days = number("--days", "N", kMinPlanDays, kMaxPlanDays);
    const std::vector<std::string>& files = arguments.operands;
    if (files.empty())
        throw CliError("plan needs at least one day FILE", true);
    if (files.size() > CWeightPlan::kMaxDays)
        throw CliError("a plan holds at most " + std::to_string(CWeightPlan::kMaxDays) + " days");

    CWeightPlan plan;
    for (const std::string& file : files) {
        // Counted like the dialog counts it, but a mistyped name should not
        // pass unnoticed.
        if (!CanOpen(file))
            std::cerr << "figurel-cli: " << file << " cannot be opened; it counts as a day with nothing eaten\n";
        // Called even after the warning above; only a status that is not Ok ends the plan.
        const DayFileStatus status = plan.Add(file);
        if (!status.Ok())
            throw CliError(status.Message(file));
    }
    const CNutrients average = plan.Average();
    // Maintenance is computed from the weight in pounds, while ProjectWeight takes the weight as
    // typed, together with its units. Swapping the two would go wrong whenever the units are not
    // pounds.
    const auto pounds = static_cast<std::uint16_t>(StoredFromShown(BodyMeasure::weight, units, weight));
    const std::int16_t maintenance = ComputeMaintenanceCalories(pounds, activity);
    const CWeightProjection projection = ProjectWeight(weight, maintenance, average[kEnergy], days, units);
    CTableWriter table(out, {"days", "energy", "fat", "maintenance", "difference", "direction", "week", "month",
                             "quarter", "target"});
    table.Cell(static_cast<long long>(plan.DayCount())).Cell(average[kEnergy]).Cell(average.PercentFromFat());
    table.Cell(maintenance).Cell(projection.difference).Cell(std::string(DirectionText(projection.gain)));
    table.Cell(OneDecimalText(projection.perWeek)).Cell(OneDecimalText(projection.perMonth));
    table.Cell(OneDecimalText(projection.perQuarter)).Cell(OneDecimalText(projection.target)).EndRow();
}
