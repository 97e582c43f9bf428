// SPDX-License-Identifier: GPL-3.0-or-later
// Finding the meal food lowest or highest in a nutrient at the amount eaten.
// A find goes on from the meal after the last one found, so repeated finds
// visit in turn every meal that holds the extreme value.
#include <QComboBox>
#include <QLineEdit>

#include <limits>
#include <optional>

#include "res/strings/string_ids.h"
#include "view/kes_view.h"
#include "view/popup_commands.h"
#include "view/row_list_box.h"

namespace {

struct CFoundFood {
    int meal;
    std::size_t food;
};

// The first food that holds the extreme value, going round the meals from
// the one after lastMeal.
std::optional<CFoundFood> FindExtremeFood(const CDay& day, int nutrient, bool highest, int lastMeal)
{
    std::int32_t best = highest ? -std::numeric_limits<std::int32_t>::max() : std::numeric_limits<std::int32_t>::max();
    std::optional<CFoundFood> found;
    for (int k = 0; k < kMealCount; ++k) {
        const int meal = (lastMeal + 1 + k) % kMealCount;
        const CMeal& foods = day[meal];
        for (std::size_t j = 0; j < foods.GetSize(); ++j) {
            const std::int32_t value = CFood::GetValues(foods[j].GetNumber(), foods[j].GetAmount())[nutrient];
            if (highest ? value > best : value < best) {
                best = value;
                found = CFoundFood{meal, j};
            }
        }
    }
    return found;
}

}  // namespace

void CKesView::OnFindButton(FindDirection direction)
{
    const int command =
        TrackPopupMenu(FindPopupItems(direction), *this, LeftEdgeMiddle(*m_controls.mealList), PopupAnchor::kLeft);
    // Turning to the other extreme starts again from breakfast.
    const bool highest = direction == FindDirection::kHighest;
    if (m_bFindHighest != highest)
        m_nLastFoundMeal = -1;
    m_bFindHighest = highest;
    RunPopupCommand(command);
}

bool CKesView::OnFindCommand(int id)
{
    if (!kFindCommands.Contains(id))
        return false;
    FindFood(kFindCommands.IndexOf(id));
    return true;
}

void CKesView::FindFood(int nutrient)
{
    const std::optional<CFoundFood> found =
        FindExtremeFood(m_document.Day(), nutrient, m_bFindHighest, m_nLastFoundMeal);
    if (!found) {
        ShowMessage(figurel::strings::kNoFoodInFile);
        return;
    }
    m_nLastFoundMeal = static_cast<std::int16_t>(found->meal);
    m_controls.mealCombo->setCurrentIndex(found->meal);
    CRowListBox& list = *m_controls.mealList;
    list.setUpdatesEnabled(false);
    OnMealChanged();
    list.SelectRow(static_cast<int>(found->food));
    OnMealFoodSelected();
    list.setUpdatesEnabled(true);
    // Ready for the amount to be typed anew.
    m_controls.amount->selectAll();
    m_controls.amount->setFocus();
}
