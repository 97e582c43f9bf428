// SPDX-License-Identifier: GPL-3.0-or-later
// The meal clipboard: whole meals cut, copied and pasted between the open
// days, and cleared. Meals and the clipboard never share a food; each move
// copies them.
#include <QComboBox>
#include <QPushButton>

#include "data/day_file.h"
#include "res/strings/string_ids.h"
#include "view/kes_view.h"
#include "view/row_list_box.h"

namespace strings = figurel::strings;

bool CKesView::CurrentMealHasFood()
{
    if (!CurrentMeal().IsEmpty())
        return true;
    ShowMessage(strings::kMealEmpty);
    return false;
}

void CKesView::CopyCurrentMeal()
{
    CMeal& clipboard = DayViewShared().mealClipboard;
    clipboard.RemoveAll();
    clipboard.AppendCopies(CurrentMeal());
    // The shell asks the commands' states again, and Paste becomes available.
    emit DocumentChanged();
}

void CKesView::ClearCurrentMeal()
{
    MarkModified();
    m_document.Day().ClearMeal(m_nCurMeal);
    m_controls.mealList->RemoveAllRows();
    ClearFoodItem();
    RedrawPanel();
    // The status line is left as it was: only a change of the meal or of the
    // food chosen in it tells the frame.
}

void CKesView::OnCutMeal()
{
    if (!CurrentMealHasFood())
        return;
    CopyCurrentMeal();
    ClearCurrentMeal();
}

void CKesView::OnCopyMeal()
{
    if (CurrentMealHasFood())
        CopyCurrentMeal();
}

void CKesView::OnClearMeal()
{
    if (CurrentMealHasFood())
        ClearCurrentMeal();
}

void CKesView::OnPasteMeal()
{
    const CMeal& clipboard = DayViewShared().mealClipboard;
    if (clipboard.IsEmpty()) {
        ShowMessage(strings::kClipboardEmpty);
    } else if (!DayHasRoomFor(m_document.Day(), clipboard.GetSize())) {
        ShowDayFull();
    } else {
        MarkModified();
        // After the chosen food, or at the top when none is chosen.
        const int selected = m_controls.mealList->SelectedRow();
        m_document.Day().Insert(m_nCurMeal, selected < 0 ? 0 : static_cast<std::size_t>(selected) + 1, clipboard);

        ClearFoodItem();
        m_controls.mealCombo->setCurrentIndex(m_nCurMeal);
        OnMealChanged();
        RedrawPanel();
    }
    m_controls.iEat->setFocus();
}
