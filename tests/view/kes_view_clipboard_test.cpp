// SPDX-License-Identifier: GPL-3.0-or-later
// The meal clipboard as the Edit menu uses it: whole meals cut, copied and
// pasted within a day and between two open days, cleared, and refused with a
// message when there is nothing to move; with the totals, the modified flags
// and the commands' states following.
#include <QSignalSpy>

#include "data/archive.h"
#include "data/format.h"
#include "res/menus/commands.h"
#include "tests/view/kes_view_fixture.h"

using namespace figurel::res;

namespace {

// Zero is an ordinary food number here: the breakfast below holds food 0, and its pasted row must
// read "0;Milk, human [1 cup]". Code that took 0 for "no food" would fail these tests.
constexpr std::uint16_t kHumanMilk = 0;
constexpr std::uint16_t kParmesan = 24;
constexpr std::uint16_t kChili = 95;
constexpr std::uint16_t kEggSubstitute = 174;
constexpr std::uint16_t kApple = 422;

// A meal's number is also its index in the meal combo box; VerifyMealShownUnselected() compares
// the two directly.
constexpr int kBreakfast = 0;
constexpr int kMorningSnack = 1;
constexpr int kLunch = 2;

// The food numbers fall (95, 24, 0), so a copy or paste that sorted or reversed them would show up
// in the comparisons. The first tests of copy, cut and paste rely on this order.
const QList<MealFood> kThreeFoodBreakfast = {
    {kBreakfast, kChili, 240}, {kBreakfast, kParmesan, 10}, {kBreakfast, kHumanMilk, 150}};

// The foods of a meal as "number:amount".
QStringList Foods(const CMeal& meal)
{
    // The order of the meal is kept and an empty meal gives an empty list, so one QCOMPARE checks
    // foods, amounts and order together and prints readable text when it fails.
    QStringList foods;
    for (std::size_t i = 0; i < meal.GetSize(); ++i)
        foods << QStringLiteral("%1:%2").arg(meal[i].GetNumber()).arg(meal[i].GetAmount());
    return foods;
}

// The first argument is taken by value: += changes that copy, and the totals a test saved earlier
// stay usable for later comparisons.
CNutrients Sum(CNutrients a, const CNutrients& b)
{
    return a += b;
}

// The clipboard belongs to the state the day views share, not to one view, and is returned by
// reference, so each call reads what it holds now. Tests and data rows that expect it empty at
// their start depend on it being emptied between them.
const CMeal& Clipboard()
{
    return DayViewShared().mealClipboard;
}

// The meal list shows the meal, with no food chosen and none in the panel.
void VerifyMealShownUnselected(const OpenDayView& day, int meal)
{
    // A QCOMPARE that fails in a helper returns from the helper alone; the calling test goes on,
    // though it is already marked as failed.
    QCOMPARE(day.MealCombo()->currentIndex(), meal);
    // QCOMPARE wants the same type on both sides, hence the cast of the meal's unsigned size to
    // the int of count().
    QCOMPARE(day.MealList()->count(), int(day.document.Meal(meal).GetSize()));
    QCOMPARE(day.MealList()->SelectedRow(), -1);
    QVERIFY(!day.view->PanelState().hasSelection);
    QVERIFY(day.Amount()->text().isEmpty());
    QVERIFY(!day.Button("IDC_FOOD_GRAPH")->isVisible());
}

}  // namespace

// Each test opens its own days, so no members are needed. A slot ending in _data fills a table,
// and the slot of the same name without the ending runs once for each of its rows.
class KesViewClipboardTest : public DayViewTestCase {
    Q_OBJECT
private slots:
    void commandStates_data();
    void commandStates();
    void aMealCopiedInOneDayIsPastedIntoAnother();
    void pastePositions_data();
    void pastePositions();
    void pastingTwiceGivesIndependentCopies();
    void cutThenPasteRestoresTheMeal();
    void copyReplacesWhatTheClipboardHeld();
    void clearLowersTheDaysTotals();
    void cutCopyAndClearLeaveTheStatusLineAlone_data();
    void cutCopyAndClearLeaveTheStatusLineAlone();
    void refusedCommandsChangeNothing_data();
    void refusedCommandsChangeNothing();
    void theClipboardOutlivesTheDayItCameFrom();
    void pasteStopsAtTheMostADayFileHolds_data();
    void pasteStopsAtTheMostADayFileHolds();
};

// What was done before the commands' states are asked for. The data table names a situation, and
// the switch in commandStates() brings it about.
enum class Situation { kNewDay, kCurrentMealHasFood, kAnotherMealHasFood, kMealCopied, kCopiedInAnotherDay,
                       kMealCleared };

void KesViewClipboardTest::commandStates_data()
{
    QTest::addColumn<Situation>("situation");
    QTest::addColumn<bool>("mealCommands");  // cut, copy, clear
    QTest::addColumn<bool>("paste");
    QTest::addColumn<bool>("find");
    QTest::newRow("a new day") << Situation::kNewDay << false << false << false;
    QTest::newRow("the current meal has food") << Situation::kCurrentMealHasFood << true << false << true;
    // The meal commands look at the current meal, the find commands at the whole day: with food at
    // breakfast and lunch chosen, cut, copy and clear are off while both finds are on.
    QTest::newRow("another meal has food") << Situation::kAnotherMealHasFood << false << false << true;
    QTest::newRow("a meal copied") << Situation::kMealCopied << true << true << true;
    // Paste follows the shared clipboard, not the day: this day has no food at all, and yet it can
    // paste.
    QTest::newRow("a meal copied in another day") << Situation::kCopiedInAnotherDay << false << true << false;
    // Clearing leaves nothing to find and puts nothing on the clipboard, so paste stays off too.
    QTest::newRow("the only meal cleared") << Situation::kMealCleared << false << false << false;
}

void KesViewClipboardTest::commandStates()
{
    QFETCH(Situation, situation);
    QFETCH(bool, mealCommands);
    QFETCH(bool, paste);
    QFETCH(bool, find);
    // Both days are open in every row, though just one situation uses the other day; the states
    // are asked of the second one.
    const OpenDayView other;
    const OpenDayView day;
    switch (situation) {
    case Situation::kNewDay: break;
    case Situation::kCurrentMealHasFood: day.Eat(kChili); break;
    case Situation::kAnotherMealHasFood:
        day.Eat(kChili);
        // The food went into the meal that was current before; choosing lunch afterwards makes an
        // empty meal current.
        day.ChooseMeal(kLunch);
        break;
    case Situation::kMealCopied:
        day.Eat(kChili);
        day.view->OnCommand(ID_EDIT_COPY);
        break;
    case Situation::kCopiedInAnotherDay:
        other.Eat(kChili);
        other.view->OnCommand(ID_EDIT_COPY);
        break;
    case Situation::kMealCleared:
        day.Eat(kChili);
        day.view->OnCommand(ID_EDIT_CLEAR);
        break;
    }
    const struct {
        int command;
        bool enabled;
    } expected[] = {{ID_EDIT_CUT, mealCommands},   {ID_EDIT_COPY, mealCommands}, {ID_EDIT_CLEAR, mealCommands},
                    {ID_EDIT_PASTE, paste},        {ID_FIND_LOWEST, find},       {ID_FIND_HIGHEST, find}};
    // Every command gets a fresh CCmdUI, so a state left by the one before cannot pass for its
    // own. The number in the failure message tells which command was wrong.
    for (const auto& [command, enabled] : expected) {
        CCmdUI ui;
        QVERIFY(day.view->OnUpdateCommandUI(command, ui));
        QVERIFY2(ui.enabled == enabled, qPrintable(QString::number(command)));
        QVERIFY(!ui.checked);
    }
}

void KesViewClipboardTest::aMealCopiedInOneDayIsPastedIntoAnother()
{
    const auto first = DayOf(kThreeFoodBreakfast);
    const auto second = DayOf({{kLunch, kApple, 182}});
    // Both totals are taken before the paste, so the expected sum does not come from the meal
    // being checked.
    const CNutrients breakfast = first->document.Meal(kBreakfast).GetTotals();
    const CNutrients lunchBefore = second->document.Meal(kLunch).GetTotals();

    QSignalSpy firstSelected(first->view, &CKesView::SelectedItemChanged);
    QVERIFY(first->view->OnCommand(ID_EDIT_COPY));
    QCOMPARE(Foods(Clipboard()), QStringList({"95:240", "24:10", "0:150"}));
    // Copying leaves the day as it was.
    QCOMPARE(Foods(first->document.Meal(kBreakfast)), Foods(Clipboard()));
    QVERIFY(!first->document.IsModified());
    QVERIFY(firstSelected.isEmpty());

    // QApplication::focusWidget() knows the focus of the active window alone, so the second day
    // must be active for the check of "I Eat" at the end.
    QVERIFY(second->Activate());
    second->ChooseMeal(kLunch);
    // The spy starts after the meal is chosen, so what it records comes from the paste and not
    // from the change of meal.
    QSignalSpy selected(second->view, &CKesView::SelectedItemChanged);
    QVERIFY(second->view->OnCommand(ID_EDIT_PASTE));

    // At the top of the lunch, in the breakfast's order.
    QCOMPARE(Foods(second->document.Meal(kLunch)), QStringList({"95:240", "24:10", "0:150", "422:182"}));
    QCOMPARE(OpenDayView::Rows(second->MealList()),
             QStringList({"95;Chili, no beans, canned [1 cup]", "24;Cheese, parmesan, grated [1 tbsp]",
                          "0;Milk, human [1 cup]", "422;Apple, raw, with skin [1 medium]"}));
    VerifyMealShownUnselected(*second, kLunch);
    // An energy of -1 means that no food is selected. Paste reports this, unlike cut, copy and
    // clear, which leave the last report standing.
    QCOMPARE(second->SelectedItemEnergy(), -1);
    const CPanelState& panel = second->view->PanelState();
    // The meal's and the day's totals are the same sum because lunch is the one meal with food in
    // the second day.
    QCOMPARE(panel.meal, Sum(lunchBefore, breakfast));
    QCOMPARE(panel.day, Sum(lunchBefore, breakfast));
    VerifyTotalsMatchTheDay(*second, kLunch);
    QVERIFY(second->document.IsModified());
    QVERIFY(!selected.isEmpty());
    QCOMPARE(QApplication::focusWidget(), second->IEat());
    // The clipboard keeps its foods for the next paste.
    QCOMPARE(Clipboard().GetSize(), 3u);
}

void KesViewClipboardTest::pastePositions_data()
{
    QTest::addColumn<int>("selectedRow");
    QTest::addColumn<QStringList>("foods");
    // The copied foods go in at the selected row plus one. With no row, -1 + 1 = 0 is the top;
    // with row 1 they start at index 2, after "95:240"; with row 2 they start at index 3, the end
    // of the three foods.
    QTest::newRow("no row chosen: at the top") << -1 << QStringList({"24:10", "174:50", "0:100", "95:240", "422:182"});
    QTest::newRow("after the first row") << 0 << QStringList({"0:100", "24:10", "174:50", "95:240", "422:182"});
    QTest::newRow("after the second row") << 1 << QStringList({"0:100", "95:240", "24:10", "174:50", "422:182"});
    QTest::newRow("after the last row") << 2 << QStringList({"0:100", "95:240", "422:182", "24:10", "174:50"});
}

void KesViewClipboardTest::pastePositions()
{
    QFETCH(int, selectedRow);
    QFETCH(QStringList, foods);
    // Two foods are copied, so the rows also show that they stay together and in order wherever
    // they go in.
    const auto day = DayOf({{kBreakfast, kHumanMilk, 100},
                            {kBreakfast, kChili, 240},
                            {kBreakfast, kApple, 182},
                            {kMorningSnack, kParmesan, 10},
                            {kMorningSnack, kEggSubstitute, 50}});
    day->ChooseMeal(kMorningSnack);
    day->view->OnCommand(ID_EDIT_COPY);
    day->ChooseMeal(kBreakfast);
    // For -1 no row is clicked, and the paste meets the list as choosing the meal left it. The
    // click has to follow that choice, as the row belongs to the meal then shown.
    if (selectedRow >= 0)
        OpenDayView::ClickRow(day->MealList(), selectedRow);
    day->view->OnCommand(ID_EDIT_PASTE);
    QCOMPARE(Foods(day->document.Meal(kBreakfast)), foods);
    VerifyMealShownUnselected(*day, kBreakfast);
    QCOMPARE(day->SelectedItemEnergy(), -1);
    VerifyTotalsMatchTheDay(*day, kBreakfast);
}

void KesViewClipboardTest::pastingTwiceGivesIndependentCopies()
{
    const auto day = DayOf({{kMorningSnack, kParmesan, 10}, {kMorningSnack, kChili, 240}});
    day->ChooseMeal(kMorningSnack);
    day->view->OnCommand(ID_EDIT_COPY);
    day->ChooseMeal(kLunch);
    day->view->OnCommand(ID_EDIT_PASTE);
    // The first paste leaves no row selected, so the second goes in at the top again, above the
    // first. The two pairs are alike, so the list reads the same either way round.
    day->view->OnCommand(ID_EDIT_PASTE);
    QCOMPARE(Foods(day->document.Meal(kLunch)), QStringList({"24:10", "95:240", "24:10", "95:240"}));

    // A pasted food is a food of its own.
    OpenDayView::ClickRow(day->MealList(), 0);
    // The new amount goes to the clicked row. The checks after it look at the three places a
    // shared food would show: the other pasted copy, the meal copied from and the clipboard.
    day->TypeAmount(QStringLiteral("30"));
    QCOMPARE(Foods(day->document.Meal(kLunch)), QStringList({"24:30", "95:240", "24:10", "95:240"}));
    QCOMPARE(Foods(day->document.Meal(kMorningSnack)), QStringList({"24:10", "95:240"}));
    QCOMPARE(Foods(Clipboard()), QStringList({"24:10", "95:240"}));
    VerifyTotalsMatchTheDay(*day, kLunch);
}

void KesViewClipboardTest::cutThenPasteRestoresTheMeal()
{
    // A copy of the list is extended, so the constant keeps its three foods for the other tests.
    QList<MealFood> foods = kThreeFoodBreakfast;
    foods << MealFood{kLunch, kApple, 182};
    auto day = DayOf(foods);
    QVERIFY(day->Activate());
    const CNutrients breakfast = day->document.Meal(kBreakfast).GetTotals();
    const CNutrients lunch = day->document.Meal(kLunch).GetTotals();
    // A row is selected and the focus put on a button beforehand, so that the checks can tell a
    // dropped selection and an unmoved focus from a view that had neither.
    OpenDayView::ClickRow(day->MealList(), 1);
    day->Delete()->setFocus();

    QVERIFY(day->view->OnCommand(ID_EDIT_CUT));
    QCOMPARE(Foods(Clipboard()), QStringList({"95:240", "24:10", "0:150"}));
    QVERIFY(day->document.Meal(kBreakfast).IsEmpty());
    VerifyMealShownUnselected(*day, kBreakfast);
    QCOMPARE(day->view->PanelState().meal, CNutrients());
    // With breakfast gone the day's totals must equal those of lunch, which the cut must not
    // touch.
    QCOMPARE(day->view->PanelState().day, lunch);
    QVERIFY(day->document.IsModified());
    // Cutting leaves the focus where it was.
    QCOMPARE(QApplication::focusWidget(), day->Delete());

    // The cut left no row selected and the meal empty, so the foods go in from the top and the
    // original order comes back.
    QVERIFY(day->view->OnCommand(ID_EDIT_PASTE));
    QCOMPARE(Foods(day->document.Meal(kBreakfast)), QStringList({"95:240", "24:10", "0:150"}));
    QCOMPARE(day->view->PanelState().meal, breakfast);
    QCOMPARE(day->view->PanelState().day, Sum(breakfast, lunch));
}

void KesViewClipboardTest::copyReplacesWhatTheClipboardHeld()
{
    QList<MealFood> foods = kThreeFoodBreakfast;
    foods << MealFood{kLunch, kApple, 182};
    const auto day = DayOf(foods);
    day->view->OnCommand(ID_EDIT_COPY);
    day->ChooseMeal(kLunch);
    day->view->OnCommand(ID_EDIT_COPY);
    // The apple alone, not four foods: a copy empties the clipboard before filling it and does not
    // add to it.
    QCOMPARE(Foods(Clipboard()), QStringList({"422:182"}));
    day->ChooseMeal(kMorningSnack);
    day->view->OnCommand(ID_EDIT_PASTE);
    QCOMPARE(Foods(day->document.Meal(kMorningSnack)), QStringList({"422:182"}));
}

void KesViewClipboardTest::clearLowersTheDaysTotals()
{
    QList<MealFood> foods = kThreeFoodBreakfast;
    foods << MealFood{kLunch, kApple, 182};
    const auto day = DayOf(foods);
    OpenDayView::ClickRow(day->MealList(), 0);
    QVERIFY(day->SelectedItemEnergy() > 0);
    const std::int32_t dayEnergy = day->view->PanelState().day[kEnergy];
    const std::int32_t breakfastEnergy = day->document.Meal(kBreakfast).GetTotals()[kEnergy];
    // Without this check a breakfast of no energy would let the subtraction below hold even if
    // clearing lowered nothing.
    QVERIFY(breakfastEnergy > 0);
    // Created after the click, so a signal it records comes from the clearing.
    QSignalSpy modified(day->view, &CKesView::DocumentChanged);

    QVERIFY(day->view->OnCommand(ID_EDIT_CLEAR));
    QCOMPARE(day->view->PanelState().day[kEnergy], dayEnergy - breakfastEnergy);
    // The energy above is checked by subtraction, all nutrients here against the one meal left.
    QCOMPARE(day->view->PanelState().day, day->document.Meal(kLunch).GetTotals());
    QCOMPARE(day->view->PanelState().meal, CNutrients());
    QVERIFY(day->document.Meal(kBreakfast).IsEmpty());
    QCOMPARE(day->document.Meal(kLunch).GetSize(), 1u);
    VerifyMealShownUnselected(*day, kBreakfast);
    QVERIFY(day->document.IsModified());
    QVERIFY(!modified.isEmpty());
    // Clearing is no cut: the clipboard stays empty.
    QVERIFY(Clipboard().IsEmpty());
}

void KesViewClipboardTest::cutCopyAndClearLeaveTheStatusLineAlone_data()
{
    QTest::addColumn<int>("command");
    // The column holds an int, and QTest checks the type of each value put in, so the command is
    // converted first.
    QTest::newRow("cut") << int(ID_EDIT_CUT);
    QTest::newRow("copy") << int(ID_EDIT_COPY);
    QTest::newRow("clear") << int(ID_EDIT_CLEAR);
}

// The caloric equivalence of the food chosen last stays in the status line:
// these commands tell the frame nothing.
void KesViewClipboardTest::cutCopyAndClearLeaveTheStatusLineAlone()
{
    QFETCH(int, command);
    const auto day = DayOf(kThreeFoodBreakfast);
    OpenDayView::ClickRow(day->MealList(), 1);
    const std::int32_t told = day->SelectedItemEnergy();
    // A positive value cannot be mistaken for the -1 of no selection, so finding it again at the
    // end proves that the report was left alone. For cut and clear it outlives the food it belongs
    // to.
    QVERIFY(told > 0);
    QSignalSpy selected(day->view, &CKesView::SelectedItemChanged);
    QVERIFY(day->view->OnCommand(command));
    QVERIFY(selected.isEmpty());
    QCOMPARE(day->SelectedItemEnergy(), told);
}

void KesViewClipboardTest::refusedCommandsChangeNothing_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("message");
    QTest::newRow("cut") << int(ID_EDIT_CUT) << "Meal is empty!";
    QTest::newRow("copy") << int(ID_EDIT_COPY) << "Meal is empty!";
    QTest::newRow("clear") << int(ID_EDIT_CLEAR) << "Meal is empty!";
    QTest::newRow("paste") << int(ID_EDIT_PASTE) << "Clipboard is empty! Nothing to paste.";
}

void KesViewClipboardTest::refusedCommandsChangeNothing()
{
    QFETCH(int, command);
    QFETCH(QString, message);
    auto day = DayOf({{kLunch, kApple, 182}});
    QVERIFY(day->Activate());
    // What the clipboard holds stays there when an empty meal is refused.
    if (command != ID_EDIT_PASTE) {
        // Lunch fills the clipboard with the apple, then the empty breakfast becomes current, so
        // the refused command has something it could wrongly overwrite. Paste skips this, as it
        // must find the clipboard empty.
        day->ChooseMeal(kLunch);
        day->view->OnCommand(ID_EDIT_COPY);
        day->ChooseMeal(kBreakfast);
    }
    const QStringList clipboard = Foods(Clipboard());
    const CNutrients totals = day->view->PanelState().day;
    QSignalSpy modified(day->view, &CKesView::DocumentChanged);
    // The focus starts away from "I Eat"; otherwise the move that paste makes could not be seen.
    day->Delete()->setFocus();
    {
        // The catcher must be there before the command runs, since a modal message holds up the
        // call until it is closed. The list compared holds one text, so a second message would
        // fail too.
        const ModalCatcher catcher;
        QVERIFY(day->view->OnCommand(command));
        QCOMPARE(catcher.Messages(), QStringList({message}));
    }
    QCOMPARE(Foods(Clipboard()), clipboard);
    QCOMPARE(Foods(day->document.Meal(kLunch)), QStringList({"422:182"}));
    QCOMPARE(day->view->PanelState().day, totals);
    QVERIFY(!day->document.IsModified());
    QVERIFY(modified.isEmpty());
    // Paste puts the focus on "I Eat" even when it has nothing to paste.
    const QWidget* focus = command == ID_EDIT_PASTE ? static_cast<QWidget*>(day->IEat()) : day->Delete();
    // The window's own focus widget is asked, not the application's: it stays known even if the
    // message took the activation away from the window.
    QCOMPARE(day->Window().focusWidget(), focus);
}

// The clipboard holds copies, not the foods of the day they came from.
void KesViewClipboardTest::theClipboardOutlivesTheDayItCameFrom()
{
    auto first = DayOf(kThreeFoodBreakfast);
    first->view->OnCommand(ID_EDIT_COPY);
    // Destroys the first day before the second is opened, so a clipboard that referred to its
    // foods would have nothing left to paste.
    first.reset();
    const OpenDayView second;
    second.view->OnCommand(ID_EDIT_PASTE);
    QCOMPARE(Foods(second.document.Meal(kBreakfast)), QStringList({"95:240", "24:10", "0:150"}));
    VerifyTotalsMatchTheDay(second, kBreakfast);
}

void KesViewClipboardTest::pasteStopsAtTheMostADayFileHolds_data()
{
    QTest::addColumn<int>("copied");
    QTest::addColumn<bool>("pasted");
    // The day is filled to one food below the limit of 32765. One copied food makes 32764 + 1 =
    // 32765, which still fits; two make 32766 and are refused, the first of them included.
    QTest::newRow("filling the day") << 1 << true;
    QTest::newRow("one food too many") << 2 << false;
}

// A paste that would take the day past what a save can write is refused whole.
void KesViewClipboardTest::pasteStopsAtTheMostADayFileHolds()
{
    QFETCH(int, copied);
    QFETCH(bool, pasted);
    {
        // The block closes the source day before the full one is opened; the foods stay on the
        // clipboard.
        QList<MealFood> foods;
        for (int i = 0; i < copied; ++i)
            foods.append({kBreakfast, kApple, 182});
        const auto source = DayOf(foods);
        source->view->OnCommand(ID_EDIT_COPY);
    }
    OpenDayView day(QSize(1280, 1000), false);
    // Counting from 1 adds one food fewer than the maximum. They go to lunch while the paste goes
    // to breakfast, so the limit has to count the whole day and not the current meal.
    for (std::size_t i = 1; i < CArchive::kMaxFoods; ++i)
        day.document.Day().Add(kLunch, CFood(kParmesan, 10));
    // The foods were added to the day directly, past the view's commands, so the view is brought
    // up to date here before it is used.
    day.view->OnInitialUpdate();
    const ModalCatcher catcher;
    day.view->OnCommand(ID_EDIT_PASTE);
    QCOMPARE(catcher.Messages(),
             pasted ? QStringList() : QStringList({"A day holds at most 32765 foods!\nNothing was added."}));
    QCOMPARE(day.document.Day().FoodCount(), CArchive::kMaxFoods - 1 + (pasted ? std::size_t(copied) : 0));
    // The refused row expects false, which also shows that filling the day directly did not mark
    // it as modified.
    QCOMPARE(day.document.IsModified(), pasted);
    VerifyTotalsMatchTheDay(day, kBreakfast);
}

// Supplies main() with a QApplication, which widgets need. The class with Q_OBJECT is defined in a
// source file, so its moc file is included after it.
QTEST_MAIN(KesViewClipboardTest)
#include "kes_view_clipboard_test.moc"
