// SPDX-License-Identifier: GPL-3.0-or-later
// Untrusted bytes as the settings file: reads never fail, and a write either
// is refused and leaves the file as it was, or stores a value that reads back
// while every other key keeps its value.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "data/profile_file.h"
#include "data/profile_io.h"
#include "fuzz/fuzz_support.h"
#include "res/strings/string_ids.h"
#include "res/strings/string_table.h"

using namespace figurel::strings;

namespace {

struct Key {
    std::string section;
    std::string key;
};

// Keys of several sections, two sharing one, named as the program names them.
// Each read opens and reads the whole file, so the list is kept short.
const std::vector<Key>& Keys()
{
    static const std::vector<Key> keys = {
        {LoadString(kSectionCaloricNeed), LoadString(kKeyAge)},
        {LoadString(kSectionCaloricNeed), LoadString(kKeyIdealWeight)},
        {LoadString(kSectionCalExp), LoadString(kKeyCurrentWeight)},
        {LoadString(kSectionNip), "F1"},
        {"Fat Warning", "Percent"},
        {"Color", "View LW"},
    };
    return keys;
}

// No value can hold a line feed, so this default marks a missing key.
constexpr std::string_view kAbsent = "\n";
constexpr int kAbsentInt = 12345;

std::vector<std::string> ReadAll(const CProfileFile& profile)
{
    std::vector<std::string> values;
    for (const Key& k : Keys()) {
        values.push_back(profile.GetProfileString(k.section, k.key, kAbsent));
        Require(values.back().size() <= CProfileFile::kMaxProfileString, "a value is at most 259 bytes");
    }
    return values;
}

std::string UpperAscii(std::string text)
{
    for (char& c : text) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

std::string_view TrimBlanks(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// FNV-1a, to pick keys and values from the input.
std::uint32_t Hash(std::string_view bytes)
{
    std::uint32_t hash = 2166136261u;
    for (const char c : bytes)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return hash;
}

class CWriteCheck {
public:
    CWriteCheck(CProfileFile& profile, bool rewritable)
        : m_profile(profile), m_rewritable(rewritable), m_values(ReadAll(profile))
    {
    }

    // One write through write(); it must succeed exactly when the file and
    // the text may be written, and then key reads back as expected.
    template <typename Write>
    void Check(std::size_t key, bool textWritable, std::string_view expected, Write write)
    {
        const std::string fileBefore = FileBytes(m_profile.Path());
        const bool written = write(Keys()[key]);
        Require(written == (m_rewritable && textWritable), "a write fails only when it must");
        if (!written) {
            ++m_failures;
            Require(FileBytes(m_profile.Path()) == fileBefore, "a refused write leaves the file as it was");
            return;
        }
        m_values[key] = expected;
        Require(ReadAll(m_profile) == m_values, "a write changes its own key only");
        const Key& k = Keys()[key];
        Require(m_profile.GetProfileString(UpperAscii(k.section), UpperAscii(k.key), kAbsent) == expected,
                "names match without regard to case");
    }

    // The key's value as last read, kAbsent when it is missing.
    const std::string& Value(std::size_t key) const { return m_values[key]; }
    unsigned Failures() const { return m_failures; }

private:
    CProfileFile& m_profile;
    bool m_rewritable;
    std::vector<std::string> m_values;
    unsigned m_failures = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    static const std::string path = ScratchPath("figurel.INI");
    WriteScratchFile(path, input);
    CProfileFile profile(path);

    // A file that is not text, or too large to read whole, must not be rewritten.
    const bool rewritable = input.find('\0') == std::string_view::npos && input.size() <= kMaxProfileBytes;
    const unsigned failedBefore = CProfileFile::FailedWriteCount();
    CWriteCheck check(profile, rewritable);
    for (std::size_t key = 0; key < Keys().size(); ++key) {
        const Key& k = Keys()[key];
        if (check.Value(key) == kAbsent)
            Require(profile.GetProfileInt(k.section, k.key, kAbsentInt) == kAbsentInt, "a missing key reads as its default");
    }
    const std::uint32_t hash = Hash(input);

    const auto value = static_cast<std::int16_t>(hash);
    const std::size_t intKey = hash % Keys().size();
    check.Check(intKey, true, std::to_string(value), [&](const Key& key) {
        return profile.WriteProfileInt(key.section, key.key, static_cast<int>(hash));
    });
    const Key& written = Keys()[intKey];
    if (rewritable)
        Require(profile.GetProfileInt(written.section, written.key, kAbsentInt) == value,
                "an integer reads back as its 16 bits");

    // The input's tail as a text, so that blanks, quotes, brackets and line
    // breaks all get written.
    const std::string_view text = input.substr(input.size() - std::min<std::size_t>(input.size(), 24));
    const bool textWritable = text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
    check.Check((hash >> 8) % Keys().size(), textWritable, TrimBlanks(text), [&](const Key& key) {
        return profile.WriteProfileString(key.section, key.key, text);
    });

    Require(CProfileFile::FailedWriteCount() - failedBefore == check.Failures(), "every failed write is counted");
    return 0;
}
