// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/food_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "data/food.h"
#include "data/food_table.h"
#include "data/personal_food_db.h"

namespace fs = std::filesystem;

namespace {

// Checks the name search over the built-in foods and a small personal food file. Search turns a
// text into a matcher and runs it over the foods, and Contains looks up one number in the result.
// The fixture loads two entries into the shared PersonalFoods() database, which the search reads,
// so they appear as foods 691 and 692 after the built-in ones; the FoodMatcher tests work on row
// texts and need no file.
bool Contains(const std::vector<std::uint16_t>& foods, std::uint16_t number)
{
    return std::find(foods.begin(), foods.end(), number) != foods.end();
}

std::vector<std::uint16_t> Search(const char* text)
{
    // Text that gives no matcher ends in an empty list, the same as a search that finds nothing.
    const auto matcher = CFoodMatcher::FromSearchText(text);
    return matcher ? SearchFoods(*matcher) : std::vector<std::uint16_t>{};
}

class FoodSearch : public testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test programs running at the same time from sharing one file.
        m_file = fs::temp_directory_path() / ("figurel-search-" + std::to_string(::getpid()) + ".txt");
        std::ofstream(m_file) << "\"Goat MILK, fresh\",244,168,9,11,10\n\"Trail mix\",50,230,7,22,14\n";
        ASSERT_TRUE(PersonalFoods().Open(m_file.string()));
    }
    void TearDown() override
    {
        // Opening a path with no file empties the shared database, so later tests do not see these
        // two foods.
        PersonalFoods().Open((m_file.string() + ".none"));
        fs::remove(m_file);
    }
    fs::path m_file;
};

TEST_F(FoodSearch, MatchesNamesOnlyWithoutRegardToCase)
{
    const auto milk = Search("milk");
    EXPECT_TRUE(Contains(milk, 0));
    EXPECT_TRUE(Contains(milk, 691));
    EXPECT_FALSE(Contains(milk, 692));
    EXPECT_EQ(milk, Search("MILK"));
    EXPECT_TRUE(std::is_sorted(milk.begin(), milk.end()));

    EXPECT_FALSE(Contains(Search("1 cup"), 0));  // the serving never takes part
    EXPECT_FALSE(Contains(Search("0"), 0));      // nor does the number
    EXPECT_FALSE(Contains(Search("0;"), 0));
}

TEST_F(FoodSearch, ExclamationMarkNegates)
{
    const auto withMilk = Search("milk");
    const auto withoutMilk = Search("!milk");
    // Each food falls in exactly one of the two results: 691 built-in foods and the 2 of the
    // fixture.
    EXPECT_EQ(withMilk.size() + withoutMilk.size(), 691u + 2u);
    EXPECT_TRUE(Contains(withoutMilk, 692));
    EXPECT_FALSE(Contains(withoutMilk, 0));
    for (std::uint16_t n : withoutMilk)
        EXPECT_EQ(LowerCase(SplitFoodDisplayString(CFood::GetName(n)).name).find("milk"), std::string::npos) << n;
}

TEST(FoodMatcher, NothingToSearchFor)
{
    EXPECT_FALSE(CFoodMatcher::FromSearchText(""));
    EXPECT_FALSE(CFoodMatcher::FromSearchText("!"));
    EXPECT_TRUE(CFoodMatcher::FromSearchText("!!"));
}

TEST(FoodMatcher, RowsHideTheirNumber)
{
    const auto matcher = CFoodMatcher::FromSearchText("12");
    ASSERT_TRUE(matcher);
    EXPECT_FALSE(matcher->MatchesRow("12;Milk"));
    EXPECT_TRUE(matcher->MatchesRow("3;Cheese, 12 months"));

    // The hidden number reads as blanks: a leading blank still finds a name's start.
    const auto blankFirst = CFoodMatcher::FromSearchText("  che");
    ASSERT_TRUE(blankFirst);
    // "3;" is hidden as two blanks, so the row reads "  Cheese" and two blanks before "che" fit
    // just at the name's start. Three blanks are one more than this row has, and a row without a
    // number has none.
    EXPECT_TRUE(blankFirst->MatchesRow("3;Cheese"));
    EXPECT_FALSE(blankFirst->MatchesRow("3;Goat cheese"));
    EXPECT_FALSE(blankFirst->MatchesRow("Cheese"));
    EXPECT_FALSE(CFoodMatcher::FromSearchText("   che")->MatchesRow("3;Cheese"));
}

}  // namespace
