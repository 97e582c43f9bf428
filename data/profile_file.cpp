// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/profile_file.h"

#include "data/profile_io.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>

#include <pwd.h>
#include <unistd.h>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Only spaces and tabs count as blanks. The result is a view into the caller's text.
std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Changes only A to Z, whatever the locale, so non-ASCII letters in section and key names must
// match byte for byte.
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    }
    return true;
}

// Where a key is, or where it would go, in the text of a settings file.
struct KeyPlace {
    bool sectionFound = false;
    std::size_t insertAt = 0;  // just past the section's last line that is not blank or a comment
    bool keyFound = false;
    // Offsets into the text given to FindKey, meaningful only when keyFound is true.
    std::size_t lineBegin = 0;  // the key's line, without its line ending
    std::size_t lineEnd = 0;
    // This and value are views into the searched text, which must outlive the KeyPlace.
    std::string_view keyName;  // as the file spells it
    std::string_view value;
};

// Goes through the text once, line by line, and only the first section of the given name counts.
// Both the reads and WithKey rely on it, so a key is written where it will be read.
KeyPlace FindKey(std::string_view text, std::string_view section, std::string_view key)
{
    KeyPlace place;
    bool inSection = false;
    std::size_t begin = 0;
    while (begin < text.size()) {
        const std::size_t newline = text.find('\n', begin);
        // A last line without a line feed ends at the end of the text, which also ends the loop.
        const std::size_t next = newline == std::string_view::npos ? text.size() : newline + 1;
        std::string_view line = text.substr(begin, next - begin);
        if (!line.empty() && line.back() == '\n')
            line.remove_suffix(1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const std::string_view content = Trim(line);

        const bool matchable = !content.empty() && content.front() != ';' &&
                               content.find('\0') == std::string_view::npos;
        // Skipped lines do not move insertAt, so a new key goes before the blank lines and
        // comments that close a section.
        if (!matchable) {
            begin = next;
            continue;
        }
        if (content.front() == '[') {
            // The next header ends the search, so a later section of the same name is not looked
            // at.
            if (inSection)
                break;
            // Without a ']' the count becomes huge and the name is the rest of the line: "[Main"
            // still names Main.
            const std::string_view name = Trim(content.substr(1, content.find(']') - 1));
            if (EqualsIgnoringCase(name, section)) {
                inSection = true;
                place.sectionFound = true;
                place.insertAt = next;
            }
        } else if (inSection) {
            // Lines without a '=' move the insertion point too, so a new key follows them.
            place.insertAt = next;
            const std::size_t equals = content.find('=');
            // The first line with the key wins; later duplicates are neither read nor replaced.
            if (!place.keyFound && equals != std::string_view::npos &&
                EqualsIgnoringCase(Trim(content.substr(0, equals)), key)) {
                place.keyFound = true;
                place.lineBegin = begin;
                // Leaves out the line ending, so a replaced line keeps the one it had.
                place.lineEnd = begin + line.size();
                place.keyName = Trim(content.substr(0, equals));
                // Split at the first '=', so "a=b=c" gives a the value "b=c".
                place.value = Trim(content.substr(equals + 1));
            }
        }
        begin = next;
    }
    return place;
}

// The part of a file that reads can use: a file cut at the size bound loses
// its last, partial line as well, so no value is read half.
std::string_view UsableText(const ProfileBytes& file)
{
    // The result points into file.bytes, so file must outlive it and whatever FindKey takes from
    // it.
    switch (file.status) {
    case ProfileReadStatus::kComplete:
        return file.bytes;
    case ProfileReadStatus::kTruncated: {
        // A cut "a=1\nb=2" keeps only "a=1\n", since b's value may go on past the cut. With no
        // line feed at all, nothing is usable.
        const std::size_t lastNewline = file.bytes.rfind('\n');
        return lastNewline == std::string::npos ? std::string_view()
                                                : std::string_view(file.bytes).substr(0, lastNewline + 1);
    }
    case ProfileReadStatus::kMissing:
    case ProfileReadStatus::kUnreadable:
        break;
    }
    return {};
}

// The value arrives trimmed, so atoi's leading blanks are already gone.
int ParseLikeAtoi(std::string_view text)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    // Accumulating past this limit would overflow; it is one beyond INT_MAX so
    // that INT_MIN can still be read.
    constexpr std::int64_t kLimit = std::int64_t{INT_MAX} + 1;
    std::int64_t magnitude = 0;
    // The limit is applied at each digit, so the product stays far inside 64 bits. Reading stops
    // at the first non-digit: "12px" is 12, and text with no leading digits is 0.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        magnitude = std::min(kLimit, magnitude * 10 + (text[i] - '0'));
    if (negative)
        return static_cast<int>(-magnitude);
    // Positive numbers stop one lower than negative ones: "2147483648" gives 2147483647, while
    // "-2147483648" is read exactly.
    return static_cast<int>(std::min<std::int64_t>(magnitude, INT_MAX));
}

// Cuts at a byte count without splitting a UTF-8 sequence.
std::string CutText(std::string_view text, std::size_t limit)
{
    if (text.size() <= limit)
        return std::string(text);
    // text[size] is the first byte dropped. With a limit of 3, "ab" followed by a two-byte
    // character would be cut inside it, so the size goes back to 2.
    std::size_t size = limit;
    while (size > 0 && (static_cast<unsigned char>(text[size]) & 0xC0) == 0x80)
        --size;
    return std::string(text.substr(0, size));
}

bool HasAny(std::string_view text, std::string_view characters)
{
    return text.find_first_of(characters) != std::string_view::npos;
}

bool IsTrimmed(std::string_view text) { return Trim(text).size() == text.size(); }

// Refuses what FindKey could not find again: a line break would start another line, a NUL gets the
// line skipped, ']' ends a section name, '=' ends a key, and a leading '[' or ';' makes a header
// or comment. Names with outer blanks would never match the trimmed ones. Outer blanks of the
// value are let through, but reads trim them.
bool CanBeWritten(std::string_view section, std::string_view key, std::string_view text)
{
    using namespace std::string_view_literals;
    // The sv suffix keeps the NUL in the set; a view made from a plain C string would stop before
    // it.
    const std::string_view lineBreaks = "\r\n\0"sv;
    return !HasAny(section, lineBreaks) && !HasAny(key, lineBreaks) && !HasAny(text, lineBreaks) &&
           section.find(']') == std::string_view::npos && IsTrimmed(section) && !key.empty() &&
           IsTrimmed(key) && key.find('=') == std::string_view::npos && key.front() != '[' &&
           key.front() != ';';
}

// New lines follow the file's own line endings.
std::string_view LineEndingOf(std::string_view text)
{
    // The first line decides for the whole text; a text without a line feed gets "\n".
    const std::size_t newline = text.find('\n');
    return newline != std::string_view::npos && newline > 0 && text[newline - 1] == '\r' ? "\r\n" : "\n";
}

// What ends a last line that has no line feed: a lone carriage return there
// already begins its line end, and must not be left inside the value.
std::string_view EndOfUnendedLine(std::string_view text, std::string_view eol)
{
    return !text.empty() && text.back() == '\r' ? "\n" : eol;
}

bool EndsWithBlankLine(std::string_view text)
{
    if (text.empty() || text.back() != '\n')
        return false;
    // Drops the last line end, then looks at what follows the one before it: "a=1\n\n" ends with a
    // blank line, "a=1\n" does not.
    text.remove_suffix(1);
    if (!text.empty() && text.back() == '\r')
        text.remove_suffix(1);
    const std::size_t newline = text.rfind('\n');
    return Trim(newline == std::string_view::npos ? text : text.substr(newline + 1)).empty();
}

// Returns the text with the key set and the other lines unchanged: the key's line is replaced, or
// a line is added to the section, or the section is added at the end.
std::string WithKey(std::string_view text, std::string_view section, std::string_view key, std::string_view value)
{
    const KeyPlace place = FindKey(text, section, key);
    const std::string_view eol = LineEndingOf(text);
    std::string updated(text);
    if (place.keyFound) {
        // Keeps the file's spelling of the key but not its indentation or the blanks around '=': "
        // Width = 3" set to 4 becomes "Width=4".
        std::string line = std::string(place.keyName) + "=" + std::string(value);
        updated.replace(place.lineBegin, place.lineEnd - place.lineBegin, line);
    } else if (place.sectionFound) {
        std::string line = std::string(key) + "=" + std::string(value);
        // When the section runs to an unended last line, the line end must come before the new
        // key, or both would share one line: "[Main]" becomes "[Main]\nWidth=4". The text is not
        // empty here, since a section was found in it.
        const bool afterUnendedLine = place.insertAt == text.size() && text.back() != '\n';
        updated.insert(place.insertAt,
                       afterUnendedLine ? std::string(EndOfUnendedLine(text, eol)) + line : line + std::string(eol));
    } else {
        // The last line is ended first, because EndsWithBlankLine is false for text without a
        // final line feed. An empty text gets neither a line end nor a separating blank line.
        if (!updated.empty() && updated.back() != '\n')
            updated += EndOfUnendedLine(updated, eol);
        if (!updated.empty() && !EndsWithBlankLine(updated))
            updated += eol;
        // Appended piece by piece (g++ 12 warns falsely on "[" + string).
        updated += '[';
        updated += section;
        updated += ']';
        updated += eol;
        updated += key;
        updated += '=';
        updated += value;
        updated += eol;
    }
    return updated;
}

}  // namespace

int CProfileFile::GetProfileInt(std::string_view section, std::string_view key, int defaultValue) const
{
    // The file is read anew at each call, and must stay in a named variable because place.value
    // points into its bytes.
    const ProfileBytes file = ReadProfileBytes(m_path);
    const KeyPlace place = FindKey(UsableText(file), section, key);
    // The default stands in only for a key that is not found; a key whose value has no number
    // gives 0.
    return place.keyFound ? ParseLikeAtoi(place.value) : defaultValue;
}

std::string CProfileFile::GetProfileString(std::string_view section, std::string_view key,
                                           std::string_view defaultValue) const
{
    const ProfileBytes file = ReadProfileBytes(m_path);
    const KeyPlace place = FindKey(UsableText(file), section, key);
    // The length limit holds for the default as well as for a value from the file.
    return CutText(place.keyFound ? place.value : defaultValue, kMaxProfileString);
}

bool CProfileFile::WriteProfileInt(std::string_view section, std::string_view key, int value)
{
    // Only a signed 16-bit value is stored, so 40000 is written as -25536.
    return Write(section, key, std::to_string(static_cast<std::int16_t>(value)));
}

bool CProfileFile::WriteProfileString(std::string_view section, std::string_view key, std::string_view text)
{
    return Write(section, key, text);
}

bool CProfileFile::Write(std::string_view section, std::string_view key, std::string_view text)
{
    // The names and text are checked first, so refused ones never reach UpdateProfileBytes. The
    // new text is worked out from the bytes it hands to the callback, not from an earlier read.
    const ProfileWriteFailure failure =
        !CanBeWritten(section, key, text)
            ? ProfileWriteFailure::kRefusedText
            : UpdateProfileBytes(m_path, [&](const ProfileBytes& file, std::string& updated) {
                  // Only a file read in full, and a text file, may be rewritten:
                  // whatever was not read, or is not ours, would otherwise be lost.
                  switch (file.status) {
                  case ProfileReadStatus::kTruncated:
                      return ProfileWriteFailure::kTooLarge;
                  case ProfileReadStatus::kUnreadable:
                      return ProfileWriteFailure::kUnwritable;
                  case ProfileReadStatus::kComplete:
                  // A missing file is no failure: WithKey starts the section in an empty text.
                  case ProfileReadStatus::kMissing:
                      break;
                  }
                  // One NUL anywhere refuses the write, whereas a read only skips the line that
                  // holds it.
                  if (file.bytes.find('\0') != std::string::npos)
                      return ProfileWriteFailure::kNotText;
                  updated = WithKey(file.bytes, section, key, text);
                  return ProfileWriteFailure::kNone;
              });
    if (failure == ProfileWriteFailure::kNone)
        return true;
    // A successful write resets neither of these, so s_lastFailure tells of the latest failure,
    // not of the latest write.
    ++s_failedWrites;
    s_lastFailure = failure;
    return false;
}

std::string DefaultProfilePath()
{
    // This variable names the file itself and is used as it stands, even when relative. Set but
    // empty counts as unset.
    if (const char* path = std::getenv("FIGUREL_INI"); path != nullptr && *path != '\0')
        return path;
    // A relative directory is passed over, and the search goes on with the home directory.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && *config == '/')
        return std::string(config) + "/figurel.INI";
    // HOME comes before the password database; with neither, the path is relative to the current
    // directory. The database's string is copied at once, as a later lookup may overwrite it.
    std::string home;
    if (const char* variable = std::getenv("HOME"); variable != nullptr && *variable != '\0')
        home = variable;
    else if (const passwd* user = ::getpwuid(::getuid()); user != nullptr && user->pw_dir != nullptr)
        home = user->pw_dir;
    else
        home.push_back('.');
    return home + "/.config/figurel.INI";
}

CProfileFile ProgramProfile()
{
    // The path is worked out at each call, so a change to the environment shows in the next object
    // made here.
    return CProfileFile(DefaultProfilePath());
}
