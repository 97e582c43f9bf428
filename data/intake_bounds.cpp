// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/intake_bounds.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>

#include "data/profile_file.h"
#include "data/settings.h"

namespace {

// strtoll holds what it cannot represent at its own ends, so one more clamp
// gives the 32-bit ends.
std::int32_t ParseLikeAtol(const std::string& text)
{
    // Reading stops at the first character that is no digit, so "12abc" gives 12.
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    return static_cast<std::int32_t>(std::clamp<long long>(value, std::numeric_limits<std::int32_t>::min(),
                                                           std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

IntakeBounds RdaIntakeBounds(const CNutrients& reference)
{
    IntakeBounds rda;
    // Multiplying before dividing loses less: 2649 * 9 / 10 gives 2384, where 2649 / 10 * 9 would
    // give 2376. The weight entries are never set and stay 0.
    rda.from[kEnergy] = reference[kEnergy] * 9 / 10;
    rda.to[kEnergy] = reference[kEnergy] * 11 / 10;
    rda.from[kProtein] = reference[kProtein] * 9 / 10;
    rda.to[kProtein] = reference[kProtein] * 11 / 10;
    rda.from[kCarbohydrate] = reference[kCarbohydrate];
    rda.to[kCarbohydrate] = reference[kCarbohydrate] * 15 / 10;
    rda.from[kFat] = reference[kFat] / 2;
    rda.to[kFat] = reference[kFat];
    return rda;
}

bool IsIntakePreferenceStored(const CProfileFile& profile)
{
    // The lower energy bound answers for the whole set, so other bounds stored without it do not
    // count as a preference.
    return !ReadSetting(profile, NumberedSetting::NipLowerIfStored, kFirstBoundedNutrient).empty();
}

IntakeBounds ReadIntakeBounds(const CProfileFile& profile, IntakeBoundsReader reader)
{
    const bool dialog = reader == IntakeBoundsReader::kDialog;
    // The two readers differ only in the entry they name, which carries the default for an absent
    // key; the parsing below is the same for both.
    const NumberedSetting lower = dialog ? NumberedSetting::NipLowerInDialog : NumberedSetting::NipLowerInDayView;
    const NumberedSetting upper = dialog ? NumberedSetting::NipUpperInDialog : NumberedSetting::NipUpperInDayView;
    IntakeBounds bounds;
    // Weight lies outside the loop and stays 0. Lower and upper bounds are read independently, so
    // nothing here ensures that from is at most to.
    for (int i = kFirstBoundedNutrient; i <= kLastBoundedNutrient; ++i) {
        bounds.from[i] = ParseLikeAtol(ReadSetting(profile, lower, i));
        bounds.to[i] = ParseLikeAtol(ReadSetting(profile, upper, i));
    }
    return bounds;
}

bool WriteIntakeBounds(CProfileFile& profile, const IntakeBounds& bounds)
{
    // Which reader's entry is named does not matter: both name the same keys.
    bool written = true;
    // &= still makes the call after a failure, where && would skip it, so one failed key does not
    // keep the others from being written.
    for (int i = kFirstBoundedNutrient; i <= kLastBoundedNutrient; ++i)
        written &= WriteSetting(profile, NumberedSetting::NipLowerInDialog, i, std::to_string(bounds.from[i]));
    for (int i = kFirstBoundedNutrient; i <= kLastBoundedNutrient; ++i)
        written &= WriteSetting(profile, NumberedSetting::NipUpperInDialog, i, std::to_string(bounds.to[i]));
    return written;
}
