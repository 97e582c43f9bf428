// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/day_view_controls.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <utility>

#include "controls/accessible_controls.h"
#include "controls/announcer.h"
#include "controls/display_tests.h"
#include "controls/pictures/view_bitmaps.h"
#include "controls/ui_text.h"
#include "res/dialogs/ids/day_view.h"
#include "res/strings/string_ids.h"
#include "view/analysis_panel_focus.h"
#include "view/bitmap_button.h"
#include "view/food_row_text.h"
#include "view/row_list_box.h"
#include "view/view_layout.h"

namespace ids = figurel::ids::day_view;

namespace {

// The day view's own buttons, translated in this context.
constexpr char kButtonsContext[] = "CDayViewControls";

// Sets a new control's name and visibility and returns it in its own type, so that it can be
// created and stored in one statement. Hiding it explicitly matters later: ShowFatIndicator reads
// that flag to tell whether an alert is new.
template <class Control>
Control* Named(Control* control, const char* name, bool shown)
{
    control->setObjectName(QLatin1String(name));
    control->setVisible(shown);
    return control;
}

// The caption is translated here, at run time, while the callers mark the literal with
// QT_TRANSLATE_NOOP. Both must use the same context, or the translation is not found.
QPushButton* PushButton(QWidget& view, const char* caption, const char* name)
{
    auto* button = new QPushButton(QCoreApplication::translate(kButtonsContext, caption), &view);
    // Enter presses the focused button, as in a dialog.
    button->setAutoDefault(true);
    return Named(button, name, true);
}

// The caption is not drawn on these buttons; it gives the Alt shortcut. Those that need another
// name for assistive tools get it in NameForAssistiveTools.
CBitmapButton* PictureButton(QWidget& view, int picture, const char* caption, const char* name, bool shown)
{
    return Named(new CBitmapButton(ViewBitmapPixmap(picture), QCoreApplication::translate(kButtonsContext, caption), &view),
                 name, shown);
}

void SetEdges(QWidget* control, const CEdges& edges)
{
    control->setGeometry(edges.ToRect());
}

// The rectangle of a drop-down list reaches down to the bottom of its
// dropped list; the box itself is as high as its font needs.
void PlaceCombo(QComboBox* combo, const CEdges& edges, int lineHeight)
{
    const int height = combo->sizeHint().height();
    combo->setGeometry(edges.left, edges.top, edges.right - edges.left, height);
    // The space below the box decides how many rows drop down: edges from 10 to 150, a box 20 high
    // and lines of 15 give (140 - 20) / 15 = 8. The inner max prevents a division by zero, the
    // outer one keeps a row when the rectangle is shorter than the box.
    combo->setMaxVisibleItems(std::max(1, (edges.bottom - edges.top - height) / std::max(1, lineHeight)));
}

// Names for the controls whose label is a picture or drawn by the view.
void NameForAssistiveTools(const CDayViewControls& c)
{
    using namespace figurel::strings;
    // Reads the members as they stand, so all the controls listed must have been created. The two
    // fat warnings share a name, since they show the same thing in two states; their descriptions
    // tell them apart.
    const std::pair<QWidget*, unsigned> names[] = {
        {c.mealCombo, kNameMealChoice},        {c.groupCombo, kNameFoodGroupChoice},
        {c.mealList, kNameMealFoods},          {c.foodList, kNameFoods},
        {c.amount, kNameAmount},               {c.searchText, kNameSearchText},
        {c.fatWarningNormal, kNameFatWarning}, {c.fatWarningAlert, kNameFatWarning},
        {c.foodGraph, kNameFoodGraph},         {c.sortAscending, kNameSortAscending},
        {c.sortDescending, kNameSortDescending}, {c.normalOrder, kNameNormalOrder},
        {c.reverseOrder, kNameReverseOrder},   {c.globalSearch, kNameGlobalSearch},
        {c.localSearch, kNameLocalSearch},     {c.panel, kNameAnalysisPanel},
    };
    for (const auto& [control, name] : names)
        control->setAccessibleName(UiText(name));
    // ShowFatIndicator also reads this text back and has it announced.
    c.fatWarningAlert->setAccessibleDescription(UiText(kFatAboveWarning));
    c.fatWarningNormal->setAccessibleDescription(UiText(kFatWithinWarning));
    // Needs the names set by the loop above, so it has to come after it.
    for (QComboBox* combo : {c.mealCombo, c.groupCombo})
        NameByLabel(*combo, combo->accessibleName());
}

}  // namespace

// Builds the controls with the view as their parent and returns plain pointers to them, so copying
// the result copies no control. Names and focus order come last, because both need the finished
// set.
CDayViewControls CDayViewControls::Create(QWidget& view)
{
    const bool mono = IsMonochromeDisplay();
    const bool high = IsHighResolutionDisplay();

    CDayViewControls c;
    c.mealCombo = Named(new QComboBox(&view), ids::kMealCombo.name, true);
    c.groupCombo = Named(new QComboBox(&view), ids::kGroupCombo.name, true);
    c.mealList = Named(new CRowListBox(MealListRowText, &view), ids::kMealList.name, true);
    c.foodList = Named(new CRowListBox(FoodListRowText, &view), ids::kFoodList.name, true);
    c.iEat = PushButton(view, QT_TRANSLATE_NOOP("CDayViewControls", "I &Eat"), ids::kIEat.name);
    c.deleteButton = PushButton(view, QT_TRANSLATE_NOOP("CDayViewControls", "&Delete"), ids::kDelete.name);
    c.amountOk = PushButton(view, QT_TRANSLATE_NOOP("CDayViewControls", "Amt. O&K"), ids::kAmountOk.name);
    c.amount = Named(new QLineEdit(&view), ids::kAmount.name, true);
    c.amount->setAlignment(Qt::AlignLeft);
    c.searchText = Named(new QLineEdit(&view), ids::kSearchText.name, false);
    // Both fat buttons and the graph start hidden until ShowFatIndicator is called.
    c.fatWarningNormal =
        PictureButton(view, mono ? kFatWarningNormalMono : kFatWarningNormal, "", ids::kFatWarning.name, false);
    c.fatWarningAlert =
        PictureButton(view, mono ? kFatWarningAlertMono : kFatWarningAlert, "", ids::kFatWarningAlert.name, false);
    c.foodGraph = PictureButton(view, kFoodGraphPicture, "", ids::kFoodGraph.name, false);
    c.sortAscending =
        PictureButton(view, high ? kSortAscendingIdleHigh : kSortAscendingIdle, "", ids::kSortAscending.name, true);
    c.sortDescending =
        PictureButton(view, high ? kSortDescendingIdleHigh : kSortDescendingIdle, "", ids::kSortDescending.name, true);
    c.normalOrder = PictureButton(view, 0, QT_TRANSLATE_NOOP("CDayViewControls", "&Normal"), ids::kNormalOrder.name, true);
    c.reverseOrder = PictureButton(view, 0, QT_TRANSLATE_NOOP("CDayViewControls", "&Reverse"), ids::kReverseOrder.name, true);
    // Gives both order buttons their pictures for the normal order, chosen for the display, and
    // with them their size.
    c.ShowGroupOrder(GroupOrder::kNormal);
    c.globalSearch = PictureButton(view, kGlobalSearchPicture, QT_TRANSLATE_NOOP("CDayViewControls", "&Global"), ids::kGlobalSearch.name, false);
    c.localSearch = PictureButton(view, kLocalSearchPicture, QT_TRANSLATE_NOOP("CDayViewControls", "&Local"), ids::kLocalSearch.name, false);
    c.panel = new CPanelFocus(&view);
    c.announcer = new CAnnouncer(&view);
    NameForAssistiveTools(c);
    // Qt's own focus chain the same, for what walks it rather than the keys.
    const std::vector<QWidget*> order = c.TabOrder();
    // Each call links one pair, so A, B, C takes the calls (A, B) and (B, C). It starts at 1
    // because the first control has none before it.
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    return c;
}

// Marks one of the two buttons active and the other idle. SetPicture also fits a button to its
// picture, so the sizes may change while the positions stay.
void CDayViewControls::ShowGroupOrder(GroupOrder order) const
{
    const bool normal = order == GroupOrder::kNormal;
    if (IsLowResolutionDisplay()) {
        normalOrder->SetPicture(ViewBitmapPixmap(normal ? kNormalOrderActiveLow : kNormalOrderIdleLow));
        reverseOrder->SetPicture(ViewBitmapPixmap(normal ? kReverseOrderIdleLow : kReverseOrderActiveLow));
    } else {
        normalOrder->SetPicture(ViewBitmapPixmap(normal ? kNormalOrderActive : kNormalOrderIdle));
        reverseOrder->SetPicture(ViewBitmapPixmap(normal ? kReverseOrderIdle : kReverseOrderActive));
    }
}

void CDayViewControls::ShowSortState(bool sorted, SortDirection direction) const
{
    // Without a sort both are false, whatever the direction says, and both buttons show as idle.
    const bool ascending = sorted && direction == SortDirection::kAscending;
    const bool descending = sorted && direction == SortDirection::kDescending;
    if (IsHighResolutionDisplay()) {
        sortAscending->SetPicture(ViewBitmapPixmap(ascending ? kSortAscendingActiveHigh : kSortAscendingIdleHigh));
        sortDescending->SetPicture(ViewBitmapPixmap(descending ? kSortDescendingActiveHigh : kSortDescendingIdleHigh));
    } else {
        sortAscending->SetPicture(ViewBitmapPixmap(ascending ? kSortAscendingActive : kSortAscendingIdle));
        sortDescending->SetPicture(ViewBitmapPixmap(descending ? kSortDescendingActive : kSortDescendingIdle));
    }
}

// Swaps two sets of three controls, so that either the group choice with its order buttons or the
// search text with its two search buttons is shown, never both.
void CDayViewControls::ShowFoodChoice(FoodChoice choice) const
{
    const bool search = choice == FoodChoice::kSearch;
    groupCombo->setVisible(!search);
    normalOrder->setVisible(!search);
    reverseOrder->setVisible(!search);
    searchText->setVisible(search);
    globalSearch->setVisible(search);
    localSearch->setVisible(search);
}

void CDayViewControls::ShowFatIndicator(bool alert) const
{
    // Must be read before the next line shows the button. isHidden() tests the button's own flag,
    // so a view that is not on screen does not make a standing alert look new. Repeated calls with
    // an alert thus say it once.
    const bool newAlert = alert && fatWarningAlert->isHidden();
    fatWarningAlert->setVisible(alert);
    fatWarningNormal->setVisible(!alert);
    foodGraph->show();
    if (newAlert) {
        // Said once as it comes, as the picture changing is seen.
        announcer->Forget();
        announcer->Say(fatWarningAlert->accessibleDescription());
    }
}

// Hiding the alert button also makes the next alert count as new, so it is announced again.
void CDayViewControls::HideFatIndicator() const
{
    fatWarningNormal->hide();
    fatWarningAlert->hide();
    foodGraph->hide();
}

// Lists hidden controls too; Qt passes over them when Tab moves on. Create links the focus chain
// from this list, so a control missing here keeps whatever place its creation gave it.
std::vector<QWidget*> CDayViewControls::TabOrder() const
{
    // As the layout places them: column by column from the left, each from
    // the top; controls that share a place are next to each other.
    return {mealCombo,   mealList,     deleteButton, fatWarningNormal, fatWarningAlert, foodGraph,
            amount,      amountOk,     groupCombo,   searchText,       foodList,        normalOrder,
            reverseOrder, globalSearch, localSearch,  iEat,             sortAscending,   sortDescending,
            panel};
}

void CDayViewControls::Place(const CViewLayout& layout) const
{
    PlaceCombo(mealCombo, layout.mealCombo, layout.LH);
    PlaceCombo(groupCombo, layout.groupCombo, layout.LH);
    SetEdges(mealList, layout.mealList);
    SetEdges(foodList, layout.foodList);
    SetEdges(iEat, layout.iEat);
    SetEdges(deleteButton, layout.deleteButton);
    SetEdges(amountOk, layout.amountOk);
    SetEdges(amount, layout.amount);
    SetEdges(searchText, layout.searchText);
    // Picture buttons are just moved, since SetPicture has fixed their size. Both warnings go to
    // the same point, as ShowFatIndicator shows one of them at a time.
    fatWarningNormal->move(layout.fatWarning);
    fatWarningAlert->move(layout.fatWarning);
    foodGraph->move(layout.foodGraph);
    sortAscending->move(layout.sortAscending);
    sortDescending->move(layout.sortDescending);
    normalOrder->move(layout.normalOrder);
    reverseOrder->move(layout.reverseOrder);
    globalSearch->move(layout.globalSearch);
    localSearch->move(layout.localSearch);
    panel->Place(layout);
}
