// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/personal_food_line.h"

#include <gtest/gtest.h>

#include <string>

#include "data/personal_food_db.h"
#include "tests/data/food_test_support.h"
#include "tests/data/scratch_folder_test.h"

namespace {

using Values = std::array<std::int64_t, kNutrientCount>;

// The digit counts matter here: a longer or shorter number would move the point where a long name
// is cut, and the expected texts below would no longer match.
constexpr Values kCup = {246, 172, 3, 17, 11};

std::string Repeat(const char* word, std::size_t times)
{
    std::string text;
    for (std::size_t i = 0; i < times; ++i)
        text += word;
    return text;
}

// shortened stands for a cut name only. Cleaning does not set it: the case whose tab becomes a
// blank and whose outer blanks go expects false.
struct LineCase {
    const char* label;
    std::string name;
    Values values;
    std::string text;
    bool shortened;
};

// ",246,172,3,17,11" is 16 characters: the name has 118 - 16 - 3 = 99.
TEST(PersonalFoodLine, WritesWhatTheReaderGivesBack)
{
    // Nine times ten characters plus nine make 99, the longest name that fits beside kCup. With
    // one j more the last word no longer fits whole, so it goes entirely and 8 * 10 + 9 = 89
    // characters remain.
    const std::string name99 = Repeat("Abcdefghi ", 9) + "Abcdefghi";
    // The room for the name shrinks as the values grow: five times ",32767" is 30 characters,
    // which leaves 118 - 30 - 3 = 85. The limit counts bytes, so after 98 x's a two-byte letter
    // would be split at 99, and both its bytes go.
    const LineCase cases[] = {
        {"plain", "Milk, human", kCup, "\"Milk, human\",246,172,3,17,11\n", false},
        {"commas stay in the name", "Beef, chuck, raw", {100, 0, 0, 0, 0}, "\"Beef, chuck, raw\",100,0,0,0,0\n", false},
        {"a double quote becomes two apostrophes", "Beef, trimmed to 1/4\" fat", kCup,
         "\"Beef, trimmed to 1/4'' fat\",246,172,3,17,11\n", false},
        {"control characters become blanks, outer blanks go", " Tea\tbag\r\n", {2, 0, 0, 0, 0},
         "\"Tea bag\",2,0,0,0,0\n", false},
        {"exactly 118 characters", name99, kCup, "\"" + name99 + "\",246,172,3,17,11\n", false},
        {"one more is cut at the last blank", name99 + "j", kCup,
         "\"" + Repeat("Abcdefghi ", 8) + "Abcdefghi\",246,172,3,17,11\n", true},
        {"dangling punctuation goes with the cut", Repeat("Abcdefgh, ", 10) + "more", kCup,
         "\"" + Repeat("Abcdefgh, ", 9) + "Abcdefgh\",246,172,3,17,11\n", true},
        {"one long word is cut at the limit", Repeat("x", 120), kCup, "\"" + Repeat("x", 99) + "\",246,172,3,17,11\n",
         true},
        {"a cut never splits a character", Repeat("x", 98) + "\xC3\xA9", kCup,
         "\"" + Repeat("x", 98) + "\",246,172,3,17,11\n", true},
        {"the largest values", "Oil", {32767, 32767, 0, 0, 32767}, "\"Oil\",32767,32767,0,0,32767\n", false},
        {"more digits leave less name", Repeat("y", 120), {32767, 32767, 32767, 32767, 32767},
         "\"" + Repeat("y", 85) + "\",32767,32767,32767,32767,32767\n", true},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.label);
        const PersonalFoodLine line = BuildPersonalFoodLine(c.name, c.values);
        EXPECT_EQ(line.text, c.text);
        EXPECT_EQ(line.shortened, c.shortened);
        EXPECT_LE(line.text.size(), kMaxPersonalFoodEntryLength);

        // The line also goes through the reader, so a quote or comma that the two sides treat
        // differently shows up as a wrong name, count or value.
        CPersonalFoodDb database;
        database.Load(line.text);
        // This has to stop the test on failure, because the lines below read entry 0.
        ASSERT_EQ(database.Count(), 1);
        // The comparison is with line.name, the name as cleaned and cut, since c.name may hold
        // characters that the line cannot.
        EXPECT_EQ(database.Name(0), line.name);
        const CNutrients& read = database.Values(0);
        for (int i = 0; i < kNutrientCount; ++i)
            EXPECT_EQ(read[i], c.values[static_cast<std::size_t>(i)]) << "value " << i;
    }
}

// The weight must be at least 1, while the other values may be 0. Both ranges end at 32767, so
// 32768 is the first number refused.
struct RefusedCase {
    const char* label;
    std::string name;
    Values values;
    const char* message;
};

TEST(PersonalFoodLine, RefusesWhatAnEntryCannotHold)
{
    const RefusedCase cases[] = {
        {"no weight", "Salt, a dash", {0, 0, 0, 0, 0}, "Weight 0 gm is not 1 to 32767, as an entry holds it"},
        {"too much energy", "Oil", {3700, 32768, 0, 0, 3700}, "Energy 32768 kcal is not 0 to 32767, as an entry holds it"},
        {"a negative value", "Oil", {10, 10, -1, 0, 0}, "Protein -1 gm is not 0 to 32767, as an entry holds it"},
        {"an empty name", " \t", kCup, "the name is empty"},
    };
    for (const RefusedCase& c : cases) {
        try {
            BuildPersonalFoodLine(c.name, c.values);
            // Reached only when nothing was thrown. It records the failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << c.label << ": built";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), c.message) << c.label;
        }
    }
}

}  // namespace

// The one way every writer adds a food: the line at the end, the number it
// reads as; a refusal says why and leaves the file as it was.
class AddPersonalFoodTest : public ScratchFolderTest {};

TEST_F(AddPersonalFoodTest, AppendsAndTellsTheNumber)
{
    const std::string path = PathOf("userfood.txt");
    EXPECT_EQ(AddPersonalFood(path, "Milk, human", kCup).food, kFirstPersonalFood);
    // The second food gets the next number, and the full text checked below shows that it was
    // added after the first line and did not replace it.
    const AddedPersonalFood second = AddPersonalFood(path, "Stew", PersonalFoodValues(CNutrients(260, 272, 2, 17, 20)));
    EXPECT_EQ(second.food, kFirstPersonalFood + 1);
    EXPECT_EQ(Read(path), "\"Milk, human\",246,172,3,17,11\n\"Stew\",260,272,2,17,20\n");
}

TEST_F(AddPersonalFoodTest, RefusalsWriteNothing)
{
    // The file starts with a food in it, so a refusal that emptied or rewrote the file would be
    // noticed.
    const std::string file = Write("userfood.txt", "\"Tea\",200\n");
    std::filesystem::create_directory(PathOf("folder"));
    struct Refusal {
        const char* label;
        std::string path;
        std::string name;
        Values values;
        std::string message;
    };
    const Refusal cases[] = {
        {"an empty name", file, " \t", kCup, "the name is empty; nothing was written"},
        {"too much for an entry", file, "Feast", {2000, 40000, 0, 0, 0},
         "Energy 40000 kcal is not 0 to 32767, as an entry holds it; nothing was written"},
        {"not a regular file", PathOf("folder"), "Tea", kCup, PathOf("folder") + " is not a regular file; nothing was written"},
    };
    for (const Refusal& refusal : cases) {
        SCOPED_TRACE(refusal.label);
        try {
            AddPersonalFood(refusal.path, refusal.name, refusal.values);
            ADD_FAILURE() << "added";
        } catch (const PersonalFoodRefused& e) {
            // One side is a std::string, so this compares the characters and not two pointers.
            EXPECT_EQ(e.what(), refusal.message);
        }
        // Checked after each case, including the one aimed at the folder, so the case that did the
        // damage is named by the trace.
        EXPECT_EQ(Read(file), "\"Tea\",200\n");
    }
}
