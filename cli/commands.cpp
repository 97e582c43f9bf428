// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands.h"

#include <charconv>
#include <filesystem>
#include <iostream>
#include <cstdio>
#include <map>
#include <optional>

#include "cli/calculator_commands.h"
#include "cli/days_command.h"
#include "cli/table_writer.h"
#include "cli/usda_commands.h"
#include "data/day_file.h"
#include "data/file.h"
#include "data/food.h"
#include "data/food_search.h"
#include "data/food_table.h"
#include "data/format.h"
#include "data/personal_food_db.h"
#include "data/weight_plan.h"

const char* const kUsage =
    "usage: figurel-cli [--userfood PATH] COMMAND ...\n"
    "       figurel-cli --help | --version\n"
    "  food N [GRAMS]                  one food for an amount (GRAMS omitted or 0: one serving)\n"
    "  foods [--group G | --search TEXT]  foods with values per 100 g\n"
    "  show FILE                       the foods and totals of a day file\n"
    "  new FILE                        create an empty day file\n"
    "  add FILE MEAL FOOD [GRAMS]      add a food to a meal (0..5 or its name)\n"
    "  intake AGE IDEAL_WEIGHT ACTIVITY  recommended daily intake\n"
    "  weight HEIGHT SEX FRAME         desirable weight (SEX male or female, FRAME small,\n"
    "                                  medium or large)\n"
    "  bmi WEIGHT HEIGHT               body mass index (pounds, inches)\n"
    "  expenditure WEIGHT MINUTES ACTIVITY\n"
    "                                  energy an activity spends (ACTIVITY its row in the\n"
    "                                  list, from 0) and how often to do it to lose a pound\n"
    "  plan --weight W --activity A --days N FILE...\n"
    "                                  weight control plan: each FILE one day (a file that\n"
    "                                  cannot be opened counts as a day with nothing eaten)\n"
    "  print FILE --pdf OUT [--resolution DPI]\n"
    "                                  the nutritional analysis of a day file as a PDF\n"
    "                                  (DPI 72 to 2400, default 300)\n"
    "  usda search TEXT                USDA foods by name, per 100 g, with their measures\n"
    "  usda show NDB                   one USDA food, and each measure as a serving\n"
    "  usda add NDB [--measure NAME | --grams G] [--name TEXT]\n"
    "                                  append the food to the personal food file, one\n"
    "                                  serving (default its first measure, else 100 g)\n"
    "  days FILE... [--csv]            the totals of each day file and their average\n";

long ParseNumber(const std::string& text, const char* what, long low, long high)
{
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < low || value > high)
        throw CliError(std::string(what) + " must be a whole number from " + std::to_string(low) + " to " +
                           std::to_string(high) + ": " + text,
                       true);
    return value;
}

void ExpectArguments(const std::vector<std::string>& args, std::size_t least, std::size_t most)
{
    if (args.size() < least + 1 || args.size() > most + 1)
        throw CliError("wrong number of arguments for " + args[0], true);
}

int ReportError(const CliError& error)
{
    // Whatever the program wrote to standard output goes out first.
    std::cout.flush();
    std::fprintf(stderr, "figurel-cli: %s\n%s", error.what(), error.m_usage ? kUsage : "");
    return error.m_usage ? 2 : 1;
}

namespace {

bool FoodExists(std::uint16_t number)
{
    return IsBuiltInFood(number) || number - kFirstPersonalFood < PersonalFoods().Count();
}

std::uint16_t ParseFood(const std::string& text)
{
    const auto number = static_cast<std::uint16_t>(ParseNumber(text, "FOOD", 0, 65535));
    if (!FoodExists(number))
        throw CliError("there is no food " + text);
    return number;
}

std::string NameOf(std::uint16_t number)
{
    return std::string(SplitFoodDisplayString(CFood::GetName(number)).name);
}

std::string ServingOf(std::uint16_t number)
{
    return std::string(SplitFoodDisplayString(CFood::GetName(number)).serving);
}

int ParseMeal(const std::string& text)
{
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
    if (!status.Ok())
        throw CliError(status.Message(path));
}

void WriteDay(const std::string& path, const CDay& day)
{
    const DayFileStatus status = WriteDayFile(path, day);
    if (!status.Ok())
        throw CliError(status.Message(path));
}

void ShowFood(const std::vector<std::string>& args, std::ostream& out)
{
    ExpectArguments(args, 1, 2);
    const std::uint16_t number = ParseFood(args[1]);
    const auto grams = args.size() > 2 ? static_cast<std::uint16_t>(ParseNumber(args[2], "GRAMS", 0, 65535)) : 0;
    const CNutrients values = CFood::GetValues(number, grams);
    CTableWriter table(out, WithValueColumns({"food", "name", "serving", "grams", "servings"}));
    table.Cell(number).Cell(NameOf(number)).Cell(ServingOf(number)).Cell(grams);
    table.Cell(OneDecimalText(CFood::GetServings(number, static_cast<std::uint16_t>(values[kWeight]))));
    table.Cells(values).EndRow();
}

void ListFoods(const std::vector<std::string>& args, std::ostream& out)
{
    std::vector<std::uint16_t> foods;
    if (args.size() == 1) {
        // Counted wider than a food number: the last one is 65535.
        for (std::size_t n = 0; n < kBuiltInFoods + std::size_t{PersonalFoods().Count()}; ++n)
            foods.push_back(static_cast<std::uint16_t>(n));
    } else if (args.size() == 3 && args[1] == "--group") {
        const FoodGroup group = kFoodGroups[static_cast<std::size_t>(ParseNumber(args[2], "G", 0, kFoodGroupCount - 1))];
        for (int i = 0; i < group.count; ++i)
            foods.push_back(static_cast<std::uint16_t>(group.first + i));
    } else if (args.size() == 3 && args[1] == "--search") {
        const std::optional<CFoodMatcher> matcher = CFoodMatcher::FromSearchText(args[2]);
        if (!matcher)
            throw CliError("the search text is empty", true);
        foods = SearchFoods(*matcher);
    } else {
        throw CliError("foods takes --group G or --search TEXT", true);
    }
    CTableWriter table(out, WithNutrientColumns({"food", "name", "serving", "serving_g"}));
    for (std::uint16_t number : foods) {
        table.Cell(number).Cell(NameOf(number)).Cell(ServingOf(number));
        table.Cell(CFood::GetValues(number, 0)[kWeight]).NutrientCells(CFood::GetValues(number, 100)).EndRow();
    }
}

void ShowDay(const std::vector<std::string>& args, std::ostream& out)
{
    ExpectArguments(args, 1, 1);
    CDay day;
    ReadDay(args[1], day);
    CTableWriter table(out, WithValueColumns({"meal", "food", "name", "amount"}));
    for (int meal = 0; meal < kMealCount; ++meal)
        for (std::size_t i = 0; i < day[meal].GetSize(); ++i) {
            const CFood& food = day[meal][i];
            table.Cell(MealName(meal)).Cell(food.GetNumber()).Cell(NameOf(food.GetNumber())).Cell(food.GetAmount());
            table.Cells(CFood::GetValues(food.GetNumber(), food.GetAmount())).EndRow();
        }
    for (int meal = 0; meal < kMealCount; ++meal)
        if (!day[meal].IsEmpty())
            table.Cell("total").Cell("").Cell(MealName(meal)).Cell("").Cells(day.Totals().Meal(meal)).EndRow();
    const CNutrients& totals = day.Totals().Day();
    table.Cell("day").Cell("").Cell("").Cell("").Cells(totals).EndRow();
    table.Cell("percent").Cell(NutrientColumnName(kFat)).Cell(totals.PercentFromFat());
    table.Cell(NutrientColumnName(kProtein)).Cell(totals.PercentFromProtein());
    table.Cell(NutrientColumnName(kCarbohydrate)).Cell(totals.PercentFromCarbohydrate()).EndRow();
}

void NewDay(const std::vector<std::string>& args, std::ostream&)
{
    ExpectArguments(args, 1, 1);
    std::error_code error;
    if (std::filesystem::exists(args[1], error))
        throw CliError(args[1] + " already exists; it was left as it is.");
    WriteDay(args[1], CDay{});
}

void AddFood(const std::vector<std::string>& args, std::ostream&)
{
    ExpectArguments(args, 3, 4);
    const int meal = ParseMeal(args[2]);
    const std::uint16_t number = ParseFood(args[3]);
    // Without an amount the food goes in as one serving, by its weight.
    const auto grams = args.size() > 4 ? static_cast<std::uint16_t>(ParseNumber(args[4], "GRAMS", 0, 65535))
                                       : static_cast<std::uint16_t>(CFood::GetValues(number, 0)[kWeight]);
    CDay day;
    ReadDay(args[1], day);
    if (!DayHasRoomFor(day, 1))
        throw CliError(DayFullMessage());
    day.Add(meal, CFood(number, grams));
    WriteDay(args[1], day);
}

void ShowIntake(const std::vector<std::string>& args, std::ostream& out)
{
    ExpectArguments(args, 3, 3);
    const auto age = static_cast<std::uint16_t>(ParseNumber(args[1], "AGE", 1, 150));
    const auto weight = static_cast<std::uint16_t>(ParseNumber(args[2], "IDEAL_WEIGHT", 1, 1000));
    const auto activity = static_cast<std::uint16_t>(ParseNumber(args[3], "ACTIVITY", 1, 10));
    CTableWriter table(out, WithNutrientColumns({}));
    table.NutrientCells(ComputeReferenceIntake(age, weight, activity)).EndRow();
}

// Whether the file opens for reading the way a day file is read.
bool CanOpen(const std::string& path)
{
    try {
        CFile().OpenForReading(path);
        return true;
    } catch (const CFileException&) {
        return false;
    }
}

// The plan's three options, each given once, and its day files.
struct PlanArguments {
    std::uint16_t weight = 0, activity = 0, days = 0;
    std::vector<std::string> files;
};

PlanArguments ParsePlanArguments(const std::vector<std::string>& args)
{
    std::map<std::string, std::string> options;
    PlanArguments parsed;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--weight" || arg == "--activity" || arg == "--days") {
            if (i + 1 == args.size() || !options.emplace(arg, args[i + 1]).second)
                throw CliError(arg + " needs one value, given once", true);
            ++i;
        } else if (arg.starts_with("--")) {
            throw CliError("unknown option " + arg + " (a file of that name can be given as ./" + arg + ")", true);
        } else {
            parsed.files.push_back(arg);
        }
    }
    const auto number = [&options](const char* option, const char* what, long low, long high) {
        const auto it = options.find(option);
        if (it == options.end())
            throw CliError(std::string("plan needs ") + option + " " + what, true);
        return static_cast<std::uint16_t>(ParseNumber(it->second, what, low, high));
    };
    parsed.weight = number("--weight", "W", kMinPlanWeight, kMaxPlanWeight);
    parsed.activity = number("--activity", "A", kMinPlanActivity, kMaxPlanActivity);
    parsed.days = number("--days", "N", kMinPlanDays, kMaxPlanDays);
    if (parsed.files.empty())
        throw CliError("plan needs at least one day FILE", true);
    if (parsed.files.size() > CWeightPlan::kMaxDays)
        throw CliError("a plan holds at most " + std::to_string(CWeightPlan::kMaxDays) + " days");
    return parsed;
}

void ShowPlan(const std::vector<std::string>& args, std::ostream& out)
{
    const PlanArguments parsed = ParsePlanArguments(args);
    CWeightPlan plan;
    for (const std::string& file : parsed.files) {
        // Counted like the dialog counts it, but a mistyped name should not
        // pass unnoticed.
        if (!CanOpen(file))
            std::cerr << "figurel-cli: " << file << " cannot be opened; it counts as a day with nothing eaten\n";
        const DayFileStatus status = plan.Add(file);
        if (!status.Ok())
            throw CliError(status.Message(file));
    }
    const CNutrients average = plan.Average();
    const std::int16_t maintenance = ComputeMaintenanceCalories(parsed.weight, parsed.activity);
    const CWeightProjection projection = ProjectWeight(parsed.weight, maintenance, average[kEnergy], parsed.days);
    CTableWriter table(out, {"days", "energy", "fat", "maintenance", "difference", "direction", "week", "month",
                             "quarter", "target"});
    table.Cell(static_cast<long long>(plan.DayCount())).Cell(average[kEnergy]).Cell(average.PercentFromFat());
    table.Cell(maintenance).Cell(projection.difference).Cell(std::string(DirectionText(projection.gain)));
    table.Cell(OneDecimalText(projection.perWeek)).Cell(OneDecimalText(projection.perMonth));
    table.Cell(OneDecimalText(projection.perQuarter)).Cell(OneDecimalText(projection.target)).EndRow();
}

}  // namespace

void OpenPersonalFoods(const std::string& path)
{
    PersonalFoods().Open(path);
    const std::string warning = PersonalFoodWarning(PersonalFoods(), path);
    if (!warning.empty())
        std::cerr << "figurel-cli: " << warning << '\n';
}

void RunCommand(const std::vector<std::string>& args, std::ostream& out)
{
    if (args.empty())
        throw CliError("no command given", true);
    const std::string& command = args[0];
    if (command == "food")
        ShowFood(args, out);
    else if (command == "foods")
        ListFoods(args, out);
    else if (command == "show")
        ShowDay(args, out);
    else if (command == "new")
        NewDay(args, out);
    else if (command == "add")
        AddFood(args, out);
    else if (command == "intake")
        ShowIntake(args, out);
    else if (command == "plan")
        ShowPlan(args, out);
    else if (command == "usda")
        RunUsdaCommand(args, out);
    else if (command == "days")
        RunDaysCommand(args, out);
    else if (!RunCalculatorCommand(args, out))
        throw CliError("unknown command: " + command, true);
}
