// SPDX-License-Identifier: GPL-3.0-or-later
// The food side of the day view: the food list filled from a group, a search
// or the personal foods.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include <algorithm>
#include <vector>

#include "controls/ui_text.h"
#include "data/food_search.h"
#include "data/food_table.h"
#include "data/personal_food_db.h"
#include "res/strings/string_ids.h"
#include "view/kes_view.h"
#include "view/row_list_box.h"

namespace {

constexpr int kLastGroup = kFoodGroupCount - 1;

// The group listed at a position of the group list, and the position of a
// group: in reverse order the list runs from the last group to the first.
int GroupAtPosition(int position, GroupOrder order)
{
    return order == GroupOrder::kNormal ? position : kLastGroup - position;
}

class CWaitCursor {
public:
    CWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CWaitCursor() { QApplication::restoreOverrideCursor(); }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
};

// Fills the list anew and selects its first row.
void Refill(CRowListBox& list, const std::vector<std::uint16_t>& rows)
{
    list.ShowRows(ServingRows(rows));
    list.SelectRow(0);
}

std::vector<std::uint16_t> GroupFoods(const FoodGroup& group)
{
    std::vector<std::uint16_t> foods;
    for (int i = 0; i < group.count; ++i)
        foods.push_back(static_cast<std::uint16_t>(group.first + i));
    return foods;
}

std::vector<std::uint16_t> AllPersonalFoods(const CPersonalFoodDb& personal)
{
    std::vector<std::uint16_t> foods;
    for (std::uint16_t k = 0; k < personal.Count(); ++k)
        foods.push_back(static_cast<std::uint16_t>(kFirstPersonalFood + k));
    return foods;
}

}  // namespace

// The list order and the order buttons' pictures always follow the shared
// order, so that a position of the list stands for the group it shows.
void CKesView::FillGroupCombo()
{
    QComboBox& combo = *m_controls.groupCombo;
    const GroupOrder order = DayViewShared().groupOrder;
    combo.setUpdatesEnabled(false);
    combo.clear();
    for (int position = 0; position < kFoodGroupCount; ++position)
        combo.addItem(
            UiText(figurel::strings::kFirstGroupName + static_cast<unsigned>(GroupAtPosition(position, order))));
    combo.setCurrentIndex(0);
    combo.setUpdatesEnabled(true);
    m_controls.ShowGroupOrder(order);
}

void CKesView::ListGroupFoods()
{
    const int position = m_controls.groupCombo->currentIndex();
    if (position < 0)
        return;
    const int group = GroupAtPosition(position, DayViewShared().groupOrder);
    Refill(*m_controls.foodList, GroupFoods(kFoodGroups[static_cast<std::size_t>(group)]));
    m_listsPersonalFoods = false;
    SetListSorted(false);
}

void CKesView::OnGroupOrder(GroupOrder order)
{
    CDayViewShared& shared = DayViewShared();
    if (shared.groupOrder == order)
        return;
    shared.groupOrder = order;
    FillGroupCombo();
    ListGroupFoods();
    for (CKesView* view : shared.openViews)
        if (view != this)
            view->FollowGroupOrder();
}

// Another day's window turned the order round: this one's list turns too and
// keeps showing the same group, without listing its foods again.
void CKesView::FollowGroupOrder()
{
    if (!m_initialised)
        return;
    const GroupOrder order = DayViewShared().groupOrder;
    const GroupOrder previous = order == GroupOrder::kNormal ? GroupOrder::kReverse : GroupOrder::kNormal;
    const int position = m_controls.groupCombo->currentIndex();
    FillGroupCombo();
    if (position >= 0)
        m_controls.groupCombo->setCurrentIndex(GroupAtPosition(GroupAtPosition(position, previous), order));
}

void CKesView::OnSearchMode()
{
    m_controls.ShowFoodChoice(FoodChoice::kSearch);
    m_controls.searchText->setText(UiText(figurel::strings::kSearchPrompt));
    FocusSearchText();
}

void CKesView::OnFoodGroupsMode()
{
    m_controls.ShowFoodChoice(FoodChoice::kGroups);
    ListGroupFoods();
}

void CKesView::FocusSearchText()
{
    m_controls.searchText->selectAll();
    m_controls.searchText->setFocus();
}

void CKesView::OnGlobalSearch()
{
    const auto matcher = CFoodMatcher::FromSearchText(m_controls.searchText->text().toStdString());
    if (!matcher)
        return;
    std::vector<std::uint16_t> found;
    {
        const CWaitCursor wait;
        found = SearchFoods(*matcher);
        Refill(*m_controls.foodList, found);
    }
    m_listsPersonalFoods = false;
    if (found.empty())
        ShowMessage(figurel::strings::kNoEntryFound);
    FocusSearchText();
    SetListSorted(false);
}

// Narrows down whatever the list shows, keeping the order of what remains:
// a sorted list stays sorted.
void CKesView::OnLocalSearch()
{
    CRowListBox& list = *m_controls.foodList;
    if (list.count() == 0)
        return;
    const auto matcher = CFoodMatcher::FromSearchText(m_controls.searchText->text().toStdString());
    if (!matcher)
        return;
    {
        const CWaitCursor wait;
        list.KeepRows([&matcher](const QString& text) { return matcher->MatchesRow(text.toStdString()); });
        list.SelectRow(0);
    }
    m_listsPersonalFoods = false;
    FocusSearchText();
}

void CKesView::OnPersonalFoods()
{
    const CPersonalFoodDb& personal = PersonalFoods();
    if (!personal.IsOpen()) {
        ShowMessage(figurel::strings::kNoPersonalFoods);
        return;
    }
    Refill(*m_controls.foodList, AllPersonalFoods(personal));
    m_listsPersonalFoods = true;
    SetListSorted(false);
}

void CKesView::FollowPersonalFoods()
{
    m_document.Day().Retotal();
    if (!m_initialised)
        return;
    if (m_listsPersonalFoods) {
        CRowListBox& list = *m_controls.foodList;
        const int selected = list.SelectedRow();
        list.ShowRows(ServingRows(AllPersonalFoods(PersonalFoods())));
        list.SelectRow(std::min(std::max(selected, 0), list.count() - 1));
    }
    // The meal's rows show their foods' names as the file now gives them.
    CRowListBox& meal = *m_controls.mealList;
    const int selected = meal.SelectedRow();
    FillMealList();
    if (selected >= 0) {
        meal.SelectRow(selected);
        OnMealFoodSelected();
    }
    RedrawPanel();
}

bool CKesView::UsesFoodsIn(std::uint16_t first, std::uint16_t end) const
{
    for (int meal = 0; meal < kMealCount; ++meal) {
        const CMeal& foods = m_document.Meal(meal);
        for (std::size_t i = 0; i < foods.GetSize(); ++i)
            if (foods[i].GetNumber() >= first && foods[i].GetNumber() < end)
                return true;
    }
    return false;
}
