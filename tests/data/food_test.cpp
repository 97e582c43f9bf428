// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/food.h"

#include <gtest/gtest.h>

#include <string>

#include "data/personal_food_db.h"
#include "tests/data/food_test_support.h"

namespace {

using Values = std::array<std::int32_t, kNutrientCount>;

// Checks how a food number and an amount become a name, nutrient values and servings. Numbers
// below 691 read the built-in table, higher ones read entry number - 691 of the shared
// PersonalFoods() database, and numbers past its last entry give a fixed "deleted" food. Tests of
// personal foods therefore load their own bytes first and then ask CFood. The scratch file is
// removed as OpenPersonalFoods returns, yet the entries stay readable.
void OpenPersonalFoods(std::string_view bytes)
{
    const CScratchFile file(bytes);
    // A failed ASSERT leaves just this helper; the calling test goes on.
    ASSERT_TRUE(PersonalFoods().Open(file.Path()));
}

TEST(FoodObject, StartsAsOneHundredGramsOfFoodZero)
{
    CFood food;
    EXPECT_EQ(food.GetNumber(), 0);
    EXPECT_EQ(food.GetAmount(), 100);

    food.Set(691, 0);
    const CFood copy = food;
    EXPECT_EQ(copy.GetNumber(), 691);
    EXPECT_EQ(copy.GetAmount(), 0);
}

// Amount 0 stands for one whole serving: the values are those of the serving's weight, while the
// servings are given as 0.
struct ValuesCase {
    std::uint16_t number;
    std::uint16_t amount;
    Values values;
    double servings;
};

TEST(FoodBuiltIn, ScalesTheRowPerHundredGramsAndTruncates)
{
    // Values are scaled and cut, not rounded. For 150 g of food 0, 70 kcal per 100 g gives 105,
    // and 1 g of protein gives 1.5, cut to 1. Amount 0 takes the 246 g serving: 70 * 246 / 100 =
    // 172.2, cut to 172.
    const ValuesCase cases[] = {
        {0, 0, {246, 172, 2, 17, 9}, 0.0},
        {0, 100, {100, 70, 1, 7, 4}, 100.0 / 246},
        {0, 150, {150, 105, 1, 10, 6}, 150.0 / 246},
        {0, 65535, {65535, 45874, 655, 4587, 2621}, 65535.0 / 246},
        {9, 0, {15, 26, 0, 1, 2}, 0.0},
        {27, 0, {204, 518, 57, 0, 30}, 0.0},
        {336, 0, {110, 335, 22, 25, 16}, 0.0},
        {553, 22, {22, 7, 0, 1, 0}, 2.0},
        {688, 150, {150, 394, 0, 0, 0}, 150.0 / 42},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ValuesOf(CFood::GetValues(c.number, c.amount)), c.values) << c.number << " " << c.amount;
        EXPECT_DOUBLE_EQ(CFood::GetServings(c.number, c.amount), c.servings) << c.number << " " << c.amount;
    }
}

TEST(FoodBuiltIn, IsNamedByItsDisplayString)
{
    EXPECT_EQ(CFood::GetName(0), "0;Milk, human[1 cup");
    EXPECT_EQ(CFood::GetName(688), "688;Gin[1 jigger");
}

TEST(FoodPersonal, ScalesTheServingOfItsEntry)
{
    OpenPersonalFoods("\"Oatmeal cookie, home-made\",30,135,2,20,6\n"
                      "\"Green salad\"\n"
                      "\"Most\",1,32767,32767,32767,32767\n");
    // Personal values are per serving, not per 100 g: 45 g of a 30 g serving with 135 kcal gives
    // 202.5, cut to 202. The last row is the largest product, 32767 * 65535 = 2147385345, which
    // still fits in 32 signed bits.
    const ValuesCase cases[] = {
        {691, 45, {45, 202, 3, 30, 9}, 1.5},
        {691, 0, {30, 135, 2, 20, 6}, 0.0},
        {691, 10, {10, 45, 0, 6, 2}, 10.0 / 30},
        {692, 0, {100, 0, 0, 0, 0}, 0.0},
        {692, 250, {250, 0, 0, 0, 0}, 2.5},
        {693, 65535, {65535, 2147385345, 2147385345, 2147385345, 2147385345}, 65535.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ValuesOf(CFood::GetValues(c.number, c.amount)), c.values) << c.number << " " << c.amount;
        EXPECT_DOUBLE_EQ(CFood::GetServings(c.number, c.amount), c.servings) << c.number << " " << c.amount;
    }
}

TEST(FoodPersonal, IsNamedByNumberAndEntryNameInUtf8)
{
    // The second name is Latin-1 and the third UTF-8; both must come out as UTF-8. The literals
    // are split before "che" and "e" because those letters are hex digits and would be read as
    // part of the escape.
    OpenPersonalFoods("\"Oatmeal cookie, home-made\",30\n"
                      "\"Cr\xE8me fra\xEE" "che\",30\n"
                      "\"Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9" "e\",30\n"
                      "\"No closing quote\n");
    EXPECT_EQ(CFood::GetName(691), "691;Oatmeal cookie, home-made");
    EXPECT_EQ(CFood::GetName(692), "692;Cr\xC3\xA8me fra\xC3\xAE" "che");
    EXPECT_EQ(CFood::GetName(693), "693;Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9" "e");
    EXPECT_EQ(CFood::GetName(694), "694;No closing quote");
}

TEST(FoodPersonal, TheLastFoodNumberReachesTheLastEntry)
{
    std::string lines;
    // 691 + 64844 = 65535, the highest 16-bit number, so this many entries must come before the
    // last one that a food number can reach.
    for (int i = 0; i < 64844; ++i)
        lines += "\"F\"\n";
    OpenPersonalFoods(lines + "\"Last\",7,70\n\"Unreachable\"\n");
    EXPECT_EQ(CFood::GetName(65535), "65535;Last");
    EXPECT_EQ(ValuesOf(CFood::GetValues(65535, 0)), (Values{7, 70, 0, 0, 0}));
}

TEST(FoodDeleted, BeyondTheLastEntryWeighsOneGramAndNothingElse)
{
    struct DeletedCase {
        const char* label;
        const char* file;  // nullptr: there is no file
        std::uint16_t number;
    };
    const DeletedCase cases[] = {
        {"file shrank to two entries", "\"A\",30,100\n\"B\",30,100\n", 693},
        {"empty file", "", 691},
        {"no file", nullptr, 691},
        {"highest number", "\"A\"\n", 65535},
    };
    for (const auto& c : cases) {
        if (c.file) {
            OpenPersonalFoods(c.file);
        } else {
            // The folder is fresh, so the name opened in it does not exist; the failed open leaves
            // the database without entries.
            const CScratchFile folder("");
            EXPECT_FALSE(PersonalFoods().Open(folder.Folder() + "/userfood.missing"));
        }
        EXPECT_EQ(CFood::GetName(c.number), "9999;Food has been deleted from personal database!") << c.label;
        // The amount has no effect on a deleted food: 0 and 250 both give one gram and one
        // serving.
        for (const std::uint16_t amount : {0, 250}) {
            EXPECT_EQ(ValuesOf(CFood::GetValues(c.number, amount)), (Values{1, 0, 0, 0, 0})) << c.label;
            EXPECT_EQ(CFood::GetServings(c.number, amount), 1.0) << c.label;
        }
    }
}

}  // namespace
