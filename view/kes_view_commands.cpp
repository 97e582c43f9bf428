// SPDX-License-Identifier: GPL-3.0-or-later
// The day view's commands and the dialogs it asks the shell for.
#include "res/menus/commands.h"
#include "view/day_view_shell.h"
#include "view/kes_view.h"
#include "view/popup_menu.h"

using namespace figurel::res;

bool CKesView::OnCommand(int id)
{
    if (OnQuickAmount(id) || OnSortCommand(id) || OnFindCommand(id))
        return true;
    if (m_shell.IsDayTool(id)) {
        RunTool(id);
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
        m_shell.PrintDay(m_document, *window());
        return true;
    case ID_PRINTER_FONT:
        m_shell.ChoosePrinterFont(*window());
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
    if (m_shell.IsDayTool(id)) {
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

// The nutrient graph charts the meals of the day that last had the focus.
// A tool confirmed may have changed what every day's panel shows: new intake
// bounds colour the bars anew, and a new fat warning level waits for the
// next food judged.
void CKesView::RunTool(int command)
{
    const CKesView* current = CurrentView() ? CurrentView() : this;
    const CToolDay day{current->m_totals.AllMeals(), m_totals.Day()};
    if (!m_shell.RunTool(command, day, *window()))
        return;
    for (CKesView* view : DayViewShared().openViews)
        view->RedrawPanel();
}

void CKesView::OnScreenColor()
{
    if (!m_shell.ChooseScreenColour(*window()))
        return;
    // Every day window paints with the stored colour.
    for (CKesView* view : DayViewShared().openViews)
        view->update();
}
