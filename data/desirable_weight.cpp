// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/desirable_weight.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "data/settings.h"
#include "res/strings/translatable.h"

namespace {

// English here and in figurel-cli; the dialog shows them translated.
constexpr std::array<std::string_view, kFrameCount> kFrameWords = {
    FIGUREL_TEXT("strings", "small"), FIGUREL_TEXT("strings", "medium"), FIGUREL_TEXT("strings", "large")};

// Pounds at the shortest and the tallest height, entry sex * 3 + frame:
// male small, medium, large, then female small, medium, large.
constexpr std::int16_t kWeightAtMinHeight[2 * kFrameCount] = {115, 118, 125, 99, 106, 115};
constexpr std::int16_t kWeightAtMaxHeight[2 * kFrameCount] = {157, 166, 176, 147, 157, 167};

bool Within(int value, SettingBounds bounds) { return value >= bounds.low && value <= bounds.high; }

}  // namespace

std::string_view FrameWord(int frame)
{
    return frame >= 0 && frame < kFrameCount ? kFrameWords[static_cast<std::size_t>(frame)] : std::string_view{};
}

int RecommendedWeight(int height, Sex sex, int frame)
{
    const SettingBounds heights = SettingRange(Setting::RecommendedHeight);
    if (!Within(height, heights) || !Within(frame, SettingRange(Setting::RecommendedFrame)))
        throw std::out_of_range("height or frame outside the table");
    const int entry = (sex == Sex::female ? kFrameCount : 0) + frame;
    const int low = kWeightAtMinHeight[entry];
    const int high = kWeightAtMaxHeight[entry];
    return low + (high - low) * (height - heights.low) / (heights.high - heights.low);
}

int RecommendedWeight(int height, Sex sex, int frame, BodyUnits units)
{
    const int inches = StoredFromShown(BodyMeasure::height, units, height);
    return ShownFromStored(BodyMeasure::weight, units, RecommendedWeight(inches, sex, frame));
}
