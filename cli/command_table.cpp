// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_table.h"

#include <algorithm>

#include "cli/calculator_commands.h"
#include "cli/commands.h"
#include "cli/day_commands.h"
#include "cli/days_command.h"
#include "cli/usda_commands.h"

namespace {

// Holds the list of figurel-cli's commands and what is read off it: the command that a line of
// words names, the rules for its arguments, the usage text and the hint for a group's word without
// a member. RunCommand matches the words against the names, cuts the name off, has the rest read
// by the row's rules and then calls the row's function. A row's synopsis and help are only shown;
// its rules decide what is accepted, so the two have to be changed together.
constexpr std::string_view kFoodsMisfit = "foods takes --group G or --search TEXT";
constexpr std::string_view kRecipeMisfit = "recipe takes a day FILE, a MEAL and --name TEXT";
// Misfit puts the offending word in place of %1; the two sentences above have none and are told as
// they stand.
constexpr std::string_view kUsdaAddMisfit =
    "usda add takes one NDB and --measure NAME or --grams G, and --name TEXT: %1";

// Both limits are the same, so one sentence serves a missing operand and one too many. Left empty,
// it gives way to the shared sentence.
ArgumentRules Exactly(std::size_t count, std::string_view misfit = {})
{
    return {.leastOperands = count, .mostOperands = count, .tooFew = misfit, .tooMany = misfit};
}

// A calculator's numbers, in pounds and inches or, given --metric before or
// after them, in kilograms and centimetres.
ArgumentRules Measures(std::size_t count)
{
    ArgumentRules rules = Exactly(count);
    rules.flags = {kMetricFlag};
    return rules;
}

// Sets no sentence of its own, so a wrong count is told with the shared one.
ArgumentRules Between(std::size_t least, std::size_t most)
{
    return {.leastOperands = least, .mostOperands = most};
}

// In the order of the usage.
const std::vector<CliCommand>& Table()
{
    // Static, so the rows are built once and stay in place: FindCommand returns pointers to them
    // and CliCommands a span over them.
    static const std::vector<CliCommand> table{
        {"food", "N [GRAMS]", "one food for an amount (GRAMS omitted or 0: one serving)", Between(1, 2), ShowFood},
        {"foods", "[--group G | --search TEXT]", "foods with values per 100 g",
         {.valueOptions = {"--group", "--search"},
          .exclusive = {"--group", "--search"},
          .mostOperands = 0,
          .tooMany = kFoodsMisfit,
          .unknownOption = kFoodsMisfit,
          .valueMissing = kFoodsMisfit,
          .bothGiven = kFoodsMisfit},
         ListFoods},
        {"show", "FILE", "the foods and totals of a day file", Exactly(1), ShowDay},
        {"new", "FILE", "create an empty day file", Exactly(1), NewDay},
        {"add", "FILE MEAL FOOD [GRAMS]", "add a food to a meal (0..5 or its name)", Between(3, 4), AddFood},
        {"recipe", "FILE MEAL --name TEXT",
         "append the meal's totals to the personal food file\nas one food, and print its line",
         {.valueOptions = {"--name"},
          .required = {"--name"},
          .leastOperands = 2,
          .mostOperands = 2,
          .tooFew = kRecipeMisfit,
          .tooMany = kRecipeMisfit,
          .unknownOption = kRecipeMisfit,
          .valueMissing = kRecipeMisfit},
         SaveMealAsFood},
        {"intake", "AGE IDEAL_WEIGHT ACTIVITY [--metric]", "recommended daily intake", Measures(3), ShowIntake},
        {"weight", "HEIGHT SEX FRAME [--metric]",
         "desirable weight (SEX male or female, FRAME small,\nmedium or large)", Measures(3), ShowDesirableWeight},
        {"bmi", "WEIGHT HEIGHT [--metric]",
         "body mass index (pounds and inches; with --metric\nkilograms and centimetres)", Measures(2),
         ShowBodyMassIndex},
        {"expenditure", "WEIGHT MINUTES ACTIVITY [--metric]",
         "energy an activity spends (ACTIVITY its row in the\nlist, from 0) and how often to do it to lose a pound\n"
         "(a kilogram with --metric)",
         Measures(3), ShowExpenditure},
        {"plan", "--weight W --activity A --days N [--metric] FILE...",
         "weight control plan: each FILE one day (a file that\ncannot be opened counts as a day with nothing eaten)",
         {.valueOptions = {"--weight", "--activity", "--days"}, .flags = {kMetricFlag}}, ShowPlan},
        {"print", "FILE --pdf OUT [--resolution DPI]",
         "the nutritional analysis of a day file as a PDF\n(DPI 72 to 2400, default 300)",
         {.valueOptions = {"--pdf", "--resolution"},
          .required = {"--pdf"},
          .leastOperands = 1,
          .mostOperands = 1,
          .tooFew = "print needs a day FILE and --pdf OUT",
          .tooMany = "print takes one day FILE"},
         nullptr},
        {"usda search", "TEXT", "USDA foods by name, per 100 g, with their measures",
         Exactly(1, "usda search takes one TEXT"), SearchUsdaFoods},
        {"usda show", "NDB", "one USDA food, and each measure as a serving", Exactly(1, "usda show takes one NDB"),
         ShowUsdaFood},
        {"usda add", "NDB [--measure NAME | --grams G] [--name TEXT]",
         "append the food to the personal food file, one\nserving (default its first measure, else 100 g)",
         {.valueOptions = {"--measure", "--grams", "--name"},
          .exclusive = {"--measure", "--grams"},
          .leastOperands = 1,
          .mostOperands = 1,
          .tooFew = "usda add needs the NDB of a food",
          .tooMany = kUsdaAddMisfit,
          .unknownOption = kUsdaAddMisfit,
          .bothGiven = "usda add takes --measure or --grams, not both"},
         AddUsdaFood},
        {"days", "FILE... [--csv]", "the totals of each day file and their average",
         {.flags = {"--csv"}, .leastOperands = 1, .tooFew = "days needs at least one day FILE"}, ShowDays},
    };
    return table;
}

// The words of a name are parted by single spaces: "food" gives 1, "usda add" gives 2.
std::size_t WordCount(const CliCommand& command)
{
    return 1 + static_cast<std::size_t>(std::ranges::count(command.name, ' '));
}

// True when the words begin with the whole name; what follows is left for ReadArguments. For usda,
// add, 123 against "usda add", the first round matches usda and cuts rest down to "add", the
// second matches add and finds no further space, so the answer is true.
bool Names(const CliCommand& command, const std::vector<std::string>& words)
{
    std::string_view rest = command.name;
    for (std::size_t i = 0;; ++i) {
        const std::size_t space = rest.find(' ');
        // The size is tested first, so a lone "usda" ends here in the second round and nothing
        // past the words is read. With no space left, substr(0, npos) gives the whole rest.
        if (i == words.size() || words[i] != rest.substr(0, space))
            return false;
        if (space == std::string_view::npos)
            return true;
        rest.remove_prefix(space + 1);
    }
}

// "usda takes search, show or add": what a group's word alone is told.
std::string GroupMisfit(const std::string& group)
{
    std::vector<std::string_view> members;
    // The space is part of the test: without it the unknown word "foo" would count food and foods
    // as its members.
    for (const CliCommand& command : Table())
        if (command.name.starts_with(group + ' '))
            members.push_back(command.name.substr(group.size() + 1));
    // Empty tells RunCommand that the word starts no group.
    if (members.empty())
        return {};
    std::string message = group + " takes ";
    // With three members the first gets nothing before it, the second a comma and the last " or ".
    for (std::size_t i = 0; i < members.size(); ++i)
        message += std::string(i == 0 ? "" : i + 1 == members.size() ? " or " : ", ") + std::string(members[i]);
    return message;
}

// Descriptions start at this column, or two spaces after a synopsis that
// reaches it; one pushed further than kHelpPushedAtMost goes below.
constexpr std::size_t kHelpColumn = 34;
// A synopsis line of up to 35 characters, its two leading spaces included, keeps its description
// beside it, as 35 + 2 is just 34 + 3.
constexpr std::size_t kHelpPushedAtMost = 3;

}  // namespace

std::span<const CliCommand> CliCommands()
{
    return Table();
}

const CliCommand* FindCommand(const std::vector<std::string>& words)
{
    const auto names = [&words](const CliCommand& command) { return Names(command, words); };
    // The first matching row wins, so a one-word name must not stand above a longer one that
    // begins with it: a row "usda" placed there would take the words of "usda add".
    const auto found = std::ranges::find_if(Table(), names);
    return found == Table().end() ? nullptr : &*found;
}

Arguments ReadArguments(const CliCommand& command, const std::vector<std::string>& words)
{
    // The words have to be those that FindCommand matched to this command, or the start could lie
    // past their end. From usda, add, 123 only 123 is left.
    const std::vector<std::string> after(words.begin() + static_cast<std::ptrdiff_t>(WordCount(command)), words.end());
    return ReadArguments(command.name, command.rules, after);
}

void RunCommand(const std::vector<std::string>& words, std::ostream& out)
{
    // words[0] is read further down, so an empty list has to end here.
    if (words.empty())
        throw CliError("no command given", true);
    const CliCommand* command = FindCommand(words);
    if (!command) {
        // "usda" alone or with an unknown second word is told the group's members; a word that
        // starts no group is told as an unknown command.
        const std::string group = GroupMisfit(words[0]);
        throw CliError(group.empty() ? "unknown command: " + words[0] : group, true);
    }
    // The arguments are read in full before the function starts, so a misfit throws before the
    // command has done anything. The row must have a function: print has nullptr, so it can be
    // found and read but not run through here.
    command->run(ReadArguments(*command, words), out);
}

std::string UsageText()
{
    std::string usage = "usage: figurel-cli [--userfood PATH] COMMAND ...\n"
                        "       figurel-cli --help | --version\n";
    const std::string indent(kHelpColumn, ' ');
    for (const CliCommand& command : Table()) {
        std::string line = "  " + std::string(command.name) + " " + std::string(command.operands);
        // A line of 20 characters gets 14 spaces, lines of 33 and 35 get 2, and one of 36 has its
        // description on the next line. The std::min keeps the unsigned subtraction from wrapping
        // when the line is longer than the column.
        if (line.size() + 2 > kHelpColumn + kHelpPushedAtMost)
            line += '\n' + indent;
        else
            line.append(std::max<std::size_t>(kHelpColumn - std::min(kHelpColumn, line.size()), 2), ' ');
        // Puts the indent after each line break in the help, so its further lines start at the
        // same column.
        for (const char c : command.help)
            line += c == '\n' ? '\n' + indent : std::string(1, c);
        usage += line + '\n';
    }
    return usage;
}
