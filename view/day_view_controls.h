// SPDX-License-Identifier: GPL-3.0-or-later
// The child controls of a day view, created in the order of their ids' table,
// which is also the order Tab visits them in.
#pragma once

#include "view/day_view_shared.h"

class CBitmapButton;
class CRowListBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

// What the food side offers to fill the food list: the group list and its
// order buttons, or the search text and its search buttons.
enum class FoodChoice { kGroups, kSearch };

struct CDayViewControls {
    QComboBox* mealCombo = nullptr;        // 2
    QComboBox* groupCombo = nullptr;       // 3
    CRowListBox* mealList = nullptr;       // 4
    CRowListBox* foodList = nullptr;       // 5
    QPushButton* iEat = nullptr;           // 56
    QPushButton* deleteButton = nullptr;   // 57
    QPushButton* amountOk = nullptr;       // 58
    QLineEdit* amount = nullptr;           // 110
    QLineEdit* searchText = nullptr;       // 60
    // The two fat warning buttons share id 112 and one place; at most one shows.
    CBitmapButton* fatWarningNormal = nullptr;
    CBitmapButton* fatWarningAlert = nullptr;
    CBitmapButton* foodGraph = nullptr;       // 113
    CBitmapButton* sortAscending = nullptr;   // 114
    CBitmapButton* sortDescending = nullptr;  // 115
    CBitmapButton* normalOrder = nullptr;     // 116
    CBitmapButton* reverseOrder = nullptr;    // 117
    CBitmapButton* globalSearch = nullptr;    // 118
    CBitmapButton* localSearch = nullptr;     // 119

    // Each control carries its id's name as its object name. Those the food
    // groups mode does not use start hidden.
    static CDayViewControls Create(QWidget& view);
    void Place(const CViewLayout& layout) const;

    void ShowFoodChoice(FoodChoice choice) const;
    // The active picture on the button of the order in force, idle on the other.
    void ShowGroupOrder(GroupOrder order) const;
    // While the lists count as sorted, the active picture on the button of
    // the direction sorted in; otherwise both idle.
    void ShowSortState(bool sorted, SortDirection direction) const;
    // The fat warning button with the normal or the alert picture, and the
    // food graph button.
    void ShowFatIndicator(bool alert) const;
    void HideFatIndicator() const;
};
