// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/food_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "data/nutrients.h"
#include "res/strings/string_table.h"

namespace {

using figurel::res::kFoodRows;
using figurel::res::kFoodStrings;

// Checks the built-in food table against known figures and against the rules that the rest of the
// program relies on. A row text has the form number;name[serving, which SplitFoodDisplayString
// takes apart, and kFoodRows holds five numbers under the same index. Some tests pin sample rows
// and labels exactly, while others walk the whole table for groups without gaps, unique names and
// values in range. Lower serves the test for unique names.
std::string Lower(std::string_view text)
{
    std::string out(text);
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

TEST(FoodTable, GroupsAreConsecutiveRunsCoveringEveryFood)
{
    // Holds the first food not yet covered. A group must start exactly there, so a gap or an
    // overlap between two groups fails; an empty group leaves it unchanged.
    int next = 0;
    for (int g = 0; g < kFoodGroupCount; ++g) {
        EXPECT_EQ(kFoodGroups[g].first, next) << "group " << g;
        next += kFoodGroups[g].count;
        EXPECT_FALSE(FoodGroupName(g).empty()) << "group " << g;
    }
    EXPECT_EQ(next, 691);
    EXPECT_EQ(kFoodGroups[30].count, 0);
    EXPECT_EQ(kFoodGroups[38].count, 0);
    EXPECT_EQ(FoodGroupName(0), "MILK, Milk Drinks");
    EXPECT_EQ(FoodGroupName(50), "BEVERAGES, alcoholic");
}

// The first word is the weight of one serving in grams; the others are energy, protein,
// carbohydrate and fat per 100 g. One cup of food 0 weighs 246 g and has 70 kcal per 100 g.
struct SampleRow {
    int number;
    const char* text;
    std::uint16_t words[5];
};

TEST(FoodTable, SampleRowsAreExact)
{
    const SampleRow samples[] = {
        {0, "0;Milk, human[1 cup", {246, 70, 1, 7, 4}},
        {9, "9;Spinach dip, sour cream base[1 tbsp", {15, 179, 2, 11, 15}},
        {27, "27;Beef steak, lean & fat eaten[1 medium steak", {204, 254, 28, 0, 15}},
        {336, "336;Burrito w/ beef, no beans[1 burrito", {110, 305, 20, 23, 15}},
        {553, "553;Okra, pickled[1 pod", {11, 34, 2, 7, 0}},
        {688, "688;Gin[1 jigger", {42, 263, 0, 0, 0}},
    };
    for (const SampleRow& s : samples) {
        EXPECT_STREQ(kFoodStrings[s.number], s.text);
        for (int w = 0; w < 5; ++w)
            EXPECT_EQ(kFoodRows[s.number].words[w], s.words[w]) << "food " << s.number << " word " << w;
    }
    EXPECT_STREQ(kFoodStrings[2], "2;Yogurt, plain, whole milk[1 8 oz container");
    EXPECT_STREQ(kFoodStrings[690], "690;Vodka[1 jigger");
}

TEST(FoodTable, EveryRowIsWellFormedAndInRange)
{
    std::set<std::string> names;
    std::size_t longest = 0;
    for (std::size_t n = 0; n < kBuiltInFoods; ++n) {
        const std::string_view text = kFoodStrings[n];
        SCOPED_TRACE("food " + std::to_string(n) + ": " + std::string(text));
        const FoodDisplayParts parts = SplitFoodDisplayString(text);
        // The number inside the text must equal the row's index, as foods are looked up by that
        // index.
        EXPECT_EQ(parts.number, std::to_string(n));
        EXPECT_EQ(std::count(text.begin(), text.end(), '['), 1);
        EXPECT_FALSE(parts.name.empty());
        EXPECT_FALSE(parts.serving.empty());
        // Names are compared in lower case, so two that differ just in their capitals count as
        // repeated.
        EXPECT_TRUE(names.insert(Lower(parts.name)).second) << "name repeated";
        longest = std::max(longest, text.size());

        const auto& w = kFoodRows[n].words;
        // Servings are the amount divided by this weight, so it must not be 0.
        EXPECT_GE(w[0], 1);
        EXPECT_LE(w[0], 1536);
        EXPECT_LE(w[1], 902);
        // Grams of protein, carbohydrate or fat in 100 g of food cannot exceed 100.
        for (int i = 2; i < 5; ++i)
            EXPECT_LE(w[i], 100);
    }
    EXPECT_EQ(longest, 91u);
}

TEST(FoodTable, NameMayHoldASemicolon)
{
    // The first semicolon ends the number; a later one belongs to the name.
    const FoodDisplayParts parts = SplitFoodDisplayString(kFoodStrings[355]);
    EXPECT_EQ(parts.number, "355");
    EXPECT_NE(parts.name.find(';'), std::string_view::npos);
}

TEST(FoodTable, RowTextDropsTheServing)
{
    // The text is cut at the bracket. A personal food has no serving text and comes back whole.
    EXPECT_EQ(FoodRowText("0;Milk, human[1 cup"), "0;Milk, human");
    EXPECT_EQ(FoodRowText("691;Trail mix"), "691;Trail mix");
}

TEST(FoodTable, NutrientNamesAndUnits)
{
    EXPECT_EQ(NutrientName(4), "Total Fat");
    EXPECT_EQ(NutrientNameSecondSet(3), "Carbohydrate");
    EXPECT_EQ(NutrientShortName(1), "Ener.");
    EXPECT_EQ(NutrientUnit(1), "kcalorie");
    EXPECT_EQ(NutrientShortUnit(0), "gm");
}

// Scripts read the command-line tables by these column names.
TEST(FoodTable, NutrientColumnNamesAreOneLowerCaseWord)
{
    // The position is the nutrient's index, from weight at 0 to fat at 4.
    const char* const expected[kNutrientCount] = {"weight", "energy", "protein", "carbohydrate", "fat"};
    for (int i = 0; i < kNutrientCount; ++i)
        EXPECT_EQ(NutrientColumnName(i), expected[i]) << "nutrient " << i;
}

}  // namespace
