// SPDX-License-Identifier: GPL-3.0-or-later
// The day view's commands and the dialogs it opens.
#include <QColorDialog>

#include "controls/dialog_builder.h"
#include "data/caloric_analysis_handover.h"
#include "data/profile_file.h"
#include "data/settings.h"
#include "prefs/caloric_analysis_dlg.h"
#include "print/choose_printer_font.h"
#include "print/print_day.h"
#include "res/menus/commands.h"
#include "view/kes_view.h"
#include "view/popup_menu.h"
#include "view/tool_commands.h"

using namespace figurel::res;

namespace {

constexpr int kCustomColourCount = 16;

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
    if (const CToolCommand* tool = DayToolCommand(id)) {
        RunTool(*tool);
        return true;
    }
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
    case ID_SCREEN_COLOR:
        OnScreenColor();
        return true;
    case ID_FILE_PRINT:
        PrintDay(m_document, window());
        return true;
    case ID_PRINTER_FONT:
        ChoosePrinterFont(window());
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
    if (DayToolCommand(id)) {
        ui.enabled = true;
        return true;
    }
    switch (id) {
    case ID_SEARCH_MODE:
    case ID_FOOD_GROUPS_MODE:
    case ID_PERSONAL_FOODS:
    case ID_SCREEN_COLOR:
    case ID_FILE_PRINT:
    case ID_PRINTER_FONT:
        ui.enabled = true;
        return true;
    case ID_GRAMS_QUICK_INPUT:
    case ID_OUNCES_QUICK_INPUT:
        ui.enabled = true;
        ui.checked = (DayViewShared().quickInputUnit == QuickInputUnit::kOunces) == (id == ID_OUNCES_QUICK_INPUT);
        return true;
    case ID_FIND_LOWEST:
    case ID_FIND_HIGHEST:
        ui.enabled = m_totals.Day()[kWeight] != 0;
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

// The nutrient graph charts the meals of the day that last had the focus.
// A tool confirmed may have changed what every day's panel shows: new intake
// bounds colour the bars anew, and a new fat warning level waits for the
// next food judged.
void CKesView::RunTool(const CToolCommand& tool)
{
    const CKesView* current = CurrentView() ? CurrentView() : this;
    const CToolDay day{current->m_totals.AllMeals(), m_totals.Day()};
    if (tool.make(window(), day)->DoModal() != CDialog::IDOK)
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
    const QColor stored = ColourFromRef(ReadWindowColour(profile));
    for (CKesView* view : DayViewShared().openViews) {
        view->m_background = stored;
        view->update();
    }
}
