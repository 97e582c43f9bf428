// SPDX-License-Identifier: GPL-3.0-or-later
// Untrusted bytes read as a day file: reading either fails with the archive's
// own errors or gives a day that can be totalled, and that stores and reads
// back unchanged.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/day_file.h"
#include "fuzz/fuzz_support.h"

namespace {

// The buffer a day file is read through; the result must not depend on it.
constexpr std::size_t kFileBuffer = 512;
constexpr std::size_t kSmallestBuffer = 2;

struct ReadResult {
    bool ok = false;
    int cause = 0;  // the archive error's cause, or -1 for a file error
    CDay day;
};

ReadResult ReadDay(const std::string& bytes, std::size_t bufferSize)
{
    ReadResult result;
    try {
        ReadDayFileBytes(bytes, result.day, bufferSize);
        result.ok = true;
    } catch (const CArchiveException& e) {
        result.cause = e.m_cause;
    } catch (const CFileException&) {
        result.cause = -1;
    }
    return result;
}

bool SameFoods(const CDay& a, const CDay& b)
{
    for (int meal = 0; meal < kMealCount; ++meal) {
        if (a[meal].GetSize() != b[meal].GetSize())
            return false;
        for (std::size_t i = 0; i < a[meal].GetSize(); ++i) {
            if (a[meal][i].GetNumber() != b[meal][i].GetNumber() || a[meal][i].GetAmount() != b[meal][i].GetAmount())
                return false;
        }
    }
    return true;
}

// What is computed from a day once it is read: the meal and day totals and
// the day's shares of energy. Values are looked for only by the sanitizers.
void ComputeFigures(const CDay& day)
{
    const CNutrients totals = day.Totals().Day();
    totals.PercentFromFat();
    totals.PercentFromProtein();
    totals.PercentFromCarbohydrate();
}

// Six counts, the class description with the first food, six bytes a food after.
std::size_t StoredSize(std::size_t foods)
{
    return foods == 0 ? 12 : 12 + 15 + 6 * (foods - 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const ReadResult read = ReadDay(input, kFileBuffer);
    const ReadResult readInSmallSteps = ReadDay(input, kSmallestBuffer);
    Require(read.ok == readInSmallSteps.ok && read.cause == readInSmallSteps.cause,
            "the outcome does not depend on the archive's buffer");
    if (!read.ok)
        return 0;
    Require(SameFoods(read.day, readInSmallSteps.day), "the foods do not depend on the archive's buffer");
    ComputeFigures(read.day);

    const std::string stored = DayFileBytes(read.day);
    Require(stored.size() == StoredSize(read.day.FoodCount()), "a stored day has the size of its foods");
    const ReadResult reread = ReadDay(stored, kFileBuffer);
    Require(reread.ok, "a stored day reads back");
    Require(SameFoods(read.day, reread.day), "a stored day reads back with the same foods");
    Require(DayFileBytes(reread.day) == stored, "storing a day read back gives the same bytes");
    return 0;
}
