// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/reference_intake_prompt.h"

#include "data/profile_file.h"
#include "data/reference_intake.h"
#include "tools/caloric_need_dlg.h"

// Passes the stored profile and a callback that runs the caloric need dialog modally, which stores
// its answers on OK.
CNutrients AskReferenceIntake()
{
    CProfileFile profile = ProgramProfile();
    return GetReferenceIntake(profile, [] {
        CCaloricNeedDlg dialog;
        dialog.DoModal();
    });
}
