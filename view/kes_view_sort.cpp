// SPDX-License-Identifier: GPL-3.0-or-later
// Sorting the food list by a nutrient per 100 g, and the value popup of a
// food chosen from a sorted list.
#include <QCoreApplication>

#include <algorithm>
#include <new>
#include <vector>

#include "view/food_row_text.h"
#include "view/kes_view.h"
#include "view/popup_commands.h"
#include "view/row_list_box.h"

namespace {

struct CSortEntry {
    std::uint16_t number;
    std::int32_t value;
};

QString NoRoomToSortText(int rows)
{
    return QCoreApplication::translate("CKesView", "Not enough memory to sort %1 items.").arg(rows);
}

}  // namespace

void CKesView::OnSortButton(SortDirection direction)
{
    const int command =
        TrackPopupMenu(SortPopupItems(direction), *this, LeftEdgeMiddle(*m_controls.foodList), PopupAnchor::kLeft);
    // The button decides the direction even when no nutrient is chosen.
    DayViewShared().sortDirection = direction;
    RunPopupCommand(command);
}

bool CKesView::OnSortCommand(int id)
{
    if (!kSortCommands.Contains(id))
        return false;
    SortFoodList(kSortCommands.IndexOf(id));
    return true;
}

void CKesView::SortFoodList(int nutrient)
{
    CRowListBox& list = *m_controls.foodList;
    const int rows = list.count();
    if (rows <= 1)
        return;
    CDayViewShared& shared = DayViewShared();
    shared.sortNutrient = nutrient;

    std::vector<CSortEntry> entries;
    try {
        entries.reserve(static_cast<std::size_t>(rows));
    } catch (const std::bad_alloc&) {
        ShowMessage(NoRoomToSortText(rows));
        return;
    }
    for (int row = 0; row < rows; ++row) {
        const std::uint16_t number = list.Row(row).number;
        entries.push_back({number, ValuePer100g(number, nutrient)});
    }
    const bool ascending = shared.sortDirection == SortDirection::kAscending;
    std::sort(entries.begin(), entries.end(), [ascending](const CSortEntry& a, const CSortEntry& b) {
        return ascending ? a.value < b.value : a.value > b.value;
    });

    // Every name comes back cut before its first '[', a personal food's too,
    // and no row is chosen.
    std::vector<std::uint16_t> numbers;
    numbers.reserve(entries.size());
    for (const CSortEntry& entry : entries)
        numbers.push_back(entry.number);
    list.ShowRows(ServingRows(numbers), SortedFoodRowText);
    m_listsPersonalFoods = false;
    SetListSorted(true);
}

void CKesView::OnFoodChosen()
{
    CDayViewShared& shared = DayViewShared();
    if (!shared.listSorted)
        return;
    const int row = m_controls.foodList->SelectedRow();
    if (row < 0)
        return;
    // A click on the background that closes the value popup must not open
    // the portion popup: the view swallows that one press as it arrives. A
    // popup closed in any other way leaves the next click its own.
    shared.clickPopupArmed = false;
    const CPopupItems items = ValuePopupItems(shared.sortNutrient, m_controls.foodList->Row(row).number);
    QStringList spoken;
    for (const CPopupItem& item : items)
        spoken << item.text;
    const CPopupOutcome outcome = TrackPopup(items, *this, LeftEdgeMiddle(*m_controls.foodList), PopupAnchor::kRight,
                                             spoken.join(QLatin1Char(' ')));
    if (!outcome.closedOnOwner)
        shared.clickPopupArmed = true;
}

void CKesView::ShowSortState()
{
    const CDayViewShared& shared = DayViewShared();
    m_controls.ShowSortState(shared.listSorted, shared.sortDirection);
}

void CKesView::SetListSorted(bool sorted)
{
    CDayViewShared& shared = DayViewShared();
    shared.listSorted = sorted;
    for (CKesView* view : shared.openViews)
        view->ShowSortState();
}
