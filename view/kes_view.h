// SPDX-License-Identifier: GPL-3.0-or-later
// The day view: the window in which one day is shown and edited.
#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <span>

#include "controls/command_target.h"
#include "data/day.h"
#include "data/day_totals.h"
#include "data/document.h"
#include "data/nutrients.h"
#include "view/analysis_panel.h"
#include "view/day_view_controls.h"
#include "view/dialog_keys.h"
#include "view/ranking_popups.h"

class CDayViewShell;

class CKesView : public QWidget, public CCmdTarget {
    Q_OBJECT
public:
    // The view edits document and asks shell for its dialogs; both must
    // outlive it.
    CKesView(CKesDoc& document, CDayViewShell& shell, QWidget* parent = nullptr);
    ~CKesView() override;

    // Lays out (the first view of a run computes the layout from its size,
    // so show its frame maximised first), fills the lists, totals the day
    // and asks what the first run must know.
    void OnInitialUpdate();

    CKesDoc& GetDocument() const { return m_document; }
    // The selected item energy while no meal food is selected.
    static constexpr std::int32_t kNoSelectedItem = -1;
    // The energy SelectedItemChanged last told of.
    std::int32_t SelectedItemEnergy() const { return m_selectedEnergy; }
    // The size the layout of every day view was made for, once it is made;
    // a smaller window shows a part of the view.
    static QSize LayoutSize();

    bool OnCommand(int id) override;
    bool OnUpdateCommandUI(int id, CCmdUI& ui) override;

    // The day view that last had the focus, or nullptr.
    static CKesView* CurrentView();

    // What the analysis panel shows.
    const CPanelState& PanelState() const { return m_panel; }

    // One serving of food at the end of the current meal, as I Eat adds the
    // food chosen in the list; false, having said why, when the day is full.
    bool EatServing(std::uint16_t food);
    // The personal food file was read again: the day is totalled anew, and
    // a list of the personal foods lists what the file now holds.
    void FollowPersonalFoods();
    // True when a food of the day has a number from first up to, not
    // including, end.
    bool UsesFoodsIn(std::uint16_t first, std::uint16_t end) const;

signals:
    // The selected food changed: energy is its energy, -1 while none is
    // selected; the frame shows its caloric equivalence.
    void SelectedItemChanged(std::int32_t energy);
    // The document's modified flag may have changed.
    void DocumentChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void ConnectControls();
    void FollowFrameActivation();
    // The totals the day keeps as it is edited.
    const CDayTotals& Totals() const { return m_document.Day().Totals(); }
    void ChartLastFood();
    void ShowMessage(unsigned stringId);
    void ShowMessage(const QString& text);
    // The day holds as many foods as a day file can.
    void ShowDayFull();
    // Carries out what was chosen in one of the view's popups.
    void RunPopupCommand(int command);
    // The menu, toolbar and key commands the view takes (kes_view_commands.cpp).
    static std::span<const CCommandRow<CKesView>> Commands();

    // The food side (kes_view_food_list.cpp).
    void FillGroupCombo();
    void ListGroupFoods();
    void OnGroupOrder(GroupOrder order);
    void FollowGroupOrder();
    void OnSearchMode();
    void OnFoodGroupsMode();
    void OnGlobalSearch();
    void OnLocalSearch();
    void OnPersonalFoods();
    void FocusSearchText();

    // The meal side (kes_view_meal_edit.cpp).
    const CMeal& CurrentMeal() const { return m_document.Meal(m_nCurMeal); }
    void FillMealCombo();
    void FillMealList();
    void OnMealChanged();
    void OnMealFoodSelected();
    void OnIEat();
    void OnAmountOk();
    // The selected meal food's amount, set.
    void SetSelectedAmount(std::uint16_t amount);
    void OnDelete();
    // The portion, gram and ounce commands of the popups; false for any other.
    bool OnQuickAmount(int id);
    // A left click on the view's own area: the portion popup, unless the
    // click closed the value popup.
    void OnBackgroundClick(const QPoint& at);
    void ShowPortionPopup(const QPoint& at);
    void ShowServingPopup(const QPoint& at);
    // Where the portion and serving popups come up when a key asks for them.
    QPoint QuickAmountPopupPoint() const;

    // Sorting the food list (kes_view_sort.cpp).
    void OnSortButton(SortDirection direction);
    // The sort commands of the popup; false for any other.
    bool OnSortCommand(int id);
    void SortFoodList(int nutrient);
    void OnFoodChosen();
    void ShowSortState();
    // Every day window shows whether the lists count as sorted.
    static void SetListSorted(bool sorted);

    // Finding the meal food lowest or highest in a nutrient (kes_view_find.cpp).
    void OnFindButton(FindDirection direction);
    // The find commands of the popup; false for any other.
    bool OnFindCommand(int id);
    void FindFood(int nutrient);

    // The meal clipboard (kes_view_clipboard.cpp).
    bool CurrentMealHasFood();
    void CopyCurrentMeal();
    void ClearCurrentMeal();
    void OnCutMeal();
    void OnCopyMeal();
    void OnClearMeal();
    void OnPasteMeal();

    // The analysis panel and what goes with a change (kes_view_panel.cpp).
    void ShowFatIndicator();
    void ClearFoodItem();
    void SyncPanelState();
    void RedrawPanel();
    void Notify(std::int32_t energy);
    void MarkModified();

    // Dialogs, which the shell opens (kes_view_commands.cpp).
    void RunTool(int command);
    void OnScreenColor();

    CKesDoc& m_document;
    CDayViewShell& m_shell;
    CDayViewControls m_controls;
    CDialogKeys m_keys;
    std::int16_t m_nCurMeal = 0;
    CNutrients m_itemValues;  // the selected meal food, or the one added last
    std::int32_t m_selectedEnergy = kNoSelectedItem;  // as last told
    // Repeated finds in one direction go on from the meal of the last find.
    bool m_bFindHighest = false;
    std::int16_t m_nLastFoundMeal = -1;
    CPanelState m_panel;
    // The stored window colour, read when the view opens and when the user
    // chooses another, so that a paint never reads the settings file.
    QColor m_background;
    bool m_initialised = false;
    QMetaObject::Connection m_focusWatch;
    // Where the focus goes once the day's window has become the active one.
    QPointer<QWidget> m_focusOnActivation;
    // The food list shows the personal foods, as Personal Food Database
    // listed them.
    bool m_listsPersonalFoods = false;
};
