// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/usda_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/food_table.h"

namespace {

using Values = std::array<std::int64_t, kNutrientCount>;

// Reads the whole table anew on each call, so the tests share no table object.
CUsdaTable CommittedTable()
{
    return CUsdaTable::ReadFile(FIGUREL_USDA_TABLE_FILE);
}

TEST(UsdaTable, HoldsEveryFoodOfTheRelease)
{
    const CUsdaTable table = CommittedTable();
    // An exact count, so a table file with foods added or dropped fails here.
    EXPECT_EQ(table.Foods().size(), 8858u);
    // NDB 01107 is written without its zero, since a leading zero would make the literal octal.
    const UsdaFood* milk = table.Find(1107);
    ASSERT_NE(milk, nullptr);
    EXPECT_EQ(milk->description, "Milk, human, mature, fluid");
    // Values are held in hundredths: 103 is 1.03 g, and the 3080 below is 30.80 g.
    EXPECT_EQ(milk->per100g[kProtein], 103);
    // Ends the test here on a wrong count, because the next lines index the second measure.
    ASSERT_EQ(milk->measures.size(), 2u);
    EXPECT_EQ(milk->measures[1].Name(), "fl oz");
    EXPECT_EQ(milk->measures[1].grams, 3080);
    EXPECT_EQ(table.Find(1), nullptr);
}

// The built-in table's ranges, per 100 g; measures must weigh something.
TEST(UsdaTable, EveryValueLiesInRange)
{
    // The digit separator sets off the hundredths, so 902'00 is 902.00. The limits stand in the
    // index order of per100g, with energy second.
    constexpr Hundredths kLimits[kNutrientCount] = {100'00, 902'00, 100'00, 100'00, 100'00};
    const CUsdaTable table = CommittedTable();
    for (const UsdaFood& food : table.Foods()) {
        // Names the food in each failure message, which would otherwise not tell which of the
        // thousands it was.
        SCOPED_TRACE(NdbText(food.ndb));
        EXPECT_FALSE(food.description.empty());
        for (int i = 0; i < kNutrientCount; ++i)
            if (food.per100g[static_cast<std::size_t>(i)]) {
                // Reached only for a value that is present; one the release does not give is an
                // empty optional and counts as no error.
                EXPECT_GE(*food.per100g[static_cast<std::size_t>(i)], 0);
                EXPECT_LE(*food.per100g[static_cast<std::size_t>(i)], kLimits[i]) << "value " << i;
            }
        for (const UsdaMeasure& measure : food.measures)
            EXPECT_GT(measure.grams, 0) << measure.Name();
    }
}

// "1.0" or "0.333" in thousandths.
std::int64_t Thousandths(const std::string& text)
{
    // Works on the digits, so no floating point gets in: "0.333" is 0 * 1000 + 333, and "1"
    // without a point gets "000" as decimals. There must be a digit before the point, as stoll
    // throws on an empty string.
    const std::size_t point = text.find('.');
    std::string decimals = point == std::string::npos ? "" : text.substr(point + 1);
    // Pads or cuts to three digits: "5" becomes "500", and a fourth decimal is dropped.
    decimals.resize(3, '0');
    return std::stoll(text.substr(0, point)) * 1000 + std::stoll(decimals);
}

// Adds half the denominator before dividing, doubled throughout so that odd denominators work too:
// 250 over 100 is 600 / 200 = 3, and 249 over 100 is 598 / 200 = 2. It holds for numerators from 0
// up, as integer division truncates toward zero.
std::int64_t RoundHalfUp(std::int64_t numerator, std::int64_t denominator)
{
    return (2 * numerator + denominator) / (2 * denominator);
}

// Each built-in food taken from the release has its whole per-100 g values,
// and its serving is one unit of the measure the selection names.
TEST(UsdaTable, AgreesWithTheBuiltInFoodsTakenFromIt)
{
    const CUsdaTable table = CommittedTable();
    std::ifstream selection(FIGUREL_FOOD_SELECTION_FILE);
    ASSERT_TRUE(selection);
    std::size_t checked = 0;
    for (std::string line; std::getline(selection, line);) {
        std::vector<std::string> fields;
        std::istringstream columns(line);
        for (std::string field; std::getline(columns, field, '\t');)
            fields.push_back(field);
        // The order of the tests matters: line[0] and fields[1] are looked at only once they are
        // known to exist. Rows of another width are passed over silently; the count after the loop
        // would show it.
        if (line.empty() || line[0] == '#' || fields.size() != 5 || fields[1] == "fixed")
            continue;
        const auto number = static_cast<std::uint16_t>(std::stoi(fields[0]));
        SCOPED_TRACE("food " + fields[0] + " from " + fields[1]);
        const UsdaFood* food = table.Find(static_cast<std::uint32_t>(std::stoul(fields[1])));
        ASSERT_NE(food, nullptr);
        const auto& row = BuiltInFoodRow(number).words;
        // Starts at energy because the weight is checked against the measure below. Dividing by
        // 100 turns hundredths into whole units: 689 becomes 7.
        for (int i = kEnergy; i < kNutrientCount; ++i)
            EXPECT_EQ(RoundHalfUp(*food->per100g[static_cast<std::size_t>(i)], 100), row[i]) << "value " << i;

        // The last column is an amount and a description with a bar between them.
        const std::size_t bar = fields[4].find('|');
        const std::int64_t amount = Thousandths(fields[4].substr(0, bar));
        const std::string description = fields[4].substr(bar + 1);
        bool found = false;
        // Amounts are compared as numbers, so "1" and "1.0" are the same measure.
        for (const UsdaMeasure& measure : food->measures)
            if (measure.description == description && Thousandths(measure.amount) == amount) {
                // The grams are hundredths and the amount thousandths, so one unit weighs grams *
                // 10 / amount. For an amount of 0.5 and 113.50 g that is 113500 / 500 = 227 g.
                EXPECT_EQ(RoundHalfUp(measure.grams * 10, amount), row[kWeight]) << description;
                found = true;
            }
        EXPECT_TRUE(found) << "no measure " << fields[4];
        ++checked;
    }
    // Keeps the test from passing on an empty or half-skipped selection.
    EXPECT_EQ(checked, 687u);
}

struct BadTableCase {
    const char* label;
    const char* text;
    const char* message;
};

TEST(UsdaTable, RefusesWhatIsNoTable)
{
    // The accepted counterpart of the cases: with this row read, each refusal comes from what its
    // case changes.
    const char* const good = "01001\tButter, salted\t717\t0.85\t0.06\t81.11\t1\tcup\t227\n";
    const BadTableCase cases[] = {
        {"too few columns", "01001\tButter\t717\t0.85\t0.06\n", "line 1: wrong number of columns"},
        {"half a measure", "01001\tButter\t717\t0.85\t0.06\t81.11\t1\tcup\n", "line 1: wrong number of columns"},
        {"NDB not five digits", "1001\tButter\t717\t0.85\t0.06\t81.11\n", "line 1: the NDB number is not five digits"},
        {"three decimals", "01001\tButter\t717\t0.855\t0.06\t81.11\n", "line 1: a value is not a number of at most two decimals"},
        {"negative value", "01001\tButter\t-717\t0.85\t0.06\t81.11\n", "line 1: a value is not a number of at most two decimals"},
        {"no description", "01001\t\t717\t0.85\t0.06\t81.11\n", "line 1: the food has no description"},
        {"amount 0", "01001\tButter\t717\t0.85\t0.06\t81.11\t0.0\tcup\t227\n", "line 1: a measure is not an amount, a name and grams"},
        {"grams not a number", "01001\tButter\t717\t0.85\t0.06\t81.11\t1\tcup\tmany\n", "line 1: a measure is not an amount, a name and grams"},
        {"out of order", "# note\n01002\tB\t1\t1\t1\t1\n01001\tA\t1\t1\t1\t1\n", "line 3: NDB numbers out of order"},
    };
    std::istringstream in(good);
    EXPECT_EQ(CUsdaTable::Read(in).Foods().size(), 1u);
    for (const BadTableCase& c : cases) {
        std::istringstream bad(c.text);
        try {
            CUsdaTable::Read(bad);
            // Reached only when Read returns without throwing.
            ADD_FAILURE() << c.label << ": read";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), c.message) << c.label;
        }
    }
}

// The per100g text is pasted into a table row, so it keeps the table's column order and tabs. The
// grams are hundredths, and the expected values are whole: weight, energy, protein, carbohydrate,
// fat.
struct ServingCase {
    const char* label;
    const char* per100g;  // energy, protein, carbohydrate, fat
    Hundredths grams;
    Values values;
};

TEST(UsdaTable, ServingValuesRoundHalfUp)
{
    // Each value is per 100 g times grams, rounded once at the end. For the cup of milk, 70 * 2.46
    // = 172.2 gives 172 and 1.03 * 2.46 = 2.53 gives 3. In the huge case, 902 * 83.99 = 75758.98
    // gives 75759, more than 16 bits hold.
    const ServingCase cases[] = {
        {"a cup of milk", "70\t1.03\t6.89\t4.38", 246'00, {246, 172, 3, 17, 11}},
        {"fractional grams", "70\t1.03\t6.89\t4.38", 30'80, {31, 22, 0, 2, 1}},
        {"halves go up", "50\t2.5\t0.5\t1.5", 1'00, {1, 1, 0, 0, 0}},
        {"exact halves go up", "250\t50\t150\t0.5", 1'00, {1, 3, 1, 2, 0}},
        {"just below a half", "49.99\t0\t0\t0", 1'00, {1, 0, 0, 0, 0}},
        {"a measure below half a gram", "900\t0\t0\t100", 40, {0, 4, 0, 0, 0}},
        {"huge", "902\t0\t0\t100", 8399'00, {8399, 75759, 0, 0, 8399}},
    };
    for (const ServingCase& c : cases) {
        std::istringstream in(std::string("01001\tFood\t") + c.per100g + "\n");
        const CUsdaTable table = CUsdaTable::Read(in);
        EXPECT_EQ(UsdaValuesOf(table.Foods()[0], c.grams), c.values) << c.label;
    }
    // The fat column is empty. One value not given leaves the whole serving without values, rather
    // than counting as 0.
    std::istringstream in("14014\tMartini\t243\t0.04\t2.04\t\t1\tfl oz\t28.2\n");
    EXPECT_EQ(UsdaValuesOf(CUsdaTable::Read(in).Foods()[0], 28'20), std::nullopt) << "a value SR does not give";
}

TEST(UsdaTable, Texts)
{
    EXPECT_EQ(NdbText(1107), "01107");
    EXPECT_EQ(NdbText(43597), "43597");
    // Zeros at the end of the decimals go, and the point with them when none are left.
    EXPECT_EQ(HundredthsText(689), "6.89");
    EXPECT_EQ(HundredthsText(7000), "70");
    EXPECT_EQ(HundredthsText(50), "0.5");
    EXPECT_EQ(HundredthsText(3080), "30.8");
    EXPECT_EQ(HundredthsText(5), "0.05");
    // The amount is part of the name unless it is 1.
    EXPECT_EQ((UsdaMeasure{"0.5", "cup", 0}).Name(), "0.5 cup");
    EXPECT_EQ((UsdaMeasure{"1", "cup", 0}).Name(), "cup");
}

}  // namespace
