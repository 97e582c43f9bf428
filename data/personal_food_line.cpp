// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/personal_food_line.h"

#include <filesystem>

#include "data/food_table.h"
#include "res/strings/string_ids.h"
#include "res/strings/string_table.h"

namespace strings = figurel::strings;

namespace {

// Makes a name that ParsePersonalFoodEntry will read back whole: a '"' would end the name there, a
// line feed would end the entry and a NUL the text. The comparison is unsigned, so UTF-8 bytes
// from 0x80 up are kept and not taken for control characters.
std::string CleanName(std::string_view name)
{
    std::string clean;
    for (char c : name) {
        if (c == '"')
            clean += "''";
        else if (static_cast<unsigned char>(c) < ' ' || c == '\x7f')
            clean += ' ';
        else
            clean += c;
    }
    // Trimming comes after the replacement, so a trailing tab or line feed, by now a blank, goes
    // too. A name of nothing but blanks comes back empty, which BuildPersonalFoodLine refuses.
    const std::size_t first = clean.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return clean.substr(first, clean.find_last_not_of(' ') + 1 - first);
}

bool IsUtf8Continuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// At most length bytes of name: up to its last blank within them, without
// the punctuation a cut leaves dangling; a single long word is cut between
// characters.
std::string Shorten(const std::string& name, std::size_t length)
{
    // Name must be longer than length. The search includes the byte at length itself, so a word
    // that just fits is kept: "Rye bread, toasted" with length 10 finds the blank at 10, steps
    // back over the comma and gives "Rye bread".
    std::size_t end = name.rfind(' ', length);
    end = end == std::string::npos ? 0 : name.find_last_not_of(" ,;:-/(&", end);
    // An end of 0 means no blank was found or the first word is a single byte; npos means only
    // punctuation stood before the blank. These cases fall through to the cut by bytes.
    if (end != std::string::npos && end != 0)
        return name.substr(0, end + 1);
    // name[end] is the first byte dropped. While it continues a character, the cut moves back, so
    // that character is left out whole.
    end = length;
    while (end > 0 && IsUtf8Continuation(name[end]))
        --end;
    return name.substr(0, end);
}

}  // namespace

PersonalFoodLine BuildPersonalFoodLine(std::string_view name, const std::array<std::int64_t, kNutrientCount>& values)
{
    std::string numbers;
    for (int i = 0; i < kNutrientCount; ++i) {
        const std::int64_t value = values[static_cast<std::size_t>(i)];
        // A weight of 0 would be read back as 100, so the least weight is 1. Values above the
        // maximum would wrap in the reader's 16-bit numbers.
        const std::int64_t least = i == kWeight ? 1 : 0;
        if (value < least || value > kMaxPersonalFoodValue)
            throw std::invalid_argument(FormatMessage(
                LoadString(strings::kEntryValueOutOfRange),
                {NutrientNameSecondSet(i), std::to_string(value), NutrientShortUnit(i), std::to_string(least),
                 std::to_string(kMaxPersonalFoodValue)}));
        numbers += ',' + std::to_string(value);
    }
    PersonalFoodLine line;
    line.name = CleanName(name);
    if (line.name.empty())
        throw std::invalid_argument(LoadString(strings::kFoodNameEmpty));
    // For ",100,250,10,30,5" the numbers take 16 bytes, which leaves 118 - 16 - 3 = 99 for the
    // name. Five numbers of five digits take 30, so room never falls below 85 and the subtraction
    // cannot wrap.
    const std::size_t room = kMaxPersonalFoodEntryLength - numbers.size() - 3;  // two quotes, the line feed
    if (line.name.size() > room) {
        line.name = Shorten(line.name, room);
        line.shortened = true;
    }
    line.text = '"' + line.name + '"' + numbers + '\n';
    return line;
}

std::array<std::int64_t, kNutrientCount> PersonalFoodValues(const CNutrients& totals)
{
    std::array<std::int64_t, kNutrientCount> values{};
    // Nothing is range-checked here; BuildPersonalFoodLine refuses totals that do not fit.
    for (int i = 0; i < kNutrientCount; ++i)
        values[static_cast<std::size_t>(i)] = totals[i];
    return values;
}

namespace {

[[noreturn]] void Refuse(const std::string& reason)
{
    throw PersonalFoodRefused(FormatMessage1(LoadString(strings::kNothingWritten), reason));
}

// The append would refuse a FIFO, a folder or a device too, but told as a
// failed write.
void RequirePlainFileOrNone(const std::string& path)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    // A missing path can set error as well, so not_found is tested first. Symbolic links are
    // followed, so a link to a regular file passes.
    if (status.type() != std::filesystem::file_type::not_found &&
        (error || status.type() != std::filesystem::file_type::regular))
        Refuse(FormatMessage1(LoadString(strings::kNotARegularFile), path));
}

}  // namespace

AddedPersonalFood AddPersonalFood(const std::string& path, std::string_view name,
                                  const std::array<std::int64_t, kNutrientCount>& values)
{
    AddedPersonalFood added;
    try {
        // The line is built before the path is looked at, so an unusable name or value is refused
        // without touching the file.
        added.line = BuildPersonalFoodLine(name, values);
    } catch (const std::invalid_argument& e) {
        Refuse(e.what());
    }
    RequirePlainFileOrNone(path);
    // The cast loses nothing, as BuildPersonalFoodLine has refused values outside 0 to 32767.
    const auto value = [&values](int i) { return static_cast<std::int32_t>(values[static_cast<std::size_t>(i)]); };
    // Expects the cleaned and perhaps shortened name, not the argument: AppendPersonalFood
    // compares it with what the line reads back as, and a name with a '"' would otherwise end as
    // kMisread.
    const PersonalFoodEntry expected{
        added.line.name, CNutrients(value(kWeight), value(kEnergy), value(kProtein), value(kCarbohydrate), value(kFat))};
    const PersonalFoodAppend append = AppendPersonalFood(path, added.line.text, expected);
    // Refuse does not return, so the cases that call it cannot fall through to the next.
    switch (append.outcome) {
    case PersonalFoodAppend::kAdded:
        added.food = append.food;
        return added;
    case PersonalFoodAppend::kFull:
        Refuse(FormatMessage(LoadString(strings::kPersonalFoodsFull), {path, std::to_string(kMaxPersonalFoods)}));
    case PersonalFoodAppend::kMisread:
        Refuse(LoadString(strings::kLineMisread));
    case PersonalFoodAppend::kUnreadable:
        Refuse(FormatMessage1(LoadString(strings::kCannotBeRead), path));
    case PersonalFoodAppend::kFileError:
        break;
    }
    // The file's own message says what became of it.
    throw PersonalFoodRefused(append.fileStatus.Message(path));
}

std::string ShortenedNameNote(const PersonalFoodLine& line)
{
    // The limit told is that of the whole entry, quotes and numbers included, not the room the
    // name had.
    return line.shortened ? FormatMessage(LoadString(strings::kNameShortened),
                                          {std::to_string(kMaxPersonalFoodEntryLength), line.name})
                          : std::string();
}
