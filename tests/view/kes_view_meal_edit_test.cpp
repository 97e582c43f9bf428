// SPDX-License-Identifier: GPL-3.0-or-later
// Editing a day in the day view as the user does: adding foods, selecting
// them, changing their amounts by typing or from the popups, deleting them
// and changing the meal, with the totals, the fat indicator, the modified
// flag and the selected item energy following every step.
#include <QSignalSpy>

#include "data/archive.h"
#include "data/fat_warning.h"
#include "data/format.h"
#include "res/menus/commands.h"
#include "tests/view/kes_view_fixture.h"
#include "view/amount_text.h"

using namespace figurel::res;

namespace {

// Numbers of built-in foods. Group 11 begins at food 94, so kChili - 94 = 1 is the chili's row
// once that group is listed.
constexpr std::uint16_t kChili = 95;     // a 240 g serving, half its energy from fat
constexpr std::uint16_t kParmesan = 24;  // a 5 g serving
// Zero is a food number like the others, so it cannot stand for "no food".
constexpr std::uint16_t kHumanMilk = 0;
constexpr std::uint16_t kEggSubstitute = 174;  // no fat
constexpr std::uint16_t kFruitYogurt = 3;      // 7 % of its energy from fat

// An amount of 0 stands for one serving: for the chili it gives the same values as 240 g. The
// tests use it where a food has just been added.
CNutrients Values(std::uint16_t food, std::uint16_t amount)
{
    return CFood::GetValues(food, amount);
}

// Gathers the amounts so that one comparison covers the number of foods, their order and each
// amount.
QList<std::uint16_t> Amounts(const CMeal& meal)
{
    QList<std::uint16_t> amounts;
    for (std::size_t i = 0; i < meal.GetSize(); ++i)
        amounts << meal[i].GetAmount();
    return amounts;
}

}  // namespace

// The cases work through the widgets and the view's commands, then compare four places that must
// agree: the document, the meal list, the amount field and the panel. Eat() leaves the added food
// selected, which is why many cases edit straight after it.
class KesViewMealEditTest : public DayViewTestCase {
    Q_OBJECT
private slots:
    void addingAFoodPutsOneServingIntoTheMeal_data();
    void addingAFoodPutsOneServingIntoTheMeal();
    void iEatWithoutAChosenFoodDoesNothing();
    void iEatStopsAtTheMostADayFileHolds();
    void selectingAMealFoodShowsIt();
    void theSelectionStaysUntilTheProgramClearsIt();
    void typedAmounts_data();
    void typedAmounts();
    void enterPressesTheFocusedButtonOrAppliesTheAmount();
    void quickAmounts_data();
    void quickAmounts();
    void portionsOfALargeServingGoInWhole_data();
    void portionsOfALargeServingGoInWhole();
    void editsNeedASelectedMealFood();
    void servingPopupOffersTheQuickInputUnit();
    void portionPopupOffersTheMultipliers();
    void aDisarmedClickOpensNoPopupAndRearms();
    void deletingAFood();
    void changingTheMealClearsTheFoodItem();
    void totalsFollowEveryEditExactly();
    void fatIndicator_data();
    void fatIndicator();
};

void KesViewMealEditTest::addingAFoodPutsOneServingIntoTheMeal_data()
{
    QTest::addColumn<bool>("doubleClick");
    QTest::newRow("double click") << true;
    QTest::newRow("I Eat") << false;
}

// The two ways of adding must end in the same state, so both rows share all the checks.
void KesViewMealEditTest::addingAFoodPutsOneServingIntoTheMeal()
{
    QFETCH(bool, doubleClick);
    const OpenDayView day;
    // A food already in the meal shows that the new one goes to the end and takes over the
    // selection.
    day.Eat(kHumanMilk);
    // The spies start after the first food, so they count only what the second one causes.
    QSignalSpy modified(day.view, &CKesView::DocumentChanged);
    QSignalSpy selected(day.view, &CKesView::SelectedItemChanged);

    day.ChooseGroup(11);
    // Choosing a row in the food list adds nothing by itself; the size of 2 below would be 3
    // otherwise.
    OpenDayView::ClickRow(day.FoodList(), kChili - 94);
    if (doubleClick)
        OpenDayView::DoubleClickRow(day.FoodList(), kChili - 94);
    else
        QTest::mouseClick(day.IEat(), Qt::LeftButton);

    const CMeal& breakfast = day.document.Meal(0);
    QCOMPARE(breakfast.GetSize(), 2u);
    QCOMPARE(breakfast[1].GetNumber(), kChili);
    QCOMPARE(breakfast[1].GetAmount(), 240);
    QCOMPARE(OpenDayView::Rows(day.MealList()),
             QStringList({"0;Milk, human [1 cup]", "95;Chili, no beans, canned [1 cup]"}));
    QCOMPARE(day.MealList()->SelectedRow(), 1);
    QCOMPARE(day.Amount()->text(), QStringLiteral("240g"));

    const CPanelState& panel = day.view->PanelState();
    QVERIFY(panel.hasSelection);
    QCOMPARE(panel.servingsText, QStringLiteral("1 unit "));
    // One serving, given as amount 0, must equal the 240 g that went into the meal.
    QCOMPARE(panel.item, Values(kChili, 0));
    VerifyTotalsMatchTheDay(day, 0);
    QVERIFY(day.document.IsModified());
    QVERIFY(!modified.isEmpty());
    // The frame is told of the selected item once for each food added. For the modified signal the
    // case asks only that it came.
    QCOMPARE(selected.count(), 1);
    QCOMPARE(day.SelectedItemEnergy(), Values(kChili, 0)[kEnergy]);
}

// Group 30 is empty, so the food list has no selected row for I Eat to take.
void KesViewMealEditTest::iEatWithoutAChosenFoodDoesNothing()
{
    const OpenDayView day;
    day.ChooseGroup(30);
    QSignalSpy modified(day.view, &CKesView::DocumentChanged);
    QTest::mouseClick(day.IEat(), Qt::LeftButton);
    QCOMPARE(day.document.Day().FoodCount(), 0u);
    QCOMPARE(day.MealList()->count(), 0);
    QVERIFY(!day.document.IsModified());
    QVERIFY(modified.isEmpty());
}

// Refused before the day grows past what a save could write.
void KesViewMealEditTest::iEatStopsAtTheMostADayFileHolds()
{
    // Not initialised yet: the foods go straight into the document, and the view counts them when
    // it starts.
    OpenDayView day(QSize(1280, 1000), false);
    // Counting from 1 adds one food less than the limit, which leaves room for a single one. They
    // go into meal 2 so that the list of meal 0, the one shown, stays empty.
    for (std::size_t i = 1; i < CArchive::kMaxFoods; ++i)
        day.document.Day().Add(2, CFood(kParmesan, 10));
    day.view->OnInitialUpdate();
    // Takes the last free place, so the limit itself is still allowed; only the press after it is
    // refused.
    day.Eat(kChili);
    QCOMPARE(day.document.Day().FoodCount(), CArchive::kMaxFoods);
    // A copy, to be compared with the panel after the refused press.
    const CPanelState full = day.view->PanelState();
    {
        const ModalCatcher catcher;
        // The message box opens during this click, and the catcher closes it from its timer; only
        // then does the click return and the next line read the message.
        QTest::mouseClick(day.IEat(), Qt::LeftButton);
        QCOMPARE(catcher.Messages(), QStringList({"A day holds at most 32765 foods!\nNothing was added."}));
    }
    QCOMPARE(day.document.Day().FoodCount(), CArchive::kMaxFoods);
    // Only the chili is in this meal. A second row would mean that the list was filled before the
    // refusal.
    QCOMPARE(day.MealList()->count(), 1);
    QCOMPARE(day.view->PanelState().day, full.day);
    VerifyTotalsMatchTheDay(day, 0);
}

// The foods are in the document before the view starts, so the selection made here comes from the
// click alone and not from adding a food.
void KesViewMealEditTest::selectingAMealFoodShowsIt()
{
    OpenDayView day(QSize(1280, 1000), false);
    day.document.Day().Add(0, CFood(kChili, 240));
    day.document.Day().Add(0, CFood(kParmesan, 10));
    day.view->OnInitialUpdate();
    QSignalSpy selected(day.view, &CKesView::SelectedItemChanged);

    OpenDayView::ClickRow(day.MealList(), 1);
    QCOMPARE(day.Amount()->text(), QStringLiteral("10g"));
    const CPanelState& panel = day.view->PanelState();
    QVERIFY(panel.hasSelection);
    QCOMPARE(panel.item, Values(kParmesan, 10));
    // 10 g of a 5 g serving are two servings.
    QCOMPARE(panel.servingsText, QStringLiteral("2.0 units"));
    QCOMPARE(selected.count(), 1);
    QCOMPARE(day.SelectedItemEnergy(), Values(kParmesan, 10)[kEnergy]);
    QVERIFY(day.Button("IDC_FOOD_GRAPH")->isVisible());
    // Looking is not editing.
    QVERIFY(!day.document.IsModified());
}

// Neither a Ctrl click on the selected row nor a click below the last row may leave the list
// without a selection. Only deleting the food or changing the meal does that, as other cases here
// show.
void KesViewMealEditTest::theSelectionStaysUntilTheProgramClearsIt()
{
    const OpenDayView day;
    day.Eat(kChili);
    day.Eat(kParmesan);
    OpenDayView::ClickRow(day.MealList(), 0);
    // In an ordinary list of this kind a Ctrl click takes a selected row out of the selection.
    OpenDayView::ClickRow(day.MealList(), 0, Qt::ControlModifier);
    QCOMPARE(day.MealList()->SelectedRow(), 0);
    // A point 20 pixels above the lower edge lies well below the two rows.
    QTest::mouseClick(day.MealList()->viewport(), Qt::LeftButton, {}, QPoint(20, day.MealList()->height() - 20));
    QCOMPARE(day.MealList()->SelectedRow(), 0);
    QCOMPARE(day.view->PanelState().item, Values(kChili, 240));
}

// A text that gives no amount above zero becomes 100 g: zero, a word, nothing and a negative
// number all end there.
void KesViewMealEditTest::typedAmounts_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("amount");
    QTest::newRow("a number") << "50" << 50;
    // The field shows amounts with the unit, so its own text must be accepted when it is sent back
    // unchanged.
    QTest::newRow("with its unit") << "50g" << 50;
    QTest::newRow("leading blanks") << " 7" << 7;
    QTest::newRow("zero") << "0" << 100;
    QTest::newRow("a word") << "some" << 100;
    QTest::newRow("nothing") << "" << 100;
    QTest::newRow("negative") << "-5" << 100;
    // The fifth character is ignored, so "12345" gives 1234 and 9999 is the most that can be
    // typed.
    QTest::newRow("only four characters count") << "12345" << 1234;
    QTest::newRow("the most") << "9999" << 9999;
}

// Types into the field and presses the button beside it, then checks that the one amount reached
// the document, the field, the panel and the frame.
void KesViewMealEditTest::typedAmounts()
{
    QFETCH(QString, typed);
    QFETCH(int, amount);
    const OpenDayView day;
    // The milk comes first so that the edited food is not row 0; a change to the wrong food would
    // show in the chili's amount.
    day.Eat(kHumanMilk);
    day.Eat(kChili);
    QSignalSpy selected(day.view, &CKesView::SelectedItemChanged);
    day.TypeAmount(typed);

    QCOMPARE(day.document.Meal(0)[1].GetAmount(), amount);
    // The field is written anew from the amount taken, so " 7" turns into "7g" and "some" into
    // "100g".
    QCOMPARE(day.Amount()->text(), QString::number(amount) + u'g');
    const auto grams = static_cast<std::uint16_t>(amount);
    const CPanelState& panel = day.view->PanelState();
    QCOMPARE(panel.item, Values(kChili, grams));
    QCOMPARE(panel.servingsText, ServingsText(CFood::GetServings(kChili, grams)));
    VerifyTotalsMatchTheDay(day, 0);
    // One edit tells the frame once, although the field, the list and the panel change with it.
    QCOMPARE(selected.count(), 1);
    QCOMPARE(day.SelectedItemEnergy(), Values(kChili, grams)[kEnergy]);
}

// Enter depends on where the focus is: on a button it presses that button, in the amount field it
// applies the amount.
void KesViewMealEditTest::enterPressesTheFocusedButtonOrAppliesTheAmount()
{
    OpenDayView day;
    QVERIFY(day.Activate());
    day.ChooseGroup(11);
    OpenDayView::ClickRow(day.FoodList(), kChili - 94);
    day.IEat()->setFocus();
    QTest::keyClick(day.IEat(), Qt::Key_Return);
    // Exactly one serving: had Enter been handled by the button and by the view as well, the meal
    // would hold two.
    QCOMPARE(Amounts(day.document.Meal(0)), QList<std::uint16_t>({240}));

    day.Amount()->clear();
    QTest::keyClicks(day.Amount(), QStringLiteral("120"));
    QTest::keyClick(day.Amount(), Qt::Key_Return);
    QCOMPARE(day.document.Meal(0)[0].GetAmount(), 120);
    // 120 g of a 240 g serving are half a serving.
    QCOMPARE(day.view->PanelState().servingsText, QStringLiteral("0.5 units"));
}

// A command is the first number of its range plus a position in the popup. The portions run .1,
// .2, .25, .33, .5, .75, 1, 1.5, 2, 3, 4, 5, so + 4 is .5 and + 11 is 5.
void KesViewMealEditTest::quickAmounts_data()
{
    QTest::addColumn<int>("food");
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("amount");
    QTest::newRow(".5 of a 240 g serving") << int(kChili) << ID_PORTION_FIRST + 4 << 120;
    // .33 of 240 g is 79.2 g, kept as whole grams.
    QTest::newRow(".33 of a 240 g serving") << int(kChili) << ID_PORTION_FIRST + 3 << 79;
    QTest::newRow("5 servings of 240 g") << int(kChili) << ID_PORTION_FIRST + 11 << 1200;
    // Half a gram is less than any amount; one gram it is.
    QTest::newRow(".1 of a 5 g serving") << int(kParmesan) << int(ID_PORTION_FIRST) << 1;
    // An ounce is about 28.35 g and fractions are cut off, not rounded: 8 ounces are 226.8 g and
    // give 226. The int() is there because the column is of type int and a bare command is not; a
    // sum already is.
    QTest::newRow("1 ounce") << int(kChili) << int(ID_OUNCES_FIRST) << 28;
    QTest::newRow("3 ounces") << int(kChili) << ID_OUNCES_FIRST + 2 << 85;
    QTest::newRow("8 ounces") << int(kChili) << ID_OUNCES_FIRST + 7 << 226;
    QTest::newRow("10 g") << int(kChili) << int(ID_GRAMS_FIRST) << 10;
    // The tenth entry of the gram popup, which begins with 10 g and ends with 500 g.
    QTest::newRow("500 g") << int(kChili) << ID_GRAMS_FIRST + 9 << 500;
}

// Sends the command directly, without opening a popup, to the food that Eat() has just selected.
void KesViewMealEditTest::quickAmounts()
{
    QFETCH(int, food);
    QFETCH(int, command);
    QFETCH(int, amount);
    const OpenDayView day;
    day.Eat(static_cast<std::uint16_t>(food));
    QVERIFY(day.view->OnCommand(command));
    QCOMPARE(day.document.Meal(0)[0].GetAmount(), amount);
    QCOMPARE(day.Amount()->text(), QString::number(amount) + u'g');
    // The list keeps the grams of each row for itself, so they have to be changed together with
    // the document.
    QCOMPARE(int(day.MealList()->Row(0).grams), amount);
    QCOMPARE(day.view->PanelState().item, Values(static_cast<std::uint16_t>(food), static_cast<std::uint16_t>(amount)));
    VerifyTotalsMatchTheDay(day, 0);
}

// A portion's grams go into the food as they are, even past what a user may
// type, up to the most a food's amount holds; the amount field shows them.
void KesViewMealEditTest::portionsOfALargeServingGoInWhole_data()
{
    // The food is a row of the personal food list: 0 has a serving of 3000 g, 1 one of 20000 g.
    // The portion is a position in the popup.
    QTest::addColumn<int>("food");
    QTest::addColumn<int>("portion");
    QTest::addColumn<int>("amount");
    QTest::newRow("5 of a 3000 g serving") << 0 << 11 << 15000;
    QTest::newRow("4 of a 3000 g serving") << 0 << 10 << 12000;
    QTest::newRow(".5 of a 20000 g serving") << 1 << 4 << 10000;
    // Five servings are 100000 g, more than the 16 bits of an amount can hold. The amount stops at
    // 65535; simply cut to 16 bits it would be 34464.
    QTest::newRow("5 of a 20000 g serving: held") << 1 << 11 << 65535;
}

void KesViewMealEditTest::portionsOfALargeServingGoInWhole()
{
    QFETCH(int, food);
    QFETCH(int, portion);
    QFETCH(int, amount);
    // The second field of each line is the serving in grams. The quotes keep the comma in the
    // stew's name from ending the field.
    WritePersonalFoods("\"Stew, the week's pot\",3000,3300,180,240,150\n\"Party cake\",20000,30000,300,3000,1500\n");
    const OpenDayView day;
    QVERIFY(day.view->OnCommand(ID_PERSONAL_FOODS));
    OpenDayView::DoubleClickRow(day.FoodList(), food);
    QCOMPARE(day.MealList()->count(), 1);
    QVERIFY(day.view->OnCommand(ID_PORTION_FIRST + portion));
    QCOMPARE(int(day.document.Meal(0)[0].GetAmount()), amount);
    QCOMPARE(day.Amount()->text(), QString::number(amount) + u'g');
    QCOMPARE(int(day.MealList()->Row(0).grams), amount);
    VerifyTotalsMatchTheDay(day, 0);
}

// With a food in the meal but none selected, the quick amounts, the typed amount and Delete must
// leave the day alone and send no signal.
void KesViewMealEditTest::editsNeedASelectedMealFood()
{
    const OpenDayView day;
    day.Eat(kChili);
    // Going to another meal and back clears the selection while the chili stays in the list, which
    // is the state this case needs.
    day.ChooseMeal(1);
    day.ChooseMeal(0);
    QCOMPARE(day.MealList()->SelectedRow(), -1);
    QSignalSpy modified(day.view, &CKesView::DocumentChanged);
    QSignalSpy selected(day.view, &CKesView::SelectedItemChanged);
    // One command from each of the three ranges. They report themselves as handled although there
    // is nothing to change.
    for (const int command : {int(ID_PORTION_FIRST), ID_OUNCES_FIRST + 2, ID_GRAMS_FIRST + 9})
        QVERIFY(day.view->OnCommand(command));
    day.TypeAmount(QStringLiteral("50"));
    QTest::mouseClick(day.Delete(), Qt::LeftButton);
    QCOMPARE(Amounts(day.document.Meal(0)), QList<std::uint16_t>({240}));
    QVERIFY(modified.isEmpty());
    QVERIFY(selected.isEmpty());
    VerifyTotalsMatchTheDay(day, 0);
}

// The right button opens the popup of amounts in the quick input unit, grams at first. The catcher
// picks the entry named to it, and the amount checked after each block shows that the choice
// reached the food.
void KesViewMealEditTest::servingPopupOffersTheQuickInputUnit()
{
    const OpenDayView day;
    day.Eat(kChili);
    {
        const PopupCatcher popup(QStringLiteral("50 g"));
        QTest::mouseClick(day.view, Qt::RightButton, {}, OpenDayView::Background());
        QCOMPARE(popup.Texts(), QStringList({"10 g", "25 g", "50 g", "75 g", "100 g", "150 g", "200 g", "250 g",
                                             "300 g", "500 g"}));
    }
    QCOMPARE(day.document.Meal(0)[0].GetAmount(), 50);

    // Changes the unit only; the food keeps its 50 g until an amount is picked from the new popup.
    QVERIFY(day.view->OnCommand(ID_OUNCES_QUICK_INPUT));
    // The view sets the check marks in these when asked; exactly one of the two units may be
    // checked.
    CCmdUI grams, ounces;
    day.view->OnUpdateCommandUI(ID_GRAMS_QUICK_INPUT, grams);
    day.view->OnUpdateCommandUI(ID_OUNCES_QUICK_INPUT, ounces);
    QVERIFY(!grams.checked);
    QVERIFY(ounces.checked);
    {
        const PopupCatcher popup(QStringLiteral("3 oz."));
        QTest::mouseClick(day.view, Qt::RightButton, {}, OpenDayView::Background());
        QCOMPARE(popup.Texts(),
                 QStringList({"1 oz.", "2 oz.", "3 oz.", "4 oz.", "5 oz.", "6 oz.", "7 oz.", "8 oz."}));
    }
    // Three ounces are 85.05 g, so 85 g go into the food.
    QCOMPARE(day.document.Meal(0)[0].GetAmount(), 85);
    // The unit is the program's, not the window's.
    const OpenDayView other;
    CCmdUI otherOunces;
    other.view->OnUpdateCommandUI(ID_OUNCES_QUICK_INPUT, otherOunces);
    QVERIFY(otherOunces.checked);
}

void KesViewMealEditTest::portionPopupOffersTheMultipliers()
{
    const OpenDayView day;
    day.Eat(kChili);
    {
        const PopupCatcher popup(QStringLiteral(".5"));
        QTest::mouseClick(day.view, Qt::LeftButton, {}, OpenDayView::Background());
        QCOMPARE(popup.Texts(), QStringList({".1", ".2", ".25", ".33", ".5", ".75", "1", "1.5", "2", "3", "4", "5",
                                             " units"}));
    }
    QCOMPARE(day.document.Meal(0)[0].GetAmount(), 120);
    {
        // The last item only names what the numbers count.
        const PopupCatcher popup(QStringLiteral(" units"));
        QTest::mouseClick(day.view, Qt::LeftButton, {}, OpenDayView::Background());
        QVERIFY(popup.Opened());
    }
    // Choosing the label leaves the amount of the first popup in place.
    QCOMPARE(day.document.Meal(0)[0].GetAmount(), 120);
}

// A click while clickPopupArmed is false is used up: it opens nothing and only sets the flag
// again, so the click after it opens the popup as usual.
void KesViewMealEditTest::aDisarmedClickOpensNoPopupAndRearms()
{
    const OpenDayView day;
    day.Eat(kChili);
    DayViewShared().clickPopupArmed = false;
    {
        const PopupCatcher popup;
        QTest::mouseClick(day.view, Qt::LeftButton, {}, OpenDayView::Background());
        // Gives a popup that opens with some delay time to show itself before its absence is
        // checked.
        QTest::qWait(50);
        QVERIFY(!popup.Opened());
    }
    QVERIFY(DayViewShared().clickPopupArmed);
    {
        const PopupCatcher popup;
        QTest::mouseClick(day.view, Qt::LeftButton, {}, OpenDayView::Background());
        QVERIFY(popup.Opened());
    }
}

// Deletes the first of two foods, then the last one left, so the case covers both a meal that
// still has a food and one that becomes empty.
void KesViewMealEditTest::deletingAFood()
{
    OpenDayView day;
    QVERIFY(day.Activate());
    day.Eat(kChili);
    day.Eat(kHumanMilk);
    // Eat() left the milk selected. Choosing the chili shows that Delete follows the selection and
    // not the food added last.
    OpenDayView::ClickRow(day.MealList(), 0);
    QSignalSpy selected(day.view, &CKesView::SelectedItemChanged);
    QTest::mouseClick(day.Delete(), Qt::LeftButton);

    QCOMPARE(day.document.Meal(0).GetSize(), 1u);
    QCOMPARE(day.document.Meal(0)[0].GetNumber(), kHumanMilk);
    QCOMPARE(OpenDayView::Rows(day.MealList()), QStringList({"0;Milk, human [1 cup]"}));
    // The selection does not pass on to the food that moves up, so a second press of Delete cannot
    // remove it by accident.
    QCOMPARE(day.MealList()->SelectedRow(), -1);
    const CPanelState& panel = day.view->PanelState();
    QVERIFY(!panel.hasSelection);
    QVERIFY(day.Amount()->text().isEmpty());
    for (const char* hidden : {"IDC_FAT_WARNING", "IDC_FAT_WARNING_ALERT", "IDC_FOOD_GRAPH"})
        QVERIFY2(!day.Item<QWidget>(hidden)->isVisible(), hidden);
    QCOMPARE(panel.meal, Values(kHumanMilk, 0));
    QCOMPARE(panel.day, Values(kHumanMilk, 0));
    QCOMPARE(selected.count(), 1);
    // -1 is what the view tells the frame when no food is selected. The fixture starts from a
    // different value, so this is known to have been sent.
    QCOMPARE(day.SelectedItemEnergy(), -1);
    // The focus stays on the button although no food is selected any more.
    QCOMPARE(QApplication::focusWidget(), day.Delete());

    OpenDayView::ClickRow(day.MealList(), 0);
    QTest::mouseClick(day.Delete(), Qt::LeftButton);
    // With the last food gone, the totals must be back at zero in each nutrient.
    QCOMPARE(day.view->PanelState().meal, CNutrients());
    QCOMPARE(day.view->PanelState().day, CNutrients());
}

// Another meal shows another list, so everything that describes the selected food has to go, while
// the day's total still counts the meals that are not shown.
void KesViewMealEditTest::changingTheMealClearsTheFoodItem()
{
    const OpenDayView day;
    day.Eat(kChili);
    QSignalSpy selected(day.view, &CKesView::SelectedItemChanged);
    day.ChooseMeal(2);

    QCOMPARE(day.MealList()->count(), 0);
    QVERIFY(day.Amount()->text().isEmpty());
    for (const char* hidden : {"IDC_FAT_WARNING", "IDC_FAT_WARNING_ALERT", "IDC_FOOD_GRAPH"})
        QVERIFY2(!day.Item<QWidget>(hidden)->isVisible(), hidden);
    const CPanelState& panel = day.view->PanelState();
    QVERIFY(!panel.hasSelection);
    // Meal 2 is empty, so the meal total is zero while the day's total below keeps the chili's 240
    // g.
    QCOMPARE(panel.meal, CNutrients());
    QCOMPARE(panel.day, Values(kChili, 240));
    QCOMPARE(selected.count(), 1);
    QCOMPARE(day.SelectedItemEnergy(), -1);

    // A new food goes into the meal now shown, so meal 2 gets it and meal 0 keeps only its chili.
    day.Eat(kParmesan);
    QCOMPARE(day.document.Meal(2).GetSize(), 1u);
    day.ChooseMeal(0);
    QCOMPARE(OpenDayView::Rows(day.MealList()), QStringList({"95;Chili, no beans, canned [1 cup]"}));
    // Coming back lists the foods again but does not bring back the old selection.
    QCOMPARE(day.MealList()->SelectedRow(), -1);
    VerifyTotalsMatchTheDay(day, 0);
}

// Each edit moves the running totals by what it changed; undoing every edit
// brings them back to zero exactly.
void KesViewMealEditTest::totalsFollowEveryEditExactly()
{
    // After each step the panel is compared with totals added up afresh from the foods, so an
    // error is caught at the edit that made it.
    const OpenDayView day;
    day.Eat(kChili);
    VerifyTotalsMatchTheDay(day, 0);
    day.Eat(kParmesan);
    // 333 g is no whole number of servings, so a difference worked out with other rounding than
    // the food's own values would show in the totals.
    day.TypeAmount(QStringLiteral("333"));
    VerifyTotalsMatchTheDay(day, 0);
    // Works in a second meal with meal 0 still filled, so the meal total and the day's total
    // differ.
    day.ChooseMeal(4);
    day.Eat(kHumanMilk);
    day.view->OnCommand(ID_PORTION_FIRST + 3);
    VerifyTotalsMatchTheDay(day, 4);
    OpenDayView::ClickRow(day.MealList(), 0);
    QTest::mouseClick(day.Delete(), Qt::LeftButton);
    VerifyTotalsMatchTheDay(day, 4);
    day.ChooseMeal(0);
    // From the last row to the first: deleting row 1 leaves row 0 where it is, whereas starting
    // with row 0 would leave no row 1 to click.
    for (int row : {1, 0}) {
        OpenDayView::ClickRow(day.MealList(), row);
        day.TypeAmount(QStringLiteral("17"));
        VerifyTotalsMatchTheDay(day, 0);
        QTest::mouseClick(day.Delete(), Qt::LeftButton);
        VerifyTotalsMatchTheDay(day, 0);
    }
    // Meal 4 was emptied above and meal 0 in the loop, so anything left here is an error built up
    // by the running totals.
    QCOMPARE(day.view->PanelState().day, CNutrients());
}

// The warning level is 30 percent of the energy. The chili, at about half, is above it; the
// yogurt, at 7 percent, and the egg substitute, without fat, are below.
void KesViewMealEditTest::fatIndicator_data()
{
    QTest::addColumn<int>("food");
    QTest::addColumn<bool>("alert");
    QTest::newRow("no fat") << int(kEggSubstitute) << false;
    QTest::newRow("half the energy from fat") << int(kChili) << true;
    QTest::newRow("a little fat") << int(kFruitYogurt) << false;
}

void KesViewMealEditTest::fatIndicator()
{
    QFETCH(int, food);
    QFETCH(bool, alert);
    // Checks the rule by itself first, on one serving, so a failure here points to the rule or the
    // food's values and not to the view.
    QCOMPARE(ShowsFatAlert(Values(static_cast<std::uint16_t>(food), 0), 30), alert);
    const OpenDayView day;
    // The stored settings of the fixture name no level, so 30 is the value the program uses by
    // itself; the view's result below depends on it.
    QCOMPARE(GetFatWarningLevel(), 30);
    day.Eat(static_cast<std::uint16_t>(food));
    // The two buttons exclude each other: for a selected food exactly one of them shows.
    QCOMPARE(day.Button("IDC_FAT_WARNING_ALERT")->isVisible(), alert);
    QCOMPARE(day.Button("IDC_FAT_WARNING")->isVisible(), !alert);
    QVERIFY(day.Button("IDC_FOOD_GRAPH")->isVisible());
}

QTEST_MAIN(KesViewMealEditTest)
#include "kes_view_meal_edit_test.moc"
