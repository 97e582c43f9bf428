// SPDX-License-Identifier: GPL-3.0-or-later
// Untrusted text as one personal food entry and as a whole personal food
// file: every entry reads as a food with sane values, and the foods look up
// by number as the day view asks for them.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "data/food.h"
#include "data/personal_food_db.h"
#include "data/text_encoding.h"
#include "fuzz/fuzz_support.h"

namespace {

// Takes each input two ways: parsed directly as a single entry, then written to a scratch file and
// opened through the shared food database. Every entry read must pass CheckEntry, and the first
// and last are also looked up through CFood by food number. The database must be opened before
// those lookups, since CFood resolves personal numbers through it.
void CheckEntry(const PersonalFoodEntry& entry, std::size_t entryLength)
{
    Require(entry.values[kWeight] > 0, "a serving weighs something");
    for (int i = 0; i < kNutrientCount; ++i) {
        Require(entry.values[i] >= 0, "values are not negative");
        Require(entry.values[i] <= std::numeric_limits<std::int16_t>::max(), "values are 16-bit");
    }
    Require(entry.name.find('"') == std::string::npos, "a name ends at its closing quote");
    // The name must be strictly shorter than its entry; the floor of 1 lets an empty entry have an
    // empty name, as 0 < 1.
    Require(entry.name.size() < std::max<std::size_t>(entryLength, 1), "a name lies inside its entry");
}

void CheckLookups(const CPersonalFoodDb& database, std::uint16_t k)
{
    const auto number = static_cast<std::uint16_t>(kFirstPersonalFood + k);
    Require(CFood::GetValues(number, 0) == database.Values(k), "one serving is the entry's values");
    // Scales by 65535, the largest 16-bit amount, where an overflow could show as a negative
    // value.
    const CNutrients most = CFood::GetValues(number, std::numeric_limits<std::uint16_t>::max());
    for (int i = 0; i < kNutrientCount; ++i)
        Require(most[i] >= 0, "the largest amount has no negative values");
    const std::string name = CFood::GetName(number);
    // The conversion must give the name back byte for byte.
    std::string asUtf8;
    AppendAsUtf8(asUtf8, name);
    Require(asUtf8 == name, "a personal food's name is UTF-8");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const PersonalFoodEntry entry = ParsePersonalFoodEntry(input);
    CheckEntry(entry, input.size());

    static const std::string path = ScratchPath(kPersonalFoodFileName);
    WriteScratchFile(path, input);
    // The program's own database, so that food numbers resolve through it.
    CPersonalFoodDb& database = PersonalFoods();
    Require(database.Open(path), "a readable file opens");
    Require(database.Count() <= kMaxPersonalFoods, "no more entries than food numbers");
    // Holds in both directions: even a file of line breaks alone must give an entry, and only an
    // empty file gives none.
    Require((database.Count() == 0) == input.empty(), "a file with text holds an entry");
    for (std::uint16_t k = 0; k < database.Count(); ++k)
        CheckEntry(PersonalFoodEntry{database.Name(k), database.Values(k)}, kMaxPersonalFoodEntryLength);
    // The two readings are comparable only when the file is a single entry: not empty, no line
    // break, and within the entry length.
    if (!input.empty() && input.size() <= kMaxPersonalFoodEntryLength && input.find_first_of("\r\n") == std::string_view::npos) {
        Require(database.Count() == 1, "one short line is one entry");
        Require(database.Name(0) == entry.name && database.Values(0) == entry.values,
                "the file reads its one line as the entry parser does");
    }

    // The two ends of the number range; with one entry both calls check the same food.
    if (database.Count() > 0) {
        CheckLookups(database, 0);
        CheckLookups(database, static_cast<std::uint16_t>(database.Count() - 1));
    }
    // Added as size_t, because the sum may pass 65535; no such food number exists then, and the
    // check is skipped.
    const std::size_t deleted = kFirstPersonalFood + std::size_t{database.Count()};
    if (deleted <= std::numeric_limits<std::uint16_t>::max())
        Require(CFood::GetValues(static_cast<std::uint16_t>(deleted), 50) == CNutrients(1, 0, 0, 0, 0),
                "a food past the last entry is a deleted food");
    return 0;
}
