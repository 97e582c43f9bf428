// SPDX-License-Identifier: GPL-3.0-or-later
// The child controls of a day view, created in the order of their ids' table
// (res/dialogs/ids/day_view.h); Tab visits them in the order the layout
// places them.
#pragma once

#include <vector>

#include "view/day_view_shared.h"

class CAnnouncer;
class CBitmapButton;
class CPanelFocus;
class CRowListBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

// What the food side offers to fill the food list: the group list and its
// order buttons, or the search text and its search buttons.
enum class FoodChoice { kGroups, kSearch };

struct CDayViewControls {
    QComboBox* mealCombo = nullptr;
    QComboBox* groupCombo = nullptr;
    CRowListBox* mealList = nullptr;
    CRowListBox* foodList = nullptr;
    QPushButton* iEat = nullptr;
    QPushButton* deleteButton = nullptr;
    QPushButton* amountOk = nullptr;
    QLineEdit* amount = nullptr;
    QLineEdit* searchText = nullptr;
    // The two fat warning buttons share one place; at most one shows.
    CBitmapButton* fatWarningNormal = nullptr;
    CBitmapButton* fatWarningAlert = nullptr;
    CBitmapButton* foodGraph = nullptr;
    CBitmapButton* sortAscending = nullptr;
    CBitmapButton* sortDescending = nullptr;
    CBitmapButton* normalOrder = nullptr;
    CBitmapButton* reverseOrder = nullptr;
    CBitmapButton* globalSearch = nullptr;
    CBitmapButton* localSearch = nullptr;
    // The analysis panel as the keyboard and assistive tools reach it, and
    // what says a change of its figures to a screen reader.
    CPanelFocus* panel = nullptr;
    CAnnouncer* announcer = nullptr;

    // Each control carries its id's name as its object name. Those the food
    // groups mode does not use start hidden.
    static CDayViewControls Create(QWidget& view);
    void Place(const CViewLayout& layout) const;
    // Every control, in the order Tab visits them: column by column from
    // the left, each column from the top.
    std::vector<QWidget*> TabOrder() const;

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
