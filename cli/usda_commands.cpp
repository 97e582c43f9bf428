// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/usda_commands.h"

#include <iostream>
#include <optional>

#include "cli/commands.h"
#include "data/table_writer.h"
#include "data/food_search.h"
#include "data/personal_food_db.h"
#include "data/personal_food_line.h"
#include "data/usda_table.h"

namespace {

// Answers three requests on the USDA table: search by name, show one food, and add one to the
// personal food file. Each reads the table into a local that must outlive the foods and measures
// the helpers refer to. Adding runs FindFood, then ServingGrams, then the AddUsdaFood overload
// that writes, so an unknown food or a bad serving is refused before anything is written. Weights
// travel as hundredths of a gram and become text only on output.
constexpr Hundredths kHundredthsPerGram = 100;

CUsdaTable LoadTable()
{
    try {
        return CUsdaTable::ReadFile(InstalledUsdaTablePath());
    } catch (const std::runtime_error& e) {
        // Only std::runtime_error is reworded here; other exceptions pass through unchanged.
        throw CliError(std::string("the USDA table cannot be read: ") + e.what());
    }
}

// The food of an NDB number; an unknown one is refused with the message
// and what follows it.
const UsdaFood& FindFood(const CUsdaTable& table, const std::string& text, const std::string& afterwards = "")
{
    // The bounds 0 to 99999 fit in 32 bits, so the cast loses nothing.
    const auto ndb = static_cast<std::uint32_t>(ParseNumber(text, "NDB", 0, 99999));
    const UsdaFood* food = table.Find(ndb);
    if (!food)
        throw CliError("there is no USDA food " + text + afterwards);
    return *food;
}

// A value the table lacks becomes an empty cell, which keeps it apart from a known 0.
std::string ValueText(const std::optional<Hundredths>& value)
{
    return value ? HundredthsText(*value) : std::string();
}

}  // namespace

void SearchUsdaFoods(const Arguments& arguments, std::ostream& out)
{
    // Built before the table is loaded, so an empty search text is refused without reading the
    // file.
    const std::optional<CFoodMatcher> matcher = CFoodMatcher::FromSearchText(arguments.operands[0]);
    if (!matcher)
        throw CliError("the search text is empty", true);
    const CUsdaTable table = LoadTable();
    CTableWriter writer(out, {"ndb", "name", "energy", "protein", "carbohydrate", "fat", "measures"});
    for (const UsdaFood& food : table.Foods()) {
        if (!matcher->MatchesName(food.description))
            continue;
        std::string measures;
        for (const UsdaMeasure& measure : food.measures)
            measures += (measures.empty() ? "" : ";") + measure.Name() + "=" + HundredthsText(measure.grams);
        writer.Cell(NdbText(food.ndb)).Cell(food.description);
        // Starting at kEnergy leaves out the weight; the cells must match the header's columns
        // from energy to fat.
        for (int i = kEnergy; i < kNutrientCount; ++i)
            writer.Cell(ValueText(food.per100g[static_cast<std::size_t>(i)]));
        writer.Cell(measures).EndRow();
    }
}

void ShowUsdaFood(const Arguments& arguments, std::ostream& out)
{
    const CUsdaTable table = LoadTable();
    const UsdaFood& food = FindFood(table, arguments.operands[0]);
    CTableWriter writer(out, {"ndb", "name", "measure", "grams", "energy", "protein", "carbohydrate", "fat"});
    // The 100 g row comes first and is written even for a food without measures.
    writer.Cell(NdbText(food.ndb)).Cell(food.description).Cell("100 g").Cell("100");
    for (int i = kEnergy; i < kNutrientCount; ++i)
        writer.Cell(ValueText(food.per100g[static_cast<std::size_t>(i)]));
    writer.EndRow();
    // Each measure with the whole values usda add writes for it.
    for (const UsdaMeasure& measure : food.measures) {
        writer.Cell(NdbText(food.ndb)).Cell(food.description).Cell(measure.Name()).Cell(HundredthsText(measure.grams));
        // Without values for this weight the four cells stay empty, so the row keeps its width.
        const auto values = UsdaValuesOf(food, measure.grams);
        for (int i = kEnergy; i < kNutrientCount; ++i)
            writer.Cell(values ? std::to_string((*values)[static_cast<std::size_t>(i)]) : std::string());
        writer.EndRow();
    }
}

namespace {

// The measure NAME stands for: its name, or failing that the one name it
// begins, without regard to case.
const UsdaMeasure& FindMeasure(const UsdaFood& food, const std::string& name)
{
    const std::string wanted = LowerCase(name);
    std::vector<const UsdaMeasure*> found;
    for (const UsdaMeasure& measure : food.measures)
        if (LowerCase(measure.Name()) == wanted)
            found.push_back(&measure);
    // Beginnings count only when no full name matched: "cup" finds a measure "Cup" even beside
    // "cup, sliced".
    if (found.empty())
        for (const UsdaMeasure& measure : food.measures)
            if (LowerCase(measure.Name()).starts_with(wanted))
                found.push_back(&measure);
    std::string names;
    for (const UsdaMeasure& measure : food.measures)
        names += "\n  " + measure.Name() + " (" + HundredthsText(measure.grams) + " g)";
    if (found.empty())
        throw CliError("USDA food " + NdbText(food.ndb) + " has no measure \"" + name + "\"; it has:" +
                       (names.empty() ? std::string(" none") : names));
    // Repeated entries equal in name and grams count as one. Two "cup" entries of 24000 are
    // accepted; "cup" at 24000 and at 12000 are refused, and so are "Cup" and "cup", since this
    // comparison minds case.
    for (const UsdaMeasure* measure : found)
        if (measure->Name() != found[0]->Name() || measure->grams != found[0]->grams)
            throw CliError("\"" + name + "\" is more than one measure of USDA food " + NdbText(food.ndb) +
                           "; say which, or give --grams:" + names);
    return *found[0];
}

// The grams of the serving the options ask for: a measure, grams, the
// food's first measure or 100 g.
Hundredths ServingGrams(const UsdaFood& food, const Arguments& options)
{
    // Looked at first, so --measure has no effect beside it. 30 grams become 30 * 100 = 3000
    // hundredths.
    if (const std::string* grams = options.Value("--grams"))
        return ParseNumber(*grams, "G", 1, kMaxPersonalFoodValue) * kHundredthsPerGram;
    if (const std::string* measure = options.Value("--measure"))
        return FindMeasure(food, *measure).grams;
    return food.measures.empty() ? *food.per100g[kWeight] : food.measures.front().grams;
}

}  // namespace

void AddUsdaFood(const Arguments& arguments, std::ostream& out)
{
    const CUsdaTable table = LoadTable();
    const UsdaFood& food = FindFood(table, arguments.operands[0], "; nothing was written");
    const Hundredths grams = ServingGrams(food, arguments);
    const std::string* name = arguments.Value("--name");
    AddedPersonalFood added;
    try {
        // The four arguments select the overload that writes the file, not this function again.
        added = AddUsdaFood(PersonalFoods().Path(), food, grams,
                            name ? std::optional<std::string_view>(*name) : std::nullopt);
    } catch (const PersonalFoodRefused& e) {
        throw CliError(e.what());
    }
    // The note goes to standard error, so out receives nothing but the added food.
    if (const std::string note = ShortenedNameNote(added.line); !note.empty())
        std::cerr << "figurel-cli: " << note << '\n';
    out << added.food << '\n';
}
