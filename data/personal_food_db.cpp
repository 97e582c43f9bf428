#include "data/personal_food_db.h"

#include <cstdio>
#include <memory>
#include <utility>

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

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// The next entry as a text-mode line read of bounded length delivers it: up to
// and including the next line feed, at most kMaxPersonalFoodEntryLength
// characters, a CR LF pair counting as one line feed. False at the end.
bool ReadEntry(std::FILE* file, std::string& entry)
{
    entry.clear();
    while (entry.size() < kMaxPersonalFoodEntryLength) {
        int c = std::getc(file);
        if (c == EOF)
            break;
        if (c == '\r') {
            const int next = std::getc(file);
            if (next == '\n')
                c = '\n';
            else if (next != EOF)
                std::ungetc(next, file);
        }
        entry += static_cast<char>(c);
        if (c == '\n')
            break;
    }
    return !entry.empty();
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
    m_truncated = false;

    const FilePtr file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return false;
    std::vector<PersonalFoodEntry> entries;
    std::string entry;
    while (entries.size() < kMaxPersonalFoods && ReadEntry(file.get(), entry))
        entries.push_back(ParsePersonalFoodEntry(entry));
    const bool truncated = entries.size() == kMaxPersonalFoods && std::getc(file.get()) != EOF;
    // A directory or a failing disk is no database, not a short one.
    if (std::ferror(file.get()))
        return false;

    m_entries = std::move(entries);
    m_open = true;
    m_truncated = truncated;
    return true;
}
