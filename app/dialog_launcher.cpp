#include "app/dialog_launcher.h"

#include <functional>
#include <utility>
#include <vector>

#include "app/about_dlg.h"
#include "controls/dialog.h"
#include "data/caloric_analysis_handover.h"
#include "data/day.h"
#include "plan/weight_plan_dlg.h"
#include "prefs/caloric_analysis_dlg.h"
#include "prefs/fat_warning_dlg.h"
#include "prefs/intake_preference_dlg.h"
#include "prefs/nutrient_graph_dlg.h"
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

// A day to chart: one serving each of a few foods, the evening snack skipped.
CDay SampleDay()
{
    CDay day;
    for (std::uint16_t food : {312, 5, 406})  // oatmeal, skim milk, orange juice
        day[0].Add(CFood(food, 0));
    day[1].Add(CFood(3, 0));  // fruit yogurt
    for (std::uint16_t food : {139, 224})  // tossed salad with chicken, whole-wheat bread
        day[2].Add(CFood(food, 0));
    day[3].Add(CFood(268, 0));  // oatmeal raisin cookie
    for (std::uint16_t food : {53, 310})  // roast chicken breast, white rice
        day[4].Add(CFood(food, 0));
    return day;
}

MealTotals SampleMealTotals()
{
    const CDay day = SampleDay();
    MealTotals totals;
    for (int meal = 0; meal < kMealCount; ++meal)
        totals[static_cast<std::size_t>(meal)] = day[meal].GetTotals();
    return totals;
}

// One entry per dialog; keep the names in the order of the Tools menu.
const std::vector<std::pair<const char*, Factory>>& Dialogs()
{
    static const std::vector<std::pair<const char*, Factory>> dialogs = {
        {"weight-control-plan", Make<CWeightPlanDlg>()},
        {"desirable-weight", Make<CDesirableWeightDlg>()},
        {"body-mass-index", Make<CBodyMassIndexDlg>()},
        {"caloric-need", Make<CCaloricNeedDlg>()},
        {"caloric-expenditure", Make<CCaloricExpenditureDlg>()},
        {"fat-warning", Make<CFatWarningDlg>()},
        // As the day view opens it: asking for the caloric need answers first.
        {"intake-preference",
         [](QWidget* parent) { return std::make_unique<CIntakePreferenceDlg>(parent, AskReferenceIntake); }},
        // As a day view opens them, over the sample day.
        {"nutrient-graph",
         [](QWidget* parent) { return std::make_unique<CNutrientGraphDlg>(SampleMealTotals(), parent); }},
        {"caloric-analysis",
         [](QWidget* parent) -> std::unique_ptr<CDialog> {
             const auto subject = CCaloricAnalysisSubject::Day(SampleDay().GetTotals());
             auto dialog = std::make_unique<CCaloricAnalysisDlg>(parent);
             dialog->InitDialog();  // it reads the hand-over while it opens
             return dialog;
         }},
        // The Help menu's.
        {"about", Make<CAboutDlg>()},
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
