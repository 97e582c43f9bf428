// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/calculator_commands.h"

#include <charconv>
#include <cstdint>

#include "cli/commands.h"
#include "data/table_writer.h"
#include "data/activities.h"
#include "data/body_mass_index.h"
#include "data/body_units.h"
#include "data/desirable_weight.h"
#include "data/food_search.h"
#include "data/format.h"
#include "data/nutrients.h"
#include "data/settings.h"
#include "res/strings/string_ids.h"
#include "res/strings/string_table.h"

namespace {

using figurel::strings::kParseInt;
using figurel::strings::kParseIntRange;

// A whole number within the range its dialog's spin offers. A value the
// dialog could not show is a mistake in the figure, not in the use of the
// command, so it is told with the program's own messages.
std::uint16_t ParseInRange(const std::string& text, const char* what, SettingBounds range)
{
    long value = 0;
    const char* const last = text.data() + text.size();
    // On an error value stays 0, so error has to be looked at before the range: 0 may lie within
    // it.
    const auto [end, error] = std::from_chars(text.data(), last, value);
    const bool number = end == last && error != std::errc::invalid_argument;  // too many digits is a number
    // The cast keeps the value only while the range itself lies within 0 to 65535.
    if (number && error == std::errc{} && value >= range.low && value <= range.high)
        return static_cast<std::uint16_t>(value);
    // "abc" and "12x" keep this message. A whole number outside the range, even one too long for a
    // long, gets the one with the two bounds.
    std::string message = LoadString(kParseInt);
    if (number) {
        message = FormatMessage1(LoadString(kParseIntRange), std::to_string(range.low));
        // FormatMessage1 has put in the low bound; the high one goes in here. The string has to
        // hold a %2, since replace throws when find comes back with npos.
        message.replace(message.find("%2"), 2, std::to_string(range.high));
    }
    throw CliError(std::string(what) + " " + text + ": " + message);
}

// ParseSex compares with these words and the weight table prints them, so input and output stay
// alike.
const char* SexWord(Sex sex) { return sex == Sex::male ? "male" : "female"; }

Sex ParseSex(const std::string& text)
{
    // Only the text typed is lowered, so "Male" and "MALE" both match, and SexWord's own words
    // have to stay in lower case.
    for (Sex sex : {Sex::male, Sex::female})
        if (LowerCase(text) == SexWord(sex))
            return sex;
    throw CliError(std::string("SEX must be ") + SexWord(Sex::male) + " or " + SexWord(Sex::female) + ": " + text);
}

int ParseFrame(const std::string& text)
{
    // The index of the matching word is the frame number, the same one that FrameWord and
    // RecommendedWeight are given.
    for (int frame = 0; frame < kFrameCount; ++frame)
        if (LowerCase(text) == FrameWord(frame))
            return frame;
    // Spells out three words, so it has to be changed along with kFrameCount.
    throw CliError("FRAME must be " + std::string(FrameWord(0)) + ", " + std::string(FrameWord(1)) + " or " +
                   std::string(FrameWord(2)) + ": " + text);
}

}  // namespace

void ShowIntake(const Arguments& arguments, std::ostream& out)
{
    // The row for intake asks for exactly three operands, and ReadArguments throws on another
    // count, so args[0] to args[2] exist.
    const std::vector<std::string>& args = arguments.operands;
    const BodyUnits units = arguments.Units();
    const std::uint16_t age = ParseInRange(args[0], "AGE", SettingRange(Setting::CaloricNeedAge));
    const std::uint16_t weight =
        ParseInRange(args[1], "IDEAL_WEIGHT", SettingRange(Setting::CaloricNeedIdealWeight, units));
    const std::uint16_t activity = ParseInRange(args[2], "ACTIVITY", SettingRange(Setting::CaloricNeedActivity));
    // The intake is computed from pounds. The conversion comes after the range check, because the
    // bounds are those of the unit typed.
    const auto pounds = static_cast<std::uint16_t>(StoredFromShown(BodyMeasure::weight, units, weight));
    // Made after the arguments are read, so a mistake in one of them throws before the writer is
    // given the stream.
    CTableWriter table(out, WithNutrientColumns({}));
    table.NutrientCells(ComputeReferenceIntake(age, pounds, activity)).EndRow();
}

void ShowDesirableWeight(const Arguments& arguments, std::ostream& out)
{
    const std::vector<std::string>& args = arguments.operands;
    const BodyUnits units = arguments.Units();
    // Stays in the unit typed: RecommendedWeight is given the units and needs no conversion here.
    const std::uint16_t height = ParseInRange(args[0], "HEIGHT", SettingRange(Setting::RecommendedHeight, units));
    const Sex sex = ParseSex(args[1]);
    const int frame = ParseFrame(args[2]);
    CTableWriter table(out, {"height", "sex", "frame", "weight"});
    table.Cell(height).Cell(SexWord(sex)).Cell(std::string(FrameWord(frame)));
    table.Cell(RecommendedWeight(height, sex, frame, units)).EndRow();
}

void ShowBodyMassIndex(const Arguments& arguments, std::ostream& out)
{
    const std::vector<std::string>& args = arguments.operands;
    const BodyUnits units = arguments.Units();
    // Both ranges follow --metric, and BodyMassIndex gets the figures as typed together with their
    // units.
    const std::uint16_t weight = ParseInRange(args[0], "WEIGHT", SettingRange(Setting::BmiWeight, units));
    const std::uint16_t height = ParseInRange(args[1], "HEIGHT", SettingRange(Setting::BmiHeight, units));
    CTableWriter table(out, {"weight", "height", "bmi"});
    table.Cell(weight).Cell(height).Cell(FourDigitText(BodyMassIndex(weight, height, units))).EndRow();
}

void ShowExpenditure(const Arguments& arguments, std::ostream& out)
{
    const std::vector<std::string>& args = arguments.operands;
    const BodyUnits units = arguments.Units();
    const std::uint16_t weight = ParseInRange(args[0], "WEIGHT", SettingRange(Setting::CalExpCurrentWeight, units));
    const std::uint16_t minutes = ParseInRange(args[1], "MINUTES", SettingRange(Setting::CalExpDuration));
    // This range comes from the activity list, not from a setting. The number is a row counted
    // from 0, so a list of 10 rows would take 0 to 9.
    const std::uint16_t activity = ParseInRange(args[2], "ACTIVITY", {0, kActivityCount - 1});
    const auto pounds = static_cast<std::uint16_t>(StoredFromShown(BodyMeasure::weight, units, weight));
    // Computed from pounds, while the row below shows the weight as it was typed.
    const std::int32_t energy = ExpendedEnergy(pounds, minutes, ActivityFactor(activity));
    CTableWriter table(out, {"weight", "minutes", "activity", "name", "energy", "repeat"});
    table.Cell(weight).Cell(minutes).Cell(activity).Cell(ActivityName(activity));
    // The energy is the same for both units, but the repeat count is for losing a pound or, with
    // --metric, a kilogram, so it needs the units too.
    table.Cell(LongText(energy)).Cell(RepeatCountText(energy, units)).EndRow();
}

