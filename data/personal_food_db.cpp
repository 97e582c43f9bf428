// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/personal_food_db.h"

#include <cerrno>
#include <cstdio>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "data/descriptor.h"
#include "data/file.h"
#include "res/strings/string_ids.h"
#include "res/strings/string_table.h"

namespace {

constexpr std::int32_t kDefaultServingWeight = 100;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Reads a number the way atoi does: blanks, an optional sign, digits up to the
// first non-digit (so 12.5 is 12). Values are signed 16-bit, so larger numbers
// wrap; 0 or less means the value is absent.
std::int32_t ParseEntryNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::uint16_t magnitude = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        magnitude = static_cast<std::uint16_t>(magnitude * 10 + (text[i] - '0'));
    const auto value = static_cast<std::int16_t>(negative ? 0u - magnitude : magnitude);
    return value > 0 ? value : 0;
}

// Runs of commas separate numbers; whatever stands before the first comma is
// the first number.
void ParseEntryNumbers(std::string_view text, CNutrients& values)
{
    std::size_t pos = 0;
    for (int index = 0; index < kNutrientCount; ++index) {
        pos = text.find_first_not_of(',', pos);
        if (pos == std::string_view::npos)
            return;
        const std::size_t end = text.find(',', pos);
        values[index] = ParseEntryNumber(text.substr(pos, end - pos));
        if (end == std::string_view::npos)
            return;
        pos = end;
    }
}

std::string_view WithoutLineEnd(std::string_view text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// A descriptor's bytes one at a time, with one byte of look-ahead, read in
// blocks: the stream functions lock the stream for every byte once the
// program has a second thread, as a windowing program always has.
class CFileBytes {
public:
    explicit CFileBytes(int fd) : m_fd(fd) {}
    int Get()
    {
        if (m_next == m_filled && !Fill())
            return EOF;
        return m_buffer[m_next++];
    }
    void PutBack(int) { --m_next; }
    bool Failed() const { return m_failed; }

private:
    bool Fill()
    {
        ssize_t n = 0;
        do
            n = ::read(m_fd, m_buffer, sizeof m_buffer);
        while (n < 0 && errno == EINTR);
        m_failed = m_failed || n < 0;
        m_next = 0;
        m_filled = n > 0 ? static_cast<std::size_t>(n) : 0;
        return m_filled > 0;
    }

    int m_fd;
    unsigned char m_buffer[64 * 1024];
    std::size_t m_next = 0;
    std::size_t m_filled = 0;
    bool m_failed = false;
};

class CTextBytes {
public:
    explicit CTextBytes(std::string_view text) : m_text(text) {}
    int Get() { return m_next < m_text.size() ? static_cast<unsigned char>(m_text[m_next++]) : EOF; }
    void PutBack(int) { --m_next; }

private:
    std::string_view m_text;
    std::size_t m_next = 0;
};

// The next entry as a text-mode line read of bounded length delivers it: up to
// and including the next line feed, at most kMaxPersonalFoodEntryLength
// characters, a CR LF pair counting as one line feed. False at the end.
template <typename Bytes>
bool ReadEntry(Bytes& bytes, std::string& entry)
{
    entry.clear();
    while (entry.size() < kMaxPersonalFoodEntryLength) {
        int c = bytes.Get();
        if (c == EOF)
            break;
        if (c == '\r') {
            const int next = bytes.Get();
            if (next == '\n')
                c = '\n';
            else if (next != EOF)
                bytes.PutBack(next);
        }
        entry += static_cast<char>(c);
        if (c == '\n')
            break;
    }
    return !entry.empty();
}

// Every reachable entry; returns how many entries followed them unread.
template <typename Bytes>
std::size_t ReadEntries(Bytes& bytes, std::vector<PersonalFoodEntry>& entries)
{
    std::string entry;
    while (entries.size() < kMaxPersonalFoods && ReadEntry(bytes, entry))
        entries.push_back(ParsePersonalFoodEntry(entry));
    std::size_t unread = 0;
    while (ReadEntry(bytes, entry))
        ++unread;
    return unread;
}

// The file opened for reading without waiting on it: a FIFO, a terminal or a
// device must not hold up start-up. -1 with notAFile set for anything but a
// regular file; a socket cannot even be opened.
int OpenRegularFile(const std::string& path, bool& notAFile)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        notAFile = errno == ENXIO;
        return -1;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        notAFile = true;
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

PersonalFoodEntry ParsePersonalFoodEntry(std::string_view entry)
{
    // Entries were C strings: a NUL byte ends the text.
    entry = entry.substr(0, entry.find('\0'));
    PersonalFoodEntry parsed;
    if (!entry.empty()) {
        const std::string_view rest = entry.substr(1);
        const std::size_t quote = rest.find('"');
        if (quote == std::string_view::npos) {
            parsed.name = WithoutLineEnd(rest);
        } else {
            parsed.name = rest.substr(0, quote);
            ParseEntryNumbers(rest.substr(quote + 1), parsed.values);
        }
    }
    if (parsed.values[kWeight] == 0)
        parsed.values[kWeight] = kDefaultServingWeight;
    return parsed;
}

bool CPersonalFoodDb::Open(const std::string& path)
{
    m_entries.clear();
    m_open = false;
    m_notAFile = false;
    m_unread = 0;
    m_path = path;

    const CDescriptor file(OpenRegularFile(path, m_notAFile));
    if (file.Get() < 0)
        return false;
    std::vector<PersonalFoodEntry> entries;
    CFileBytes bytes(file.Get());
    const std::size_t unread = ReadEntries(bytes, entries);
    // A failing disk is no database, not a short one.
    if (bytes.Failed())
        return false;

    m_entries = std::move(entries);
    m_open = true;
    m_unread = unread;
    return true;
}

void CPersonalFoodDb::Load(std::string_view text)
{
    m_entries.clear();
    m_path.clear();
    m_notAFile = false;
    CTextBytes bytes(text);
    m_unread = ReadEntries(bytes, m_entries);
    m_open = true;
}

std::string PersonalFoodWarning(const CPersonalFoodDb& database, const std::string& path)
{
    using namespace figurel::strings;
    if (database.WasNotAFile())
        return FormatMessage(LoadString(kPersonalFoodsNotAFile), {path});
    if (database.WasTruncated())
        return FormatMessage(LoadString(kPersonalFoodsTruncated),
                             {path, std::to_string(database.UnreadEntries()), std::to_string(kMaxPersonalFoods)});
    return {};
}

namespace {

// Leaves the file as it was: the append is refused.
struct AppendRefused {};

}  // namespace

PersonalFoodAppend AppendPersonalFood(const std::string& path, std::string_view line, const PersonalFoodEntry& expected)
{
    PersonalFoodAppend result;
    try {
        result.fileStatus = UpdateFile(path, [&](CByteStream* old, CByteStream& out) {
            result = {};
            std::string text;
            try {
                text = old ? ReadBytes(*old) : std::string();
            } catch (const CFileException&) {
                result.outcome = PersonalFoodAppend::kUnreadable;
                throw;
            }
            CPersonalFoodDb database;
            database.Load(text);
            if (database.Count() == kMaxPersonalFoods) {
                result.outcome = PersonalFoodAppend::kFull;
                throw AppendRefused{};
            }
            if (!text.empty() && text.back() != '\n')
                text += '\n';
            text += line;
            // What the program will read is what counts, not what was meant.
            database.Load(text);
            const auto k = static_cast<std::uint16_t>(database.Count() - 1);
            if (database.WasTruncated() || database.Name(k) != expected.name || database.Values(k) != expected.values) {
                result.outcome = PersonalFoodAppend::kMisread;
                throw AppendRefused{};
            }
            result.food = static_cast<std::uint16_t>(kFirstPersonalFood + k);
            out.Write(text.data(), text.size());
        });
    } catch (const AppendRefused&) {
        return result;
    }
    if (!result.fileStatus.Ok() && result.outcome == PersonalFoodAppend::kAdded)
        result.outcome = PersonalFoodAppend::kFileError;
    return result;
}
