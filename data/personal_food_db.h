// SPDX-License-Identifier: GPL-3.0-or-later
// The user's own foods, read from a plain text file of one food per line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/day_file.h"
#include "data/nutrients.h"
#include "res/foods/food_rows.h"

// Looked for in the current directory at start-up.
inline constexpr const char* kPersonalFoodFileName = "userfood.txt";

// Entry k of the file is food number kFirstPersonalFood + k.
inline constexpr auto kFirstPersonalFood = static_cast<std::uint16_t>(figurel::res::kBuiltInFoodCount);
// Food numbers are 16-bit, so entries past this many could never be reached.
inline constexpr std::size_t kMaxPersonalFoods = 65536 - kFirstPersonalFood;
// One read of the file takes at most this many characters, line end included.
inline constexpr std::size_t kMaxPersonalFoodEntryLength = 118;
// An entry's numbers are read as signed 16-bit values.
inline constexpr std::int32_t kMaxPersonalFoodValue = std::numeric_limits<std::int16_t>::max();

struct PersonalFoodEntry {
    std::string name;
    // Serving weight in grams, then energy, protein, carbohydrate and fat of
    // one serving.
    CNutrients values;
};

// Reads one entry: a skipped first character, the name up to the next double
// quote, then up to five comma-separated whole numbers (serving weight,
// energy, protein, carbohydrate, fat). Never fails: what cannot be read is 0,
// and a serving weight of 0 is 100. A line too long for one entry goes on in
// the next (continuesLine); a UTF-8 character split where it was cut is left
// out of the name.
PersonalFoodEntry ParsePersonalFoodEntry(std::string_view entry, bool continuesLine = false);

class CPersonalFoodDb {
public:
    // What the last Open found at its path.
    enum class Outcome {
        read,        // a regular file, read as far as food numbers reach
        missing,     // nothing there: no personal foods, and nothing to say
        notAFile,    // a FIFO, device, folder or socket, never waited for
        unreadable,  // it could not be opened or read; ReadError() says why
    };

    // Reads the entries of the file, replacing what was read before, up to
    // the last one a food number reaches. False, with the database empty,
    // unless the outcome is read.
    bool Open(const std::string& path);
    // Reads the entries of a file's bytes as Open reads the file, to see what
    // the program will make of them before they are written.
    void Load(std::string_view text);

    bool IsOpen() const { return m_outcome == Outcome::read; }
    Outcome LastOutcome() const { return m_outcome; }
    // The system's error number when the file was unreadable.
    int ReadError() const { return m_error; }
    // The path last given to Open, whether or not it opened.
    const std::string& Path() const { return m_path; }
    // The number of entries; fixed until the next Open.
    std::uint16_t Count() const { return static_cast<std::uint16_t>(m_entries.size()); }
    // True when the file held more entries than food numbers can reach.
    bool WasTruncated() const { return !m_unread || *m_unread > 0; }
    // How many entries past the last reachable food number were left unread;
    // nothing when counting them would have meant reading on far past it.
    std::optional<std::size_t> UnreadEntries() const { return m_unread; }

    // The entry's name as the file's bytes; k must be below Count().
    const std::string& Name(std::uint16_t k) const { return m_entries.at(k).name; }
    // The entry's serving weight and per-serving values; k must be below Count().
    const CNutrients& Values(std::uint16_t k) const { return m_entries.at(k).values; }

private:
    std::vector<PersonalFoodEntry> m_entries;
    std::string m_path;
    Outcome m_outcome = Outcome::missing;
    int m_error = 0;
    std::optional<std::size_t> m_unread = 0;
};

// What the user should be told about the last Open of database from path, or
// "" when it read as it should or there was no file: a path that is no
// regular file or cannot be read, or entries left unread.
std::string PersonalFoodWarning(const CPersonalFoodDb& database, const std::string& path);

// The program's one personal food database, kept in data/program_state.h.
CPersonalFoodDb& PersonalFoods();

// What came of adding a food to the personal food file.
struct PersonalFoodAppend {
    enum Outcome {
        kAdded,
        kFull,        // the file holds as many foods as food numbers reach
        kMisread,     // the line would not read back as the food it was meant to be
        kUnreadable,  // the file's bytes cannot be read, so they could not be kept
        kFileError,   // the file cannot be written; fileStatus says why
    };
    Outcome outcome = kAdded;
    std::uint16_t food = 0;  // the food number the new line reads as, once added
    DayFileStatus fileStatus;
};

// Adds line (one entry, line end included) at the end of the personal food
// file at path, made where there is none. The file's lock is held from the
// count of its foods to the new bytes in place, so foods added by programs at
// once are all kept and each is told its own number. Nothing is written
// unless the line reads back as expected.
PersonalFoodAppend AppendPersonalFood(const std::string& path, std::string_view line, const PersonalFoodEntry& expected);
