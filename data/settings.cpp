// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/settings.h"

#include "data/nutrients.h"
#include "data/profile_file.h"
#include "res/strings/string_ids.h"
#include "res/strings/string_table.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <stdexcept>

namespace {

namespace strings = figurel::strings;

// A section or key name: a string resource, or a fixed text when id is 0.
struct Name {
    // An id of 0 is what tells Resolve to use the text instead, so no resource numbered 0 can be
    // named here.
    unsigned id;
    std::string_view text;
};

constexpr Name Resource(unsigned id) { return {id, {}}; }
constexpr Name Fixed(std::string_view text) { return {0, text}; }

// Runs at each read and write: the constexpr tables hold only resource ids, and the string is
// loaded when a key is needed.
std::string Resolve(Name name) { return name.id != 0 ? LoadString(name.id) : std::string(name.text); }

constexpr Name kRecommendedWeight = Resource(strings::kSectionRecommendedWeight);
constexpr Name kCaloricNeed = Resource(strings::kSectionCaloricNeed);
constexpr Name kWeightControlPlan = Resource(strings::kSectionWeightControlPlan);
constexpr Name kCalExp = Resource(strings::kSectionCalExp);
constexpr Name kBmi = Resource(strings::kSectionBmi);
constexpr Name kNip = Resource(strings::kSectionNip);
constexpr Name kGraph = Resource(strings::kSectionGraph);
constexpr Name kFatWarning = Fixed("Fat Warning");
constexpr Name kColor = Fixed("Color");
constexpr Name kSettings = Fixed("Settings");

constexpr Name kHeight = Resource(strings::kKeyHeight);
constexpr Name kFrame = Resource(strings::kKeyFrame);
constexpr Name kSex = Resource(strings::kKeySex);
constexpr Name kAge = Resource(strings::kKeyAge);
constexpr Name kIdealWeight = Resource(strings::kKeyIdealWeight);
constexpr Name kActivity = Resource(strings::kKeyActivity);
constexpr Name kCurrentWeight = Resource(strings::kKeyCurrentWeight);
constexpr Name kActivityLevel = Resource(strings::kKeyActivityLevel);
constexpr Name kDays = Resource(strings::kKeyDays);
constexpr Name kDuration = Resource(strings::kKeyDuration);
constexpr Name kFavoriteActivity = Resource(strings::kKeyFavoriteActivity);
constexpr Name kWeight = Resource(strings::kKeyWeight);
constexpr Name kNutrient = Resource(strings::kKeyNutrient);

// How the low 16 bits of a stored number are taken: 65535 stays 65535 as kUnsigned and becomes -1
// as kSigned.
enum class Bits { kUnsigned, kSigned };

// Serves as the read default of MetricUnits, whose row must stay kSigned: read as unsigned, -1
// would become 65535 and ReadBodyUnits would take it for metric.
constexpr int kUnitsNotChosen = -1;

enum class Range {
    kNone,
    kClamp,              // below low -> low, above high -> high
    kOutsideIsFallback,  // outside low..high -> fallback
};

// One reader's view of a key. Several rows may name the same section and key with another default,
// signedness or range; writing uses only section and key, so a write through one row is seen by
// the others. The bounds count only when range is not kNone, and fallback only with
// kOutsideIsFallback.
struct IntKey {
    Name section;
    Name key;
    // Not exempt from correction: Read narrows and ranges the default exactly like a stored
    // number.
    int readDefault;
    Bits bits;
    Range range = Range::kNone;
    int low = 0;
    int high = 0;
    int fallback = 0;
};

struct IntEntry {
    Setting setting;
    IntKey key;
};

// EntryOf finds a row by using the enumerator as index, so a new Setting needs its row at the same
// position. The assertion further down checks this when compiling.
constexpr IntEntry kIntKeys[] = {
    {Setting::RecommendedHeight, {kRecommendedWeight, kHeight, 66, Bits::kUnsigned, Range::kClamp, 57, 75}},
    {Setting::RecommendedFrame, {kRecommendedWeight, kFrame, 1, Bits::kUnsigned, Range::kClamp, 0, 2}},
    {Setting::CaloricNeedAge, {kCaloricNeed, kAge, 40, Bits::kUnsigned, Range::kClamp, 20, 65}},
    {Setting::CaloricNeedIdealWeight, {kCaloricNeed, kIdealWeight, 180, Bits::kUnsigned, Range::kClamp, 100, 300}},
    {Setting::CaloricNeedActivity, {kCaloricNeed, kActivity, 5, Bits::kUnsigned, Range::kClamp, 1, 10}},
    {Setting::ReferenceAge, {kCaloricNeed, kAge, 0, Bits::kUnsigned}},
    {Setting::ReferenceIdealWeight, {kCaloricNeed, kIdealWeight, 0, Bits::kUnsigned}},
    {Setting::ReferenceActivity, {kCaloricNeed, kActivity, 0, Bits::kUnsigned}},
    {Setting::PlanCurrentWeight, {kWeightControlPlan, kCurrentWeight, 180, Bits::kUnsigned, Range::kClamp, 100, 400}},
    {Setting::PlanActivityLevel, {kWeightControlPlan, kActivityLevel, 5, Bits::kUnsigned, Range::kClamp, 1, 10}},
    {Setting::PlanDays, {kWeightControlPlan, kDays, 60, Bits::kUnsigned, Range::kClamp, 7, 365}},
    {Setting::CalExpCurrentWeight, {kCalExp, kCurrentWeight, 200, Bits::kUnsigned, Range::kClamp, 100, 300}},
    {Setting::CalExpStoredWeight, {kCalExp, kCurrentWeight, kNoCurrentWeight, Bits::kSigned}},
    {Setting::CalExpDuration, {kCalExp, kDuration, 45, Bits::kUnsigned, Range::kClamp, 10, 180}},
    {Setting::BmiHeight, {kBmi, kHeight, 66, Bits::kUnsigned, Range::kClamp, 48, 85}},
    {Setting::BmiWeight, {kBmi, kWeight, 225, Bits::kUnsigned, Range::kClamp, 50, 400}},
    {Setting::FatWarningPercent, {kFatWarning, Fixed("Percent"), 30, Bits::kUnsigned, Range::kClamp, 0, 99}},
    {Setting::FatWarningLevel, {kFatWarning, Fixed("Percent"), 30, Bits::kSigned}},
    {Setting::GraphNutrient,
     {kGraph, kNutrient, kEnergy, Bits::kUnsigned, Range::kOutsideIsFallback, 0, kNutrientCount - 1, kEnergy}},
    {Setting::ColorViewLW, {kColor, Fixed("View LW"), -1, Bits::kUnsigned}},
    {Setting::ColorViewHW, {kColor, Fixed("View HW"), 0, Bits::kUnsigned}},
    {Setting::PreviewPages, {kSettings, Fixed("PreviewPages"), 0, Bits::kUnsigned}},
    {Setting::MetricUnits, {kSettings, Fixed("Metric Units"), kUnitsNotChosen, Bits::kSigned}},
};

// The upper bound of these is the last activity, known only when reading.
struct ActivityEntry {
    ActivitySetting setting;
    IntKey key;
};

// The high of 0 is never used for reading: ReadSetting sets the real one in a copy. With 40
// activities, a stored 50 reads as 39 for CalExpActivity and as -1 for FavoriteActivity.
constexpr ActivityEntry kActivityKeys[] = {
    {ActivitySetting::CalExpActivity, {kCalExp, kActivity, 0, Bits::kUnsigned, Range::kClamp}},
    {ActivitySetting::FavoriteActivity, {kCalExp, kFavoriteActivity, -1, Bits::kSigned, Range::kOutsideIsFallback, 0, 0, -1}},
};

// The sex a key stores as 0; the other is stored as 1.
struct SexEntry {
    SexSetting setting;
    IntKey key;
    // Reading and writing both go by this member, so changing it would swap the meaning of files
    // already written.
    Sex zero;
};

// The defaults differ, yet both mean male: 0 is male in the first row, and 1 is the opposite of
// female in the second.
constexpr SexEntry kSexKeys[] = {
    {SexSetting::Recommended, {kRecommendedWeight, kSex, 0, Bits::kUnsigned}, Sex::male},
    {SexSetting::Bmi, {kBmi, kSex, 1, Bits::kSigned}, Sex::female},
};

// Rows with the same section and prefix address the same keys and differ only in the text given
// for a missing one.
struct TextEntry {
    NumberedSetting setting;
    Name section;
    std::string_view keyPrefix;
    std::string_view readDefault;
};

constexpr TextEntry kTextKeys[] = {
    {NumberedSetting::NipLowerInDialog, kNip, "F", "0"},
    {NumberedSetting::NipLowerInDayView, kNip, "F", "1"},
    {NumberedSetting::NipLowerIfStored, kNip, "F", ""},
    {NumberedSetting::NipUpperInDialog, kNip, "T", "99999"},
    {NumberedSetting::NipUpperInDayView, kNip, "T", "9999"},
    {NumberedSetting::RecentFile, Fixed("Recent File List"), "File", ""},
};

// Each table is indexed by its enum, so its rows must stay in enum order.
template <class Entry, std::size_t Size>
constexpr bool InEnumOrder(const Entry (&table)[Size])
{
    // Rows missing at the end go unnoticed here, which is why each assertion also compares the
    // table's size.
    for (std::size_t i = 0; i < Size; ++i) {
        if (static_cast<std::size_t>(table[i].setting) != i)
            return false;
    }
    return true;
}
// The size is checked against the last enumerator by name, so one added after MetricUnits must be
// named here too; the other three tables follow the same rule.
static_assert(InEnumOrder(kIntKeys) && std::size(kIntKeys) == static_cast<std::size_t>(Setting::MetricUnits) + 1);

// The body measures among the settings, and the key beside theirs that
// remembers the value as last written in kilograms or centimetres.
struct MeasureEntry {
    Setting setting;
    BodyMeasure measure;
};

// Only the rows that dialogs show are listed. ReferenceIdealWeight and CalExpStoredWeight share
// keys with two of them but are absent, so they read in pounds whatever units are asked for.
constexpr MeasureEntry kBodyMeasures[] = {
    {Setting::RecommendedHeight, BodyMeasure::height},    {Setting::CaloricNeedIdealWeight, BodyMeasure::weight},
    {Setting::PlanCurrentWeight, BodyMeasure::weight},    {Setting::CalExpCurrentWeight, BodyMeasure::weight},
    {Setting::BmiHeight, BodyMeasure::height},            {Setting::BmiWeight, BodyMeasure::weight},
};

// Null means the setting is no body measure, and callers then pass the value or range through
// unconverted.
const MeasureEntry* MeasureOf(Setting setting)
{
    for (const MeasureEntry& entry : kBodyMeasures)
        if (entry.setting == setting)
            return &entry;
    return nullptr;
}
static_assert(InEnumOrder(kActivityKeys) &&
              std::size(kActivityKeys) == static_cast<std::size_t>(ActivitySetting::FavoriteActivity) + 1);
static_assert(InEnumOrder(kSexKeys) && std::size(kSexKeys) == static_cast<std::size_t>(SexSetting::Bmi) + 1);
static_assert(InEnumOrder(kTextKeys) && std::size(kTextKeys) == static_cast<std::size_t>(NumberedSetting::RecentFile) + 1);

}  // namespace

SettingBounds SettingRange(Setting setting)
{
    const IntKey& key = kIntKeys[static_cast<std::size_t>(setting)].key;
    // A kNone row still holds low and high, both 0, which would otherwise pass for a real range of
    // 0 to 0.
    if (key.range != Range::kClamp && key.range != Range::kOutsideIsFallback)
        throw std::logic_error("setting has no range");
    return {key.low, key.high};
}

namespace {

template <class Entry, std::size_t Size, class Enum>
const Entry& EntryOf(const Entry (&table)[Size], Enum setting)
{
    return table[static_cast<std::size_t>(setting)];
}

// With the age row's 20 to 65, a 12 becomes 20 and an 80 becomes 65. GraphNutrient does not move
// to the nearest bound: anything outside its range becomes kEnergy.
int ApplyRange(const IntKey& key, int value)
{
    switch (key.range) {
    case Range::kNone:
        return value;
    case Range::kClamp:
        return value < key.low ? key.low : value > key.high ? key.high : value;
    case Range::kOutsideIsFallback:
        return value < key.low || value > key.high ? key.fallback : value;
    }
    // Reached only if range holds a value that is none of the enumerators, since each case above
    // returns.
    return value;
}

// Narrowing comes before the range, and the order shows in the result: a stored age of 65546 has
// the low 16 bits 10 and so reads as 20, not as 65.
int Read(const CProfileFile& profile, const IntKey& key)
{
    const int stored = profile.GetProfileInt(Resolve(key.section), Resolve(key.key), key.readDefault);
    // This also undoes the signed form in which numbers are written: 40000 is stored as -25536,
    // and the unsigned cast gives 40000 again.
    const int value = key.bits == Bits::kSigned ? static_cast<std::int16_t>(stored) : static_cast<std::uint16_t>(stored);
    return ApplyRange(key, value);
}

// The range is not applied here. A value outside it is stored as given and corrected each time it
// is read.
bool Write(CProfileFile& profile, const IntKey& key, int value)
{
    return profile.WriteProfileInt(Resolve(key.section), Resolve(key.key), value);
}

// Prefix "F" and number 1 give "F1". The number is not checked, so keeping it within the numbered
// keys is up to the caller.
std::string NumberedKey(const TextEntry& entry, int number) { return std::string(entry.keyPrefix) + std::to_string(number); }

// "Height (cm)" beside "Height".
std::string MetricKey(const MeasureEntry& entry)
{
    return Resolve(EntryOf(kIntKeys, entry.setting).key.key) + (entry.measure == BodyMeasure::weight ? " (kg)" : " (cm)");
}

}  // namespace

int ReadSetting(const CProfileFile& profile, Setting setting)
{
    return Read(profile, EntryOf(kIntKeys, setting).key);
}

int ReadSetting(const CProfileFile& profile, ActivitySetting setting, int activityCount)
{
    // A copy, because the table is constant and the upper bound depends on this call's activity
    // list.
    IntKey key = EntryOf(kActivityKeys, setting).key;
    // An empty list gives a high of -1, and both settings then read as -1, so a caller must not
    // use the result as an index unchecked.
    key.high = activityCount - 1;
    return Read(profile, key);
}

Sex ReadSetting(const CProfileFile& profile, SexSetting setting)
{
    const SexEntry& entry = EntryOf(kSexKeys, setting);
    if (Read(profile, entry.key) == 0)
        return entry.zero;
    return entry.zero == Sex::male ? Sex::female : Sex::male;
}

std::string ReadSetting(const CProfileFile& profile, NumberedSetting setting, int number)
{
    const TextEntry& entry = EntryOf(kTextKeys, setting);
    // The text is returned without any check or range; a limit that is no number reaches the
    // caller as it stands.
    return profile.GetProfileString(Resolve(entry.section), NumberedKey(entry, number), entry.readDefault);
}

bool WriteSetting(CProfileFile& profile, Setting setting, int value)
{
    return Write(profile, EntryOf(kIntKeys, setting).key, value);
}

SettingBounds SettingRange(Setting setting, BodyUnits units)
{
    // Called before the measure is looked up, so a setting without a range throws std::logic_error
    // here as well.
    const SettingBounds stored = SettingRange(setting);
    const MeasureEntry* measure = MeasureOf(setting);
    if (!measure)
        return stored;
    const ShownBounds shown = ShownRangeOf(measure->measure, units, stored.low, stored.high);
    return {shown.low, shown.high};
}

int ReadSetting(const CProfileFile& profile, Setting setting, BodyUnits units)
{
    // Already held to the range in pounds or inches, so the comparison below is with the corrected
    // value, not with the file's raw number.
    const int stored = ReadSetting(profile, setting);
    const MeasureEntry* measure = MeasureOf(setting);
    if (!measure || units == BodyUnits::us)
        return stored;
    const SettingBounds range = SettingRange(setting, units);
    const std::string section = Resolve(EntryOf(kIntKeys, setting).key.section);
    // The default 0 stands for "nothing remembered" and is meant to fail the tests below, which
    // leaves the conversion.
    const int remembered = profile.GetProfileInt(section, MetricKey(*measure), 0);
    // The remembered figure counts only while it still converts to the stored one; after the
    // inches are changed in US units it is ignored. It is needed because whole inches are coarser
    // than centimetres: 169 cm is stored as 67 inches, and 67 inches alone are 170.18 cm.
    if (remembered >= range.low && remembered <= range.high &&
        StoredFromShown(measure->measure, units, remembered) == stored)
        return remembered;
    // Holds the converted value to the same bounds SettingRange reports for these units, whichever
    // way the conversion rounds.
    return std::clamp(ShownFromStored(measure->measure, units, stored), range.low, range.high);
}

namespace {

// What a metric value of a body measure stands for.
struct StandsFor {
    int stored;
    bool asRead;  // the value reading gives: the file's own figure stands
};

// The one place that decides what a metric value is stored as. StoredValueFor and WriteSetting
// both use it, so a calculation made before saving agrees with what is saved.
StandsFor StandsForIn(const CProfileFile& profile, const MeasureEntry& measure, BodyUnits units, int shown)
{
    // Converting an unchanged value could move the stored one: 180 pounds are 81.65 kg, and if
    // shown as 82 kg they would come back as 181. A value equal to the current reading therefore
    // returns the stored pounds or inches.
    if (shown == ReadSetting(profile, measure.setting, units))
        return {ReadSetting(profile, measure.setting), true};
    return {StoredFromShown(measure.measure, units, shown), false};
}

}  // namespace

int StoredValueFor(const CProfileFile& profile, Setting setting, BodyUnits units, int shown)
{
    const MeasureEntry* measure = MeasureOf(setting);
    // In US units the shown value is the stored one; it is returned without a range check.
    if (!measure || units == BodyUnits::us)
        return shown;
    return StandsForIn(profile, *measure, units, shown).stored;
}

bool WriteSetting(CProfileFile& profile, Setting setting, BodyUnits units, int shown)
{
    const MeasureEntry* measure = MeasureOf(setting);
    if (!measure || units == BodyUnits::us)
        return WriteSetting(profile, setting, shown);
    // Must come before the write below, because it compares the shown value with what the file
    // holds now.
    const StandsFor value = StandsForIn(profile, *measure, units, shown);
    const bool stored = WriteSetting(profile, setting, value.stored);
    // The metric key needs no update here: reading already gives this value, either from that key
    // or by conversion, and the pounds or inches stay the same.
    if (value.asRead)
        return stored;
    const std::string section = Resolve(EntryOf(kIntKeys, setting).key.section);
    // Attempted even if the first write failed, and success needs both. After a half-finished
    // write, the comparison in ReadSetting ignores a remembered figure that does not convert to
    // the stored one.
    const bool remembered = profile.WriteProfileInt(section, MetricKey(*measure), shown);
    return stored && remembered;
}

std::optional<BodyUnits> ReadBodyUnits(const CProfileFile& profile)
{
    const int chosen = ReadSetting(profile, Setting::MetricUnits);
    // Must be tested before the comparison with 0 below, which would take -1 for metric.
    if (chosen == kUnitsNotChosen)
        return std::nullopt;
    return chosen != 0 ? BodyUnits::metric : BodyUnits::us;
}

// Writes 1 or 0 but never -1, so a choice once stored cannot be returned to "not chosen" through
// this function.
bool WriteBodyUnits(CProfileFile& profile, BodyUnits units)
{
    return WriteSetting(profile, Setting::MetricUnits, units == BodyUnits::metric ? 1 : 0);
}

// Takes no activity count, so the index is stored unchecked and is held to the list only when
// read.
bool WriteSetting(CProfileFile& profile, ActivitySetting setting, int value)
{
    return Write(profile, EntryOf(kActivityKeys, setting).key, value);
}

bool WriteSetting(CProfileFile& profile, SexSetting setting, Sex sex)
{
    const SexEntry& entry = EntryOf(kSexKeys, setting);
    // The reverse of reading: male is written as 0 for Recommended and as 1 for Bmi.
    return Write(profile, entry.key, sex == entry.zero ? 0 : 1);
}

bool WriteSetting(CProfileFile& profile, NumberedSetting setting, int number, std::string_view text)
{
    const TextEntry& entry = EntryOf(kTextKeys, setting);
    return profile.WriteProfileString(Resolve(entry.section), NumberedKey(entry, number), text);
}

std::uint32_t ComposeWindowColour(WindowColourWords words)
{
    // The cast must precede the shift: a 16-bit value is promoted to int, which a high word of
    // 0x8000 or more would overflow. High 0x00C0 and low 0xC0C0 give 0x00C0C0C0.
    return static_cast<std::uint32_t>(words.high) << 16 | words.low;
}

WindowColourWords DecomposeWindowColour(std::uint32_t colour)
{
    return {static_cast<std::uint16_t>(colour & 0xFFFF), static_cast<std::uint16_t>(colour >> 16)};
}

// With nothing stored, the low default -1 reads as 0xFFFF and the high default as 0, which gives
// 0x0000FFFF: full red and green, hence yellow.
std::uint32_t ReadWindowColour(const CProfileFile& profile)
{
    return ComposeWindowColour({static_cast<std::uint16_t>(ReadSetting(profile, Setting::ColorViewLW)),
                                static_cast<std::uint16_t>(ReadSetting(profile, Setting::ColorViewHW))});
}

bool WriteWindowColour(CProfileFile& profile, std::uint32_t colour)
{
    const WindowColourWords words = DecomposeWindowColour(colour);
    // Kept in separate variables so that the low half is written even when the high half fails;
    // joining the calls with && would skip it.
    const bool high = WriteSetting(profile, Setting::ColorViewHW, words.high);
    const bool low = WriteSetting(profile, Setting::ColorViewLW, words.low);
    return high && low;
}
