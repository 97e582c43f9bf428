// SPDX-License-Identifier: GPL-3.0-or-later
// The day view's commands and the dialogs it asks the shell for.
#include "controls/dialog_builder.h"
#include "data/profile_file.h"
#include "data/settings.h"
#include "res/menus/commands.h"
#include "view/day_view_shell.h"
#include "view/kes_view.h"
#include "view/popup_menu.h"

using namespace figurel::res;

namespace {

bool QuickInputIs(QuickInputUnit unit)
{
    return DayViewShared().quickInputUnit == unit;
}

}  // namespace

std::span<const CCommandRow<CKesView>> CKesView::Commands()
{
    static constexpr auto withMealFood = [](const CKesView& view) {
        return CCmdUI{!view.m_document.Meal(view.m_nCurMeal).IsEmpty(), false};
    };
    static constexpr auto withDayWeight = [](const CKesView& view) { return CCmdUI{view.Totals().Day()[kWeight] != 0, false}; };
    static constexpr CCommandRow<CKesView> kCommands[] = {
        {ID_SEARCH_MODE, [](CKesView& view) { view.OnSearchMode(); }},
        {ID_FOOD_GROUPS_MODE, [](CKesView& view) { view.OnFoodGroupsMode(); }},
        {ID_PERSONAL_FOODS, [](CKesView& view) { view.OnPersonalFoods(); }},
        {ID_SCREEN_COLOR, [](CKesView& view) { view.OnScreenColor(); }},
        {ID_FILE_PRINT, [](CKesView& view) { view.m_shell.PrintDay(view.m_document, *view.window()); }},
        {ID_PRINTER_FONT, [](CKesView& view) { view.m_shell.ChoosePrinterFont(*view.window()); }},
        {ID_GRAMS_QUICK_INPUT, [](CKesView&) { DayViewShared().quickInputUnit = QuickInputUnit::kGrams; },
         [](const CKesView&) { return CCmdUI{true, QuickInputIs(QuickInputUnit::kGrams)}; }},
        {ID_OUNCES_QUICK_INPUT, [](CKesView&) { DayViewShared().quickInputUnit = QuickInputUnit::kOunces; },
         [](const CKesView&) { return CCmdUI{true, QuickInputIs(QuickInputUnit::kOunces)}; }},
        {ID_PORTION_POPUP, [](CKesView& view) { view.ShowPortionPopup(view.QuickAmountPopupPoint()); }},
        {ID_SERVING_POPUP, [](CKesView& view) { view.ShowServingPopup(view.QuickAmountPopupPoint()); }},
        {ID_FIND_LOWEST, [](CKesView& view) { view.OnFindButton(FindDirection::kLowest); }, withDayWeight},
        {ID_FIND_HIGHEST, [](CKesView& view) { view.OnFindButton(FindDirection::kHighest); }, withDayWeight},
        {ID_EDIT_CUT, [](CKesView& view) { view.OnCutMeal(); }, withMealFood},
        {ID_EDIT_COPY, [](CKesView& view) { view.OnCopyMeal(); }, withMealFood},
        {ID_EDIT_CLEAR, [](CKesView& view) { view.OnClearMeal(); }, withMealFood},
        {ID_SAVE_MEAL_AS_FOOD,
         [](CKesView& view) {
             if (!view.CurrentMeal().IsEmpty())
                 view.m_shell.SaveMealAsFood(view.Totals().Meal(view.m_nCurMeal), view.m_nCurMeal, *view.window());
         },
         withMealFood},
        {ID_EDIT_PASTE, [](CKesView& view) { view.OnPasteMeal(); },
         [](const CKesView&) { return CCmdUI{!DayViewShared().mealClipboard.IsEmpty(), false}; }},
    };
    return kCommands;
}

// Besides the table: the numbers of the view's popups, which it takes only
// from them, and the tools, which the shell opens.
bool CKesView::OnCommand(int id)
{
    if (OnQuickAmount(id) || OnSortCommand(id) || OnFindCommand(id))
        return true;
    if (m_shell.IsDayTool(id)) {
        RunTool(id);
        return true;
    }
    return RunCommandRow(Commands(), *this, id);
}

void CKesView::RunPopupCommand(int command)
{
    if (command != kNoCommand)
        OnCommand(command);
}

bool CKesView::OnUpdateCommandUI(int id, CCmdUI& ui)
{
    if (m_shell.IsDayTool(id)) {
        ui = CCmdUI{};
        return true;
    }
    return CommandRowState(Commands(), *this, id, ui);
}

// The nutrient graph charts the meals of the day that last had the focus.
// A tool confirmed may have changed what every day's panel shows: new intake
// bounds colour the bars anew, and a new fat warning level waits for the
// next food judged.
void CKesView::RunTool(int command)
{
    const CKesView* current = CurrentView() ? CurrentView() : this;
    const CToolDay day{current->Totals().AllMeals(), Totals().Day()};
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
    const QColor stored = ColourFromRef(ReadWindowColour(ProgramProfile()));
    for (CKesView* view : DayViewShared().openViews) {
        view->m_background = stored;
        view->update();
    }
}
