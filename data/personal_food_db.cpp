// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/personal_food_db.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "data/descriptor.h"
#include "data/file.h"
#include "data/text_encoding.h"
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

// An entry of the most characters without a line feed at its end: the
// line's rest is the next entry.
bool EndsInsideItsLine(std::string_view entry)
{
    return entry.size() == kMaxPersonalFoodEntryLength && entry.back() != '\n';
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
    // How many bytes Get has given.
    std::uint64_t Position() const { return m_bufferStart + m_next; }
    // The error number of a failed read, else 0.
    int Error() const { return m_error; }

private:
    bool Fill()
    {
        ssize_t n = 0;
        do
            n = ::read(m_fd, m_buffer, sizeof m_buffer);
        while (n < 0 && errno == EINTR);
        if (n < 0 && m_error == 0)
            m_error = errno;
        m_bufferStart += m_filled;
        m_next = 0;
        m_filled = n > 0 ? static_cast<std::size_t>(n) : 0;
        return m_filled > 0;
    }

    int m_fd;
    unsigned char m_buffer[64 * 1024];
    std::uint64_t m_bufferStart = 0;
    std::size_t m_next = 0;
    std::size_t m_filled = 0;
    int m_error = 0;
};

class CTextBytes {
public:
    explicit CTextBytes(std::string_view text) : m_text(text) {}
    int Get() { return m_next < m_text.size() ? static_cast<unsigned char>(m_text[m_next++]) : EOF; }
    void PutBack(int) { --m_next; }
    std::uint64_t Position() const { return m_next; }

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

// Past the last reachable entry, the entries left are counted only within
// this many more bytes: the count is only for a message, and reading a file
// of gigabytes to its end would cost start-up seconds.
constexpr std::uint64_t kMostBytesCountedUnread = 4 << 20;

// Every reachable entry of size bytes (or more: a file may grow while it is
// read); returns how many entries followed them unread, or nothing when they
// were too many to count.
template <typename Bytes>
std::optional<std::size_t> ReadEntries(Bytes& bytes, std::uint64_t size, std::vector<PersonalFoodEntry>& entries)
{
    std::string entry;
    bool continuesLine = false;
    while (entries.size() < kMaxPersonalFoods && ReadEntry(bytes, entry)) {
        entries.push_back(ParsePersonalFoodEntry(entry, continuesLine));
        continuesLine = EndsInsideItsLine(entry);
    }
    const std::uint64_t countedUpTo = bytes.Position() + kMostBytesCountedUnread;
    if (size > countedUpTo)
        return std::nullopt;
    std::size_t unread = 0;
    while (ReadEntry(bytes, entry)) {
        if (bytes.Position() > countedUpTo)
            return std::nullopt;
        ++unread;
    }
    return unread;
}

// A path that names nothing, as opposed to one that cannot be read.
bool IsMissing(int error)
{
    return error == ENOENT || error == ENOTDIR;
}

// The file opened for reading without waiting on it: a FIFO, a terminal or a
// device must not hold up start-up. -1 with the outcome set for anything but
// a regular file (a socket cannot even be opened); else its size too.
int OpenRegularFile(const std::string& path, CPersonalFoodDb::Outcome& outcome, int& error, std::uint64_t& size)
{
    using Outcome = CPersonalFoodDb::Outcome;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        outcome = IsMissing(error) ? Outcome::missing : error == ENXIO ? Outcome::notAFile : Outcome::unreadable;
        return -1;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        error = errno;
        outcome = Outcome::unreadable;
    } else if (!S_ISREG(status.st_mode)) {
        outcome = Outcome::notAFile;
    } else if (!LockDescriptor(fd, FileLock::shared)) {
        // Read under the writers' lock, so an append is never half seen.
        error = errno;
        outcome = Outcome::unreadable;
    } else {
        size = static_cast<std::uint64_t>(status.st_size);
        return fd;
    }
    ::close(fd);
    return -1;
}

}  // namespace

PersonalFoodEntry ParsePersonalFoodEntry(std::string_view entry, bool continuesLine)
{
    const bool cutAtEnd = EndsInsideItsLine(entry);
    // Entries were C strings: a NUL byte ends the text.
    const std::size_t nul = entry.find('\0');
    entry = entry.substr(0, nul);
    PersonalFoodEntry parsed;
    if (!entry.empty()) {
        const std::string_view rest = entry.substr(1);
        const std::size_t quote = rest.find('"');
        if (quote == std::string_view::npos) {
            const bool nameRunsToTheCut = cutAtEnd && nul == std::string_view::npos;
            parsed.name = WithoutSplitCharacters(WithoutLineEnd(rest), continuesLine, nameRunsToTheCut);
        } else {
            parsed.name = WithoutSplitCharacters(rest.substr(0, quote), continuesLine, false);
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
    m_error = 0;
    m_unread = 0;
    m_path = path;

    std::uint64_t size = 0;
    const CDescriptor file(OpenRegularFile(path, m_outcome, m_error, size));
    if (file.Get() < 0)
        return false;
    std::vector<PersonalFoodEntry> entries;
    CFileBytes bytes(file.Get());
    const std::optional<std::size_t> unread = ReadEntries(bytes, size, entries);
    // A failing disk is no database, not a short one.
    if (bytes.Error() != 0) {
        m_outcome = Outcome::unreadable;
        m_error = bytes.Error();
        return false;
    }

    m_entries = std::move(entries);
    m_outcome = Outcome::read;
    m_unread = unread;
    return true;
}

void CPersonalFoodDb::Load(std::string_view text)
{
    m_entries.clear();
    m_path.clear();
    m_error = 0;
    CTextBytes bytes(text);
    m_unread = ReadEntries(bytes, text.size(), m_entries);
    m_outcome = Outcome::read;
}

std::string PersonalFoodWarning(const CPersonalFoodDb& database, const std::string& path)
{
    using namespace figurel::strings;
    switch (database.LastOutcome()) {
    case CPersonalFoodDb::Outcome::missing:
        return {};
    case CPersonalFoodDb::Outcome::notAFile:
        return FormatMessage(LoadString(kPersonalFoodsNotAFile), {path});
    case CPersonalFoodDb::Outcome::unreadable:
        return FormatMessage(LoadString(kPersonalFoodsUnreadable), {path, std::strerror(database.ReadError())});
    case CPersonalFoodDb::Outcome::read:
        break;
    }
    if (const std::optional<std::size_t> unread = database.UnreadEntries(); !unread)
        return FormatMessage(LoadString(kPersonalFoodsUncounted), {path, std::to_string(kMaxPersonalFoods)});
    else if (*unread > 0)
        return FormatMessage(LoadString(kPersonalFoodsTruncated),
                             {path, std::to_string(*unread), std::to_string(kMaxPersonalFoods)});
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
