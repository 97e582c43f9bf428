// SPDX-License-Identifier: GPL-3.0-or-later
// Every key of the settings file, read with its default and corrected into
// its range, and written back as the program stores it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/body_units.h"
#include "data/sex.h"

class CProfileFile;

// The stored current weight before the user has entered one.
inline constexpr int kNoCurrentWeight = -1;

// Integer keys with a fixed range. A key that is read with two different
// defaults has one entry for each use.
enum class Setting {
    RecommendedHeight,
    RecommendedFrame,
    // "Caloric Need" as its dialog shows it.
    CaloricNeedAge,
    CaloricNeedIdealWeight,
    CaloricNeedActivity,
    // "Caloric Need" for the reference intake and the day view: 0 when not stored.
    ReferenceAge,
    ReferenceIdealWeight,
    ReferenceActivity,
    PlanCurrentWeight,
    PlanActivityLevel,
    PlanDays,
    // "CalExp" "Current Weight" as its dialog shows it.
    CalExpCurrentWeight,
    // The same key for the status line and the day view: kNoCurrentWeight
    // when not stored.
    CalExpStoredWeight,
    CalExpDuration,
    BmiHeight,
    BmiWeight,
    // The fat warning dialog's value, at most 99.
    FatWarningPercent,
    // The same key as the day view and the print-out take it, signed.
    FatWarningLevel,
    GraphNutrient,
    ColorViewLW,
    ColorViewHW,
    PreviewPages,
    // Whether body measures are shown in kilograms and centimetres: 0 no,
    // any other number yes, -1 when not stored (then the desktop decides).
    MetricUnits,
};

// Keys that index the activity list, so their range depends on its length.
enum class ActivitySetting {
    // Beyond the last activity reads as the last.
    CalExpActivity,
    // Outside the list reads as -1, no favourite.
    FavoriteActivity,
};

// Keys that hold a sex. Each stores one sex as 0 and the other as 1, and
// reads any number but 0 as the sex stored as 1.
enum class SexSetting {
    // 0 male, 1 female.
    Recommended,
    // 0 female, 1 male; male when not stored.
    Bmi,
};

// Text keys numbered 1 to 4: "F1".."F4", "T1".."T4" (the number is the
// nutrient index) and "File1".."File4".
enum class NumberedSetting {
    // Lower limits of the preferred intake: "0" in the intake preference
    // dialog, "1" in the day view, "" to test whether any are stored.
    NipLowerInDialog,
    NipLowerInDayView,
    NipLowerIfStored,
    // Upper limits: "99999" in the dialog, "9999" in the day view.
    NipUpperInDialog,
    NipUpperInDayView,
    RecentFile,
};

// The values a setting's dialog offers and its stored value is held to.
struct SettingBounds {
    int low;
    int high;
};
// Only settings held to a range have one; asking for another throws
// std::logic_error, as it is a mistake in the program.
SettingBounds SettingRange(Setting setting);

// The same in the units body measures are shown in. Settings that are no
// body measure read, write and range alike in both.
SettingBounds SettingRange(Setting setting, BodyUnits units);

// Stored numbers count as their low 16 bits, signed or unsigned as the
// key's readers hold them, before the range is applied.
int ReadSetting(const CProfileFile& profile, Setting setting);
int ReadSetting(const CProfileFile& profile, ActivitySetting setting, int activityCount);
Sex ReadSetting(const CProfileFile& profile, SexSetting setting);
std::string ReadSetting(const CProfileFile& profile, NumberedSetting setting, int number);

// Integers are stored as the signed decimal text of their low 16 bits.
bool WriteSetting(CProfileFile& profile, Setting setting, int value);

// A body measure in the units it is shown in. The file keeps pounds and
// inches; in kilograms and centimetres a written value is remembered beside
// them, and reads back as written for as long as the pounds or inches are
// the ones it was stored as. A value written as it reads leaves the file's
// figure as it is, so switching units never moves a stored value.
int ReadSetting(const CProfileFile& profile, Setting setting, BodyUnits units);
bool WriteSetting(CProfileFile& profile, Setting setting, BodyUnits units, int shown);
// The pounds or inches a shown value stands for, which writing it stores:
// the file's own when the value is what reading gives, else the nearest.
// What a dialog works out from the value, it works out from these, so that
// it agrees with every window that reads the file.
int StoredValueFor(const CProfileFile& profile, Setting setting, BodyUnits units, int shown);

// The units the user chose; none before they have chosen.
std::optional<BodyUnits> ReadBodyUnits(const CProfileFile& profile);
bool WriteBodyUnits(CProfileFile& profile, BodyUnits units);
bool WriteSetting(CProfileFile& profile, ActivitySetting setting, int value);
bool WriteSetting(CProfileFile& profile, SexSetting setting, Sex sex);
bool WriteSetting(CProfileFile& profile, NumberedSetting setting, int number, std::string_view text);

// The window background colour, 0x00BBGGRR, is kept as two 16-bit halves:
// "View LW" the low, "View HW" the high.
struct WindowColourWords {
    std::uint16_t low;
    std::uint16_t high;
};
std::uint32_t ComposeWindowColour(WindowColourWords words);
WindowColourWords DecomposeWindowColour(std::uint32_t colour);

std::uint32_t ReadWindowColour(const CProfileFile& profile);
bool WriteWindowColour(CProfileFile& profile, std::uint32_t colour);
