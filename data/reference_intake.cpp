// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/reference_intake.h"

#include "data/profile_file.h"
#include "data/settings.h"

namespace {

// One round of answers, taken either by ReadStored, where a missing key gives 0, or by
// ReadAsDialogShows, where it gives the dialog's default.
struct CaloricNeed {
    int age;
    int idealWeight;
    int activity;

    // Activity is left out of the test because IntakeOf accepts 0 for it, so a missing activity
    // alone never makes the loop ask again.
    bool IsStored() const { return age != 0 && idealWeight != 0; }
};

CaloricNeed ReadStored(const CProfileFile& profile)
{
    return {ReadSetting(profile, Setting::ReferenceAge), ReadSetting(profile, Setting::ReferenceIdealWeight),
            ReadSetting(profile, Setting::ReferenceActivity)};
}

CaloricNeed ReadAsDialogShows(const CProfileFile& profile)
{
    return {ReadSetting(profile, Setting::CaloricNeedAge), ReadSetting(profile, Setting::CaloricNeedIdealWeight),
            ReadSetting(profile, Setting::CaloricNeedActivity)};
}

CNutrients IntakeOf(const CaloricNeed& need)
{
    // The formula starts at level 1; level 0 would give less than sedentary.
    const int activity = need.activity == 0 ? 1 : need.activity;
    // The casts lose nothing: these settings are read as unsigned 16-bit numbers.
    return ComputeReferenceIntake(static_cast<std::uint16_t>(need.age), static_cast<std::uint16_t>(need.idealWeight),
                                  static_cast<std::uint16_t>(activity));
}

}  // namespace

CNutrients GetReferenceIntake(CProfileFile& profile, const std::function<void()>& askForCaloricNeed)
{
    CaloricNeed need = ReadStored(profile);
    while (!need.IsStored()) {
        // Counted before the dialog runs, so that only a write failing during this round ends the
        // loop, not an earlier failure.
        const unsigned failedBefore = CProfileFile::FailedWriteCount();
        askForCaloricNeed();
        need = ReadStored(profile);
        if (!need.IsStored() && CProfileFile::FailedWriteCount() != failedBefore) {
            need = ReadAsDialogShows(profile);
            break;
        }
    }
    return IntakeOf(need);
}

CNutrients GetReferenceIntakeWithoutAsking(const CProfileFile& profile)
{
    const CaloricNeed need = ReadStored(profile);
    // With only an age of 30 stored, the dialog's reading gives age 30, weight 180 and activity 5.
    return IntakeOf(need.IsStored() ? need : ReadAsDialogShows(profile));
}
