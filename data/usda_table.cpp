// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/usda_table.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "data/food_table.h"
#include "data/personal_food_line.h"
#include "res/strings/string_ids.h"
#include "res/strings/string_table.h"

namespace {

// Amounts are held as whole hundredths: 6.89 is 689, and 100 g is 100 * 100 = 10000.
constexpr Hundredths kHundredthsPerUnit = 100;
constexpr Hundredths kHundredGrams = 100 * kHundredthsPerUnit;
// Weight has no column of its own, hence the minus one.
constexpr std::size_t kFixedColumns = 2 + kNutrientCount - 1;  // ndb, description, four values
// Each measure adds an amount, a name and its grams.
constexpr std::size_t kMeasureColumns = 3;

// The fields are views into line, so they last only as long as it does. Empty fields are kept,
// since an empty value has a meaning in ParseFood.
std::vector<std::string_view> SplitTabs(std::string_view line)
{
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t tab = line.find('\t', start);
        // After the last tab, tab is npos; the length is then still larger than what is left, and
        // substr stops at the end of the line.
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string_view::npos)
            return fields;
        start = tab + 1;
    }
}

bool IsDigits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::optional<Hundredths> ParseHundredths(std::string_view text)
{
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view decimals = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    // Nine digits at most keep the scaled value far inside 64 bits. A sign, ".5", "6." and a
    // second point are all refused, the last because it ends up in decimals.
    if (!IsDigits(whole) || whole.size() > 9 || decimals.size() > 2 || (point != std::string_view::npos && !IsDigits(decimals)))
        return std::nullopt;
    Hundredths value = 0;
    for (char c : whole)
        value = value * 10 + (c - '0');
    value *= kHundredthsPerUnit;
    // The first decimal counts tens of hundredths: "0.5" gives 50, "0.05" gives 5.
    if (!decimals.empty())
        value += (decimals[0] - '0') * 10 + (decimals.size() > 1 ? decimals[1] - '0' : 0);
    return value;
}

namespace {

// For amounts, which stay text and so may have more than two decimals. Some character besides 0
// and the point must be there, so "0.0" is refused.
bool IsPositiveDecimal(std::string_view text)
{
    const std::size_t point = text.find('.');
    const std::string_view decimals = point == std::string_view::npos ? "0" : text.substr(point + 1);
    return IsDigits(text.substr(0, point)) && IsDigits(decimals) &&
           text.find_first_not_of("0.") != std::string_view::npos;
}

// Reports a bad line as std::invalid_argument, without its number; Read knows the number and adds
// it.
UsdaFood ParseFood(std::string_view line)
{
    const std::vector<std::string_view> fields = SplitTabs(line);
    // Valid counts are the fixed columns plus 0, 3, 6 and so on. The size is compared first
    // because the unsigned subtraction would wrap on a short line.
    if (fields.size() < kFixedColumns || (fields.size() - kFixedColumns) % kMeasureColumns != 0)
        throw std::invalid_argument("wrong number of columns");
    UsdaFood food;
    // With exactly five digits from_chars cannot fail or overflow, so its result needs no look.
    if (!IsDigits(fields[0]) || fields[0].size() != 5)
        throw std::invalid_argument("the NDB number is not five digits");
    std::from_chars(fields[0].data(), fields[0].data() + fields[0].size(), food.ndb);
    food.description = fields[1];
    if (food.description.empty())
        throw std::invalid_argument("the food has no description");
    // 100 g weigh 100 g: with this entry UsdaValuesOf gets the weight by the same formula as the
    // other values.
    food.per100g[kWeight] = kHundredGrams;
    for (int i = kEnergy; i < kNutrientCount; ++i) {
        const std::string_view text = fields[static_cast<std::size_t>(1 + i)];
        // An empty column leaves the value unset, which is not the same as 0.
        if (text.empty())
            continue;
        food.per100g[static_cast<std::size_t>(i)] = ParseHundredths(text);
        // Without this check a malformed number would pass for a value SR does not give.
        if (!food.per100g[static_cast<std::size_t>(i)])
            throw std::invalid_argument("a value is not a number of at most two decimals");
    }
    for (std::size_t column = kFixedColumns; column < fields.size(); column += kMeasureColumns) {
        const std::optional<Hundredths> grams = ParseHundredths(fields[column + 2]);
        if (!IsPositiveDecimal(fields[column]) || fields[column + 1].empty() || !grams)
            throw std::invalid_argument("a measure is not an amount, a name and grams");
        food.measures.push_back({std::string(fields[column]), std::string(fields[column + 1]), *grams});
    }
    return food;
}

// Half up, for the values and grams SR never gives below 0.
std::int64_t RoundHalfUp(Hundredths numerator, Hundredths denominator)
{
    // With a denominator of 1000000, 1500000 gives 4000000 / 2000000 = 2, and 1499999 gives
    // 3999998 / 2000000 = 1.
    return (2 * numerator + denominator) / (2 * denominator);
}

}  // namespace

std::string UsdaMeasure::Name() const
{
    return amount == "1" ? description : amount + " " + description;
}

std::string NdbText(std::uint32_t ndb)
{
    std::string text = std::to_string(ndb);
    return text.size() < 5 ? std::string(5 - text.size(), '0') + text : text;
}

std::string HundredthsText(Hundredths value)
{
    std::string text = std::to_string(value / kHundredthsPerUnit);
    const Hundredths decimals = value % kHundredthsPerUnit;
    if (decimals != 0) {
        text += '.';
        text += static_cast<char>('0' + decimals / 10);
        // 650 ends as "6.5", while 605 keeps both decimals as "6.05".
        if (decimals % 10 != 0)
            text += static_cast<char>('0' + decimals % 10);
    }
    return text;
}

std::string InstalledUsdaTablePath()
{
    std::error_code error;
    // The link leads to the program file itself, however it was started. The error_code overload
    // leaves the wording of the failure to the throw below.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        throw std::runtime_error("cannot tell where the program is, to find the USDA table beside it: " +
                                 error.message());
    return (self.parent_path() / FIGUREL_USDA_TABLE).lexically_normal().string();
}

CUsdaTable CUsdaTable::Read(std::istream& in)
{
    CUsdaTable table;
    std::string line;
    // Comment lines are counted too, so that the number in a message is the line's place in the
    // file.
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.starts_with('#'))
            continue;
        try {
            table.m_foods.push_back(ParseFood(line));
        } catch (const std::invalid_argument& e) {
            // std::invalid_argument is no std::runtime_error; converted, it reaches the handler in
            // ReadFile.
            throw std::runtime_error("line " + std::to_string(number) + ": " + e.what());
        }
        // Find searches by halves and needs strictly rising numbers, so a repeated one is refused
        // as well.
        if (table.m_foods.size() > 1 && table.m_foods.end()[-2].ndb >= table.m_foods.back().ndb)
            throw std::runtime_error("line " + std::to_string(number) + ": NDB numbers out of order");
    }
    // getline stops the loop at a read error just as at the end; without this a table cut short
    // would be returned as whole.
    if (in.bad())
        throw std::runtime_error("read error");
    return table;
}

CUsdaTable CUsdaTable::ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open " + path);
    try {
        return Read(in);
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(path + ", " + e.what());
    }
}

// The pointer leads into the table and is good only while the table lives; nullptr when no food
// has the number.
const UsdaFood* CUsdaTable::Find(std::uint32_t ndb) const
{
    const auto it = std::lower_bound(m_foods.begin(), m_foods.end(), ndb,
                                     [](const UsdaFood& food, std::uint32_t n) { return food.ndb < n; });
    return it != m_foods.end() && it->ndb == ndb ? &*it : nullptr;
}

std::optional<std::array<std::int64_t, kNutrientCount>> UsdaValuesOf(const UsdaFood& food, Hundredths grams)
{
    std::array<std::int64_t, kNutrientCount> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        // One value not given is enough to return nothing, so a gap is never counted as 0.
        if (!food.per100g[i])
            return std::nullopt;
        // value per 100 g x grams / 100, in hundredths of both.
        values[i] = RoundHalfUp(*food.per100g[i] * grams, kHundredthsPerUnit * kHundredGrams);
    }
    return values;
}

AddedPersonalFood AddUsdaFood(const std::string& path, const UsdaFood& food, Hundredths grams,
                              std::optional<std::string_view> name)
{
    const std::optional<std::array<std::int64_t, kNutrientCount>> values = UsdaValuesOf(food, grams);
    if (!values) {
        // Names every value not given, not just the first, so that the message is complete.
        std::string missing;
        for (int i = kEnergy; i < kNutrientCount; ++i)
            if (!food.per100g[static_cast<std::size_t>(i)])
                missing += (missing.empty() ? "" : ", ") + NutrientNameSecondSet(i);
        throw PersonalFoodRefused(FormatMessage1(
            LoadString(figurel::strings::kNothingWritten),
            FormatMessage(LoadString(figurel::strings::kUsdaGivesNoValue), {missing, NdbText(food.ndb)})));
    }
    return AddPersonalFood(path, name.value_or(food.description), *values);
}
