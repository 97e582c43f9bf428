// The day view's commands and the dialogs it opens.
#include <QColorDialog>

#include "data/caloric_analysis_handover.h"
#include "data/profile_file.h"
#include "data/settings.h"
#include "plan/weight_plan_dlg.h"
#include "prefs/caloric_analysis_dlg.h"
#include "prefs/fat_warning_dlg.h"
#include "prefs/intake_preference_dlg.h"
#include "prefs/nutrient_graph_dlg.h"
#include "print/choose_printer_font.h"
#include "print/print_day.h"
#include "res/menus/commands.h"
#include "tools/caloric_need_dlg.h"
#include "tools/desirable_weight_dlg.h"
#include "tools/reference_intake_prompt.h"
#include "view/popup_menu.h"
#include "view/kes_view.h"

using namespace figurel::res;

namespace {

constexpr int kCustomColourCount = 16;

// The tools take nothing from the view and hand nothing back: they share
// their answers through the settings file.
template <class Dialog>
void RunTool(QWidget* owner)
{
    Dialog dialog(owner);
    dialog.DoModal();
}

// 0x00BBGGRR, as the settings keep it.
std::uint32_t ColourRef(const QColor& colour)
{
    return static_cast<std::uint32_t>(colour.red()) | static_cast<std::uint32_t>(colour.green()) << 8 |
           static_cast<std::uint32_t>(colour.blue()) << 16;
}

}  // namespace

bool CKesView::OnCommand(int id)
{
    if (OnQuickAmount(id) || OnSortCommand(id) || OnFindCommand(id))
        return true;
    switch (id) {
    case ID_SEARCH_MODE:
        OnSearchMode();
        return true;
    case ID_FOOD_GROUPS_MODE:
        OnFoodGroupsMode();
        return true;
    case ID_PERSONAL_FOODS:
        OnPersonalFoods();
        return true;
    case ID_FAT_WARNING_LEVEL:
        OnFatWarningLevel();
        return true;
    case ID_SCREEN_COLOR:
        OnScreenColor();
        return true;
    case ID_INTAKE_PREFERENCE:
        OnIntakePreference();
        return true;
    case ID_DESIRABLE_WEIGHT:
        RunTool<CDesirableWeightDlg>(window());
        return true;
    case ID_CALORIC_NEED:
        RunTool<CCaloricNeedDlg>(window());
        return true;
    case ID_WEIGHT_CONTROL_PLAN:
        RunTool<CWeightPlanDlg>(window());
        return true;
    case ID_FILE_PRINT:
        PrintDay(m_document, window());
        return true;
    case ID_PRINTER_FONT:
        ChoosePrinterFont(window());
        return true;
    case ID_CALORIC_ANALYSIS:
        OnCaloricAnalysis(CCaloricAnalysisSubject::Day(m_dayTotals));
        return true;
    case ID_NUTRIENT_ANALYSIS:
        OnNutrientAnalysis();
        return true;
    case ID_GRAMS_QUICK_INPUT:
        DayViewShared().quickInputUnit = QuickInputUnit::kGrams;
        return true;
    case ID_OUNCES_QUICK_INPUT:
        DayViewShared().quickInputUnit = QuickInputUnit::kOunces;
        return true;
    case ID_FIND_LOWEST:
        OnFindButton(FindDirection::kLowest);
        return true;
    case ID_FIND_HIGHEST:
        OnFindButton(FindDirection::kHighest);
        return true;
    case ID_EDIT_CUT:
        OnCutMeal();
        return true;
    case ID_EDIT_COPY:
        OnCopyMeal();
        return true;
    case ID_EDIT_PASTE:
        OnPasteMeal();
        return true;
    case ID_EDIT_CLEAR:
        OnClearMeal();
        return true;
    default:
        return false;
    }
}

void CKesView::RunPopupCommand(int command)
{
    if (command != kNoCommand)
        OnCommand(command);
}

bool CKesView::OnUpdateCommandUI(int id, CCmdUI& ui)
{
    switch (id) {
    case ID_SEARCH_MODE:
    case ID_FOOD_GROUPS_MODE:
    case ID_PERSONAL_FOODS:
    case ID_FAT_WARNING_LEVEL:
    case ID_SCREEN_COLOR:
    case ID_INTAKE_PREFERENCE:
    case ID_DESIRABLE_WEIGHT:
    case ID_CALORIC_NEED:
    case ID_WEIGHT_CONTROL_PLAN:
    case ID_FILE_PRINT:
    case ID_PRINTER_FONT:
    case ID_CALORIC_ANALYSIS:
    case ID_NUTRIENT_ANALYSIS:
        ui.enabled = true;
        return true;
    case ID_GRAMS_QUICK_INPUT:
    case ID_OUNCES_QUICK_INPUT:
        ui.enabled = true;
        ui.checked = (DayViewShared().quickInputUnit == QuickInputUnit::kOunces) == (id == ID_OUNCES_QUICK_INPUT);
        return true;
    case ID_FIND_LOWEST:
    case ID_FIND_HIGHEST:
        ui.enabled = m_dayTotals[kWeight] != 0;
        return true;
    case ID_EDIT_CUT:
    case ID_EDIT_COPY:
    case ID_EDIT_CLEAR:
        ui.enabled = !CurrentMeal().IsEmpty();
        return true;
    case ID_EDIT_PASTE:
        ui.enabled = !DayViewShared().mealClipboard.IsEmpty();
        return true;
    default:
        return false;
    }
}

// The subject stays handed over only while the dialog runs.
void CKesView::OnCaloricAnalysis(const CCaloricAnalysisSubject&)
{
    CCaloricAnalysisDlg dialog(window());
    dialog.DoModal();
}

// The graph charts the meals of the day that last had the focus.
void CKesView::OnNutrientAnalysis()
{
    const CKesView* current = CurrentView() ? CurrentView() : this;
    CNutrientGraphDlg dialog(current->m_mealTotals, window());
    dialog.DoModal();
}

// The dialog stores the level and shares it; the picture already shown
// stays until the next food is judged.
void CKesView::OnFatWarningLevel()
{
    RunTool<CFatWarningDlg>(window());
}

// On OK the dialog shares the new bounds, which colour every day's bars.
void CKesView::OnIntakePreference()
{
    CIntakePreferenceDlg dialog(window(), AskReferenceIntake);
    if (dialog.DoModal() != CDialog::IDOK)
        return;
    for (CKesView* view : DayViewShared().openViews)
        view->RedrawPanel();
}

void CKesView::OnScreenColor()
{
    QColorDialog dialog(Qt::black, window());
    // Our own dialog, so it always offers the custom colours.
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    for (int i = 0; i < kCustomColourCount; ++i)
        QColorDialog::setCustomColor(i, Qt::white);
    if (dialog.exec() != QDialog::Accepted)
        return;
    CProfileFile profile = ProgramProfile();
    WriteWindowColour(profile, ColourRef(dialog.selectedColor()));
    // Every day window paints with the stored colour.
    for (CKesView* view : DayViewShared().openViews)
        view->update();
}
