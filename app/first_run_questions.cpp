// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/first_run_questions.h"

#include <functional>

#include "data/intake_bounds.h"
#include "data/profile_file.h"
#include "data/reference_intake.h"
#include "data/settings.h"
#include "prefs/intake_preference_dlg.h"
#include "tools/caloric_expenditure_dlg.h"
#include "tools/caloric_need_dlg.h"
#include "tools/reference_intake_prompt.h"

namespace {

// Whether a settings write has failed since the questions began: the file
// cannot keep answers then. Each question is still asked once, its answer
// used for this run, but none again for want of a stored answer; the user
// hears of it once (CSettingsWriteWatch).
using Refused = std::function<bool()>;

void AskUntilStored(const std::function<bool()>& stored, const std::function<void()>& ask, const Refused& refused)
{
    while (!stored()) {
        const bool refusedBefore = refused();
        ask();
        if (refusedBefore || refused())
            return;
    }
}

// The intake the questions go by: asked for while the answers can be kept,
// else as the caloric need dialog shows it, without asking that again.
CNutrients ReferenceIntake(const Refused& refused)
{
    return refused() ? GetReferenceIntakeWithoutAsking(ProgramProfile()) : AskReferenceIntake();
}

void ReadOrAskIntakePreference(QWidget* parent, const Refused& refused)
{
    const CProfileFile profile = ProgramProfile();
    if (IsIntakePreferenceStored(profile)) {
        SetPreferredIntakeBounds(ReadIntakeBounds(profile, IntakeBoundsReader::kDayView));
        return;
    }
    AskUntilStored([&profile] { return ReadSetting(profile, Setting::ReferenceAge) != 0; },
                   [parent] { CCaloricNeedDlg(parent).DoModal(); }, refused);
    AskUntilStored([&profile] { return IsIntakePreferenceStored(profile); },
                   [parent, &refused] {
                       CIntakePreferenceDlg(parent, [&refused] { return ReferenceIntake(refused); }).DoModal();
                   },
                   refused);
}

void AskForCurrentWeight(QWidget* parent, const Refused& refused)
{
    const CProfileFile profile = ProgramProfile();
    AskUntilStored([&profile] { return ReadSetting(profile, Setting::CalExpStoredWeight) != kNoCurrentWeight; },
                   [parent] { CCaloricExpenditureDlg(parent).DoModal(); }, refused);
}

}  // namespace

CNutrients AskFirstRunQuestions(QWidget* parent)
{
    const unsigned failedBefore = CProfileFile::FailedWriteCount();
    const Refused refused = [failedBefore] { return CProfileFile::FailedWriteCount() != failedBefore; };
    ReadOrAskIntakePreference(parent, refused);
    const CNutrients reference = ReferenceIntake(refused);
    AskForCurrentWeight(parent, refused);
    return reference;
}
