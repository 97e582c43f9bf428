#include "app/dialog_launcher.h"

#include <functional>
#include <utility>
#include <vector>

#include "controls/dialog.h"
#include "prefs/fat_warning_dlg.h"
#include "prefs/intake_preference_dlg.h"
#include "tools/body_mass_index_dlg.h"
#include "tools/caloric_expenditure_dlg.h"
#include "tools/caloric_need_dlg.h"
#include "tools/desirable_weight_dlg.h"
#include "tools/reference_intake_prompt.h"

namespace {

using Factory = std::function<std::unique_ptr<CDialog>(QWidget*)>;

template <class T>
Factory Make()
{
    return [](QWidget* parent) { return std::make_unique<T>(parent); };
}

// One entry per dialog; keep the names in the order of the Tools menu.
const std::vector<std::pair<const char*, Factory>>& Dialogs()
{
    static const std::vector<std::pair<const char*, Factory>> dialogs = {
        {"desirable-weight", Make<CDesirableWeightDlg>()},
        {"body-mass-index", Make<CBodyMassIndexDlg>()},
        {"caloric-need", Make<CCaloricNeedDlg>()},
        {"caloric-expenditure", Make<CCaloricExpenditureDlg>()},
        {"fat-warning", Make<CFatWarningDlg>()},
        // As the day view opens it: asking for the caloric need answers first.
        {"intake-preference",
         [](QWidget* parent) { return std::make_unique<CIntakePreferenceDlg>(parent, AskReferenceIntake); }},
    };
    return dialogs;
}

}  // namespace

std::unique_ptr<CDialog> MakeDialogByName(const QString& name, QWidget* parent)
{
    for (const auto& [dialogName, factory] : Dialogs())
        if (name == QLatin1String(dialogName))
            return factory(parent);
    return nullptr;
}

QStringList DialogNames()
{
    QStringList names;
    for (const auto& entry : Dialogs())
        names << QString::fromLatin1(entry.first);
    return names;
}
