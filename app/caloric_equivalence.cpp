// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/caloric_equivalence.h"

#include "controls/ui_text.h"
#include "data/activities.h"
#include "data/settings.h"
#include "res/strings/string_ids.h"
#include "res/strings/string_table.h"

std::string CaloricEquivalenceText(std::int32_t energy, const CProfileFile& profile)
{
    const int favorite = ReadSetting(profile, ActivitySetting::FavoriteActivity, kActivityCount);
    const int weight = ReadSetting(profile, Setting::CalExpStoredWeight);
    // A weight of 0 or below, typed into the file by hand, would divide by
    // zero or give negative minutes, so it counts as not entered.
    static_assert(kNoCurrentWeight <= 0);
    if (energy == -1 || weight <= 0)
        return {};
    if (favorite == -1)
        return UiText(figurel::strings::kPickFavorite).toStdString();
    // 64 bits: a huge personal food must not overflow the product.
    const std::int64_t minutes = std::int64_t{energy} * kActivityFactorScale / (std::int64_t{ActivityFactor(favorite)} * weight);
    return "Caloric equivalence: " + std::to_string(minutes) + " minutes of " + ActivityName(favorite);
}
