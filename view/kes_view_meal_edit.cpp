// SPDX-License-Identifier: GPL-3.0-or-later
// The meal side of the day view: the current meal, its foods and their
// amounts, with the running totals kept in step.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "controls/ui_text.h"
#include "data/amounts.h"
#include "data/day_file.h"
#include "data/food.h"
#include "res/strings/string_ids.h"
#include "view/amount_text.h"
#include "view/kes_view.h"
#include "view/popup_commands.h"
#include "view/popup_menu.h"
#include "view/quick_amounts.h"
#include "view/row_list_box.h"

namespace strings = figurel::strings;

void CKesView::FillMealCombo()
{
    QComboBox& combo = *m_controls.mealCombo;
    combo.setUpdatesEnabled(false);
    for (int meal = 0; meal < kMealCount; ++meal)
        combo.addItem(UiText(strings::kFirstMealName + static_cast<unsigned>(meal)));
    combo.setCurrentIndex(0);
    combo.setUpdatesEnabled(true);
}

void CKesView::FillMealList()
{
    const CMeal& meal = CurrentMeal();
    std::vector<CFoodRow> rows;
    rows.reserve(meal.GetSize());
    for (std::size_t i = 0; i < meal.GetSize(); ++i)
        rows.push_back({meal[i].GetNumber(), meal[i].GetAmount()});
    m_controls.mealList->ShowRows(rows);
}

void CKesView::OnMealChanged()
{
    // Stored first, because the panel picks its meal totals by m_nCurMeal; the list is refilled
    // before the redraw so that hasSelection is read from the new, unselected rows.
    m_nCurMeal = static_cast<std::int16_t>(m_controls.mealCombo->currentIndex());
    ClearFoodItem();
    FillMealList();
    RedrawPanel();
    Notify(kNoSelectedItem);
}

void CKesView::OnMealFoodSelected()
{
    const int row = m_controls.mealList->SelectedRow();
    if (row < 0)
        return;
    const CFood& food = CurrentMeal()[static_cast<std::size_t>(row)];
    // These must be the values at the stored amount: OnAmountOk later subtracts m_itemValues from
    // the totals as this food's old share.
    m_itemValues = CFood::GetValues(food.GetNumber(), food.GetAmount());
    m_controls.amount->setText(AmountText(food.GetAmount()));
    m_panel.servingsText = ServingsText(CFood::GetServings(food.GetNumber(), food.GetAmount()));
    RedrawPanel();
    ShowFatIndicator();
    Notify(m_itemValues[kEnergy]);
}

// One serving of the food chosen in the food list, at the end of the meal.
void CKesView::OnIEat()
{
    const int row = m_controls.foodList->SelectedRow();
    if (row >= 0)
        EatServing(m_controls.foodList->Row(row).number);
}

bool CKesView::EatServing(std::uint16_t food)
{
    if (!DayHasRoomFor(m_document.Day(), 1)) {
        ShowDayFull();
        return false;
    }
    MarkModified();
    const CFood serving = CFood::Serving(food);
    m_document.Day().Add(m_nCurMeal, serving);

    CRowListBox& mealList = *m_controls.mealList;
    mealList.AddRow({serving.GetNumber(), serving.GetAmount()});
    mealList.SelectRow(mealList.count() - 1);

    m_itemValues = CFood::GetValues(serving.GetNumber(), serving.GetAmount());

    ShowFatIndicator();
    m_controls.amount->setText(AmountText(serving.GetAmount()));
    m_panel.servingsText = AddedServingText();
    RedrawPanel();
    Notify(m_itemValues[kEnergy]);
    return true;
}

void CKesView::OnAmountOk()
{
    if (m_controls.mealList->SelectedRow() >= 0)
        SetSelectedAmount(ParseTypedAmount(m_controls.amount->text()));
}

// The amount field shows what the food now holds.
void CKesView::SetSelectedAmount(std::uint16_t amount)
{
    const int row = m_controls.mealList->SelectedRow();
    MarkModified();
    const auto index = static_cast<std::size_t>(row);
    m_document.Day().SetAmount(m_nCurMeal, index, amount);
    m_controls.mealList->SetRowGrams(row, amount);
    m_controls.amount->setText(AmountText(amount));
    const CFood& food = CurrentMeal()[index];
    m_itemValues = CFood::GetValues(food.GetNumber(), amount);

    // The fat indicator stays as it was: a food's share of fat does not
    // change with its amount.
    m_panel.servingsText = ServingsText(CFood::GetServings(food.GetNumber(), amount));
    RedrawPanel();
    Notify(m_itemValues[kEnergy]);
}

void CKesView::OnDelete()
{
    CRowListBox& list = *m_controls.mealList;
    const int row = list.SelectedRow();
    if (row < 0)
        return;
    MarkModified();
    m_document.Day().Remove(m_nCurMeal, static_cast<std::size_t>(row));
    list.RemoveRow(row);

    ClearFoodItem();
    RedrawPanel();
    Notify(kNoSelectedItem);
    m_controls.deleteButton->setFocus();
}

// A quick amount goes straight into the food: it is no typed amount, so the
// bounds of what a user types do not apply.
bool CKesView::OnQuickAmount(int id)
{
    const bool isPortion = kPortionCommands.Contains(id);
    const bool isOunce = kOunceCommands.Contains(id);
    if (!isPortion && !isOunce && !kGramCommands.Contains(id))
        return false;

    const int row = m_controls.mealList->SelectedRow();
    if (row < 0)
        return true;
    std::uint16_t grams = 0;
    if (isPortion) {
        const CFood& food = CurrentMeal()[static_cast<std::size_t>(row)];
        grams = PortionAmount(kPortionCommands.IndexOf(id), CFood::GetValues(food.GetNumber(), 0)[kWeight]);
    } else if (isOunce) {
        grams = OuncesInGrams(kOunceCommands.IndexOf(id) + 1);
    } else {
        grams = kServingGrams[static_cast<std::size_t>(kGramCommands.IndexOf(id))];
    }
    SetSelectedAmount(grams);
    return true;
}

void CKesView::OnBackgroundClick(const QPoint& at)
{
    CDayViewShared& shared = DayViewShared();
    if (!shared.clickPopupArmed) {
        shared.clickPopupArmed = true;
        return;
    }
    ShowPortionPopup(at);
}

void CKesView::ShowPortionPopup(const QPoint& at)
{
    CPopupItems items;
    for (int i = 0; i < kPortionCount; ++i)
        items.push_back({PortionText(i), kPortionCommands.Command(i)});
    items.push_back({UiText(strings::kUnits), kNoCommand});
    RunPopupCommand(TrackPopupMenu(items, *this, at, PopupAnchor::kCentre));
}

void CKesView::ShowServingPopup(const QPoint& at)
{
    CPopupItems items;
    if (DayViewShared().quickInputUnit == QuickInputUnit::kGrams) {
        for (int k = 0; k < static_cast<int>(kServingGrams.size()); ++k)
            items.push_back({ServingGramsText(k), kGramCommands.Command(k)});
    } else {
        for (int k = 0; k < kOunceChoices; ++k)
            items.push_back({OuncesText(k + 1), kOunceCommands.Command(k)});
    }
    RunPopupCommand(TrackPopupMenu(items, *this, at, PopupAnchor::kCentre));
}

// Under the chosen food of the meal, or halfway down the meal's list when no
// food is chosen or the chosen one is scrolled out of sight; centred on the list.
QPoint CKesView::QuickAmountPopupPoint() const
{
    const CRowListBox& list = *m_controls.mealList;
    QPoint at(list.geometry().center().x(), LeftEdgeMiddle(list).y());
    const int row = list.SelectedRow();
    if (row >= 0 && list.viewport()->rect().contains(list.RowRect(row).bottomLeft()))
        at.setY(list.viewport()->mapTo(this, list.RowRect(row).bottomLeft()).y());
    return at;
}
