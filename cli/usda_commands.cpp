// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/usda_commands.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>

#include "cli/commands.h"
#include "cli/table_writer.h"
#include "data/day_file.h"
#include "data/food_search.h"
#include "data/food_table.h"
#include "data/personal_food_db.h"
#include "data/personal_food_line.h"
#include "data/usda_table.h"

namespace {

constexpr Hundredths kHundredthsPerGram = 100;

// Installed with figurel-cli, at FIGUREL_USDA_TABLE from its folder.
CUsdaTable LoadTable()
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        throw CliError("cannot tell where figurel-cli is, to find the USDA table beside it: " + error.message());
    try {
        return CUsdaTable::ReadFile((self.parent_path() / FIGUREL_USDA_TABLE).lexically_normal().string());
    } catch (const std::runtime_error& e) {
        throw CliError(std::string("the USDA table cannot be read: ") + e.what());
    }
}

// The food of an NDB number; an unknown one is refused with the message
// and what follows it.
const UsdaFood& FindFood(const CUsdaTable& table, const std::string& text, const std::string& afterwards = "")
{
    const auto ndb = static_cast<std::uint32_t>(ParseNumber(text, "NDB", 0, 99999));
    const UsdaFood* food = table.Find(ndb);
    if (!food)
        throw CliError("there is no USDA food " + text + afterwards);
    return *food;
}

std::string ValueText(const std::optional<Hundredths>& value)
{
    return value ? HundredthsText(*value) : std::string();
}

void SearchTable(const std::vector<std::string>& args, std::ostream& out)
{
    if (args.size() != 3)
        throw CliError("usda search takes one TEXT", true);
    const std::optional<CFoodMatcher> matcher = CFoodMatcher::FromSearchText(args[2]);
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
        for (int i = kEnergy; i < kNutrientCount; ++i)
            writer.Cell(ValueText(food.per100g[static_cast<std::size_t>(i)]));
        writer.Cell(measures).EndRow();
    }
}

void ShowTableFood(const std::vector<std::string>& args, std::ostream& out)
{
    if (args.size() != 3)
        throw CliError("usda show takes one NDB", true);
    const CUsdaTable table = LoadTable();
    const UsdaFood& food = FindFood(table, args[2]);
    CTableWriter writer(out, {"ndb", "name", "measure", "grams", "energy", "protein", "carbohydrate", "fat"});
    writer.Cell(NdbText(food.ndb)).Cell(food.description).Cell("100 g").Cell("100");
    for (int i = kEnergy; i < kNutrientCount; ++i)
        writer.Cell(ValueText(food.per100g[static_cast<std::size_t>(i)]));
    writer.EndRow();
    // Each measure with the whole values usda add writes for it.
    for (const UsdaMeasure& measure : food.measures) {
        writer.Cell(NdbText(food.ndb)).Cell(food.description).Cell(measure.Name()).Cell(HundredthsText(measure.grams));
        const auto values = UsdaValuesOf(food, measure.grams);
        for (int i = kEnergy; i < kNutrientCount; ++i)
            writer.Cell(values ? std::to_string((*values)[static_cast<std::size_t>(i)]) : std::string());
        writer.EndRow();
    }
}

// The measure NAME stands for: its name, or failing that the one name it
// begins, without regard to case.
const UsdaMeasure& FindMeasure(const UsdaFood& food, const std::string& name)
{
    const std::string wanted = LowerCase(name);
    std::vector<const UsdaMeasure*> found;
    for (const UsdaMeasure& measure : food.measures)
        if (LowerCase(measure.Name()) == wanted)
            found.push_back(&measure);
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
    for (const UsdaMeasure* measure : found)
        if (measure->Name() != found[0]->Name() || measure->grams != found[0]->grams)
            throw CliError("\"" + name + "\" is more than one measure of USDA food " + NdbText(food.ndb) +
                           "; say which, or give --grams:" + names);
    return *found[0];
}

struct AddArguments {
    std::string ndb;
    std::map<std::string, std::string> options;
};

AddArguments ParseAddArguments(const std::vector<std::string>& args)
{
    AddArguments parsed;
    for (std::size_t i = 2; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--measure" || arg == "--grams" || arg == "--name") {
            if (i + 1 == args.size() || !parsed.options.emplace(arg, args[i + 1]).second)
                throw CliError(arg + " needs one value, given once", true);
            ++i;
        } else if (arg.starts_with("--") || !parsed.ndb.empty()) {
            throw CliError("usda add takes one NDB and --measure NAME or --grams G, and --name TEXT: " + arg, true);
        } else {
            parsed.ndb = arg;
        }
    }
    if (parsed.ndb.empty())
        throw CliError("usda add needs the NDB of a food", true);
    if (parsed.options.contains("--measure") && parsed.options.contains("--grams"))
        throw CliError("usda add takes --measure or --grams, not both", true);
    return parsed;
}

// The grams of the serving the options ask for: a measure, grams, the
// food's first measure or 100 g.
Hundredths ServingGrams(const UsdaFood& food, const std::map<std::string, std::string>& options)
{
    if (const auto grams = options.find("--grams"); grams != options.end())
        return ParseNumber(grams->second, "G", 1, kMaxPersonalFoodValue) * kHundredthsPerGram;
    if (const auto measure = options.find("--measure"); measure != options.end())
        return FindMeasure(food, measure->second).grams;
    return food.measures.empty() ? *food.per100g[kWeight] : food.measures.front().grams;
}

std::string ReadWholeFile(const std::string& path)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found)
        return {};
    if (error || status.type() != std::filesystem::file_type::regular)
        throw CliError(path + " is not a regular file; nothing was written");
    std::ifstream in(path, std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(in), {});
    if (!in.is_open() || in.bad())
        throw CliError(path + " cannot be read; nothing was written");
    return bytes;
}

void AddTableFood(const std::vector<std::string>& args, std::ostream& out)
{
    const AddArguments parsed = ParseAddArguments(args);
    const CUsdaTable table = LoadTable();
    const UsdaFood& food = FindFood(table, parsed.ndb, "; nothing was written");
    const std::optional<std::array<std::int64_t, kNutrientCount>> values =
        UsdaValuesOf(food, ServingGrams(food, parsed.options));
    if (!values) {
        std::string missing;
        for (int i = kEnergy; i < kNutrientCount; ++i)
            if (!food.per100g[static_cast<std::size_t>(i)])
                missing += (missing.empty() ? "" : ", ") + NutrientNameSecondSet(i);
        throw CliError("USDA gives no value for " + missing + " of food " + NdbText(food.ndb) +
                       "; nothing was written");
    }
    const auto name = parsed.options.find("--name");
    PersonalFoodLine line;
    try {
        line = BuildPersonalFoodLine(name != parsed.options.end() ? name->second : food.description, *values);
    } catch (const std::invalid_argument& e) {
        throw CliError(std::string(e.what()) + "; nothing was written");
    }

    const std::string& path = PersonalFoods().Path();
    const std::string old = ReadWholeFile(path);
    CPersonalFoodDb database;
    database.Load(old);
    if (database.Count() == kMaxPersonalFoods)
        throw CliError(path + " already holds " + std::to_string(kMaxPersonalFoods) +
                       " foods, as many as food numbers reach; nothing was written");
    const std::string text = old + (old.empty() || old.back() == '\n' ? "" : "\n") + line.text;
    // What the program will read is what counts, not what was meant.
    database.Load(text);
    const auto k = static_cast<std::uint16_t>(database.Count() - 1);
    const CNutrients written((*values)[kWeight], (*values)[kEnergy], (*values)[kProtein], (*values)[kCarbohydrate],
                             (*values)[kFat]);
    if (database.WasTruncated() || database.Name(k) != line.name || database.Values(k) != written)
        throw CliError("the new line would not read back as written; nothing was written");

    const DayFileStatus status = WriteFileAtomically(path, [&text](CByteStream& stream) {
        stream.Write(text.data(), text.size());
    });
    if (!status.Ok())
        throw CliError(status.Message(path));
    if (line.shortened)
        std::cerr << "figurel-cli: the name is shortened to fit one entry of " << kMaxPersonalFoodEntryLength
                  << " characters: " << line.name << '\n';
    out << kFirstPersonalFood + k << '\n';
}

}  // namespace

void RunUsdaCommand(const std::vector<std::string>& args, std::ostream& out)
{
    const std::string command = args.size() > 1 ? args[1] : "";
    if (command == "search")
        SearchTable(args, out);
    else if (command == "show")
        ShowTableFood(args, out);
    else if (command == "add")
        AddTableFood(args, out);
    else
        throw CliError("usda takes search, show or add", true);
}
