// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/days_overview_launch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/document_manager.h"
#include "app/help_context.h"
#include "data/document.h"
#include "data/intake_bounds.h"
#include "data/profile_file.h"
#include "days/days_folder.h"
#include "days/days_overview.h"
#include "plan/weight_plan_dlg.h"
#include "res/menus/commands.h"
#include "tools/reference_intake_prompt.h"

namespace {

// The range the day views colour their bars by, as they read it.
IntakeBounds PreferredBounds(const CNutrients& reference)
{
    // The bounds come from the program's profile when an intake preference is stored there,
    // otherwise they are derived from the reference intake given.
    const CProfileFile profile = ProgramProfile();
    return IsIntakePreferenceStored(profile) ? ReadIntakeBounds(profile, IntakeBoundsReader::kDayView)
                                             : RdaIntakeBounds(reference);
}

}  // namespace

CDaysOverview* MakeDaysOverview(const QString& folder, CDocManager* documents, QWidget* parent)
{
    const CNutrients reference = AskReferenceIntake();
    CDaysOverviewHooks hooks;
    // Without documents the openDay hook stays unset, which is how the dialog launcher makes an
    // overview that opens no days.
    if (documents)
        hooks.openDay = [documents, parent](const QString& path) {
            // The day's window is the program's: it comes to the front with it.
            if (documents->OpenDocumentFile(path) && parent) {
                parent->raise();
                parent->activateWindow();
            }
        };
    auto* overview = new CDaysOverview(folder, reference, PreferredBounds(reference), parent);
    // Set only after the overview exists, because the hook captures it as the owner of the plan
    // dialog.
    hooks.addToPlan = [overview](const QStringList& paths) { RunPlanWithDays(overview, paths); };
    overview->SetHooks(std::move(hooks));
    SetHelpCommand(*overview, figurel::res::ID_FILE_DAYS_OVERVIEW);
    return overview;
}

QString DaysOverviewFolder(const CDocManager& documents)
{
    // An active day at /home/me/diet/mon.fg3 gives /home/me/diet. A day that was never saved has
    // an empty path name, so it falls through to the days folder just as having no active day
    // does.
    const CKesDoc* active = documents.ActiveDocument();
    if (active && !active->GetPathName().empty())
        return QFileInfo(QFile::decodeName(QByteArray::fromStdString(active->GetPathName()))).absolutePath();
    // Made the first time, as File > Today would make it.
    const QString folder = DaysFolder();
    QDir().mkpath(folder);
    return folder;
}

void RunPlanWithDays(QWidget* owner, const QStringList& paths)
{
    CWeightPlanDlg plan(owner);
    // The days go in before DoModal, and the dialog lives on the stack, so it is gone when this
    // function returns.
    plan.StartWithDays(paths);
    plan.DoModal();
}
