// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/arguments.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/command_table.h"
#include "cli/commands.h"

namespace {

// "a b; --days=3; --csv": the operands, the values and the flags read, or
// the usage error's message.
std::string Read(const std::vector<std::string>& words)
{
    const CliCommand* command = FindCommand(words);
    if (!command)
        return "no command";
    try {
        const Arguments read = ReadArguments(*command, words);
        std::string text;
        for (const std::string& operand : read.operands)
            text += (text.empty() ? "" : " ") + operand;
        text += ";";
        for (const auto& [option, value] : read.values)
            text += " " + option + "=" + value;
        text += ";";
        for (const std::string& flag : read.flags)
            text += " " + flag;
        return text;
    } catch (const CliError& e) {
        return (e.m_usage ? "usage: " : "failure: ") + std::string(e.what());
    }
}

struct ReadCase {
    std::vector<std::string> words;
    std::string read;
};

TEST(CommandArguments, AreReadByTheirCommandsRules)
{
    const std::string usdaAdd = "usage: usda add takes one NDB and --measure NAME or --grams G, and --name TEXT: ";
    const ReadCase cases[] = {
        {{"food", "1"}, "1;;"},
        {{"food", "1", "2", "3"}, "usage: wrong number of arguments for food"},
        {{"add", "day.fg3", "lunch"}, "usage: wrong number of arguments for add"},
        // Without options a word that begins with -- is a file or a number.
        {{"show", "--odd.fg3"}, "--odd.fg3;;"},
        {{"plan", "-x", "--days", "30", "b"}, "-x b; --days=30;"},
        {{"plan", "--weight", "1", "--weight", "2"}, "usage: --weight needs one value, given once"},
        {{"plan", "--weight"}, "usage: --weight needs one value, given once"},
        {{"plan", "--weight", "--days"}, "; --weight=--days;"},
        {{"plan", "--bogus"}, "usage: unknown option --bogus (a file of that name can be given as ./--bogus)"},
        {{"days", "--csv", "a", "--csv"}, "a;; --csv"},
        {{"days", "--csv"}, "usage: days needs at least one day FILE"},
        {{"foods"}, ";;"},
        {{"foods", "--search", "x"}, "; --search=x;"},
        {{"foods", "--group"}, "usage: foods takes --group G or --search TEXT"},
        {{"foods", "--group", "1", "--search", "x"}, "usage: foods takes --group G or --search TEXT"},
        {{"foods", "--bogus"}, "usage: foods takes --group G or --search TEXT"},
        {{"foods", "a"}, "usage: foods takes --group G or --search TEXT"},
        {{"print", "a", "--pdf", "o.pdf"}, "a; --pdf=o.pdf;"},
        {{"print", "a", "b", "--bogus"}, "usage: print takes one day FILE"},
        {{"print", "a"}, "usage: print needs a day FILE and --pdf OUT"},
        {{"print", "--pdf", "o.pdf"}, "usage: print needs a day FILE and --pdf OUT"},
        {{"usda", "search", "a", "b"}, "usage: usda search takes one TEXT"},
        {{"usda", "show"}, "usage: usda show takes one NDB"},
        {{"usda", "add", "1", "2"}, usdaAdd + "2"},
        {{"usda", "add", "--bogus"}, usdaAdd + "--bogus"},
        {{"usda", "add"}, "usage: usda add needs the NDB of a food"},
        {{"usda", "add", "1", "--grams", "1", "--measure", "cup"},
         "usage: usda add takes --measure or --grams, not both"},
        {{"usda", "add", "1", "--name", "a", "--name", "b"}, "usage: --name needs one value, given once"},
    };
    for (const ReadCase& c : cases)
        EXPECT_EQ(Read(c.words), c.read) << ::testing::PrintToString(c.words);
}

TEST(CommandArguments, AWordThatNamesNoCommandIsAUsageError)
{
    const ReadCase cases[] = {
        {{}, "no command given"},
        {{"bogus"}, "unknown command: bogus"},
        {{"usda"}, "usda takes search, show or add"},
        {{"usda", "bogus"}, "usda takes search, show or add"},
        {{"usdaa"}, "unknown command: usdaa"},
    };
    for (const ReadCase& c : cases) {
        std::ostringstream out;
        try {
            RunCommand(c.words, out);
            ADD_FAILURE() << ::testing::PrintToString(c.words) << " ran";
        } catch (const CliError& e) {
            EXPECT_TRUE(e.m_usage);
            EXPECT_EQ(e.what(), c.read);
        }
        EXPECT_EQ(out.str(), "");
    }
}

}  // namespace
