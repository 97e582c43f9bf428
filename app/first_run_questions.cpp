// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/first_run_questions.h"

#include <functional>

#include "data/intake_bounds.h"
#include "data/profile_file.h"
#include "data/settings.h"
#include "prefs/intake_preference_dlg.h"
#include "tools/caloric_expenditure_dlg.h"
#include "tools/caloric_need_dlg.h"
#include "tools/reference_intake_prompt.h"

namespace {

// When a write fails while the question is open, the settings file cannot
// hold the answer, and asking again would never end.
void AskUntilStored(const std::function<bool()>& stored, const std::function<void()>& ask)
{
    while (!stored()) {
        const unsigned failedBefore = CProfileFile::FailedWriteCount();
        ask();
        if (CProfileFile::FailedWriteCount() != failedBefore)
            return;
    }
}

void ReadOrAskIntakePreference(QWidget* parent)
{
    const CProfileFile profile = ProgramProfile();
    if (IsIntakePreferenceStored(profile)) {
        SetPreferredIntakeBounds(ReadIntakeBounds(profile, IntakeBoundsReader::kDayView));
        return;
    }
    AskUntilStored([&profile] { return ReadSetting(profile, Setting::ReferenceAge) != 0; },
                   [parent] { CCaloricNeedDlg(parent).DoModal(); });
    AskUntilStored([&profile] { return IsIntakePreferenceStored(profile); },
                   [parent] { CIntakePreferenceDlg(parent, AskReferenceIntake).DoModal(); });
}

void AskForCurrentWeight(QWidget* parent)
{
    const CProfileFile profile = ProgramProfile();
    AskUntilStored([&profile] { return ReadSetting(profile, Setting::CalExpStoredWeight) != kNoCurrentWeight; },
                   [parent] { CCaloricExpenditureDlg(parent).DoModal(); });
}

}  // namespace

CNutrients AskFirstRunQuestions(QWidget* parent)
{
    ReadOrAskIntakePreference(parent);
    const CNutrients reference = AskReferenceIntake();
    AskForCurrentWeight(parent);
    return reference;
}
