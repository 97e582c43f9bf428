// SPDX-License-Identifier: GPL-3.0-or-later
// Finding the meal food lowest or highest in a nutrient from the toolbar:
// the popup, the food found at the amount eaten, repeated finds moving on
// through the meals, a change of direction starting again from breakfast,
// and a day without food.
#include "data/format.h"
#include "res/menus/commands.h"
#include "tests/view/kes_view_fixture.h"
#include "view/amount_text.h"

using namespace figurel::res;

namespace {

constexpr std::uint16_t kHumanMilk = 0;  // 70 kcal in 100 g
constexpr std::uint16_t kParmesan = 24;  // 431 kcal in 100 g
constexpr std::uint16_t kChili = 95;
constexpr std::uint16_t kApple = 422;  // no protein

struct Found {
    int meal;
    int row;
};

// Runs the toolbar command and chooses the nutrient from its popup.
void Find(const OpenDayView& day, int command, const char* nutrient = "Energy")
{
    const PopupCatcher popup(QString::fromLatin1(nutrient));
    QVERIFY(day.view->OnCommand(command));
    QVERIFY(popup.Opened());
}

// The food found is the current meal's selected food, shown in the panel
// with its amount ready to be typed over.
void VerifyFound(OpenDayView& day, Found expected)
{
    QCOMPARE(day.MealCombo()->currentIndex(), expected.meal);
    QCOMPARE(day.MealList()->count(), int(day.document.Meal(expected.meal).GetSize()));
    QCOMPARE(day.MealList()->SelectedRow(), expected.row);
    const CFood& food = day.document.Meal(expected.meal)[static_cast<std::size_t>(expected.row)];
    const CNutrients values = CFood::GetValues(food.GetNumber(), food.GetAmount());
    const CPanelState& panel = day.view->PanelState();
    QVERIFY(panel.hasSelection);
    QCOMPARE(panel.item, values);
    QCOMPARE(panel.meal, day.document.Meal(expected.meal).GetTotals());
    QCOMPARE(day.SelectedItemEnergy(), values[kEnergy]);
    QCOMPARE(day.Amount()->text(), AmountText(food.GetAmount()));
    QCOMPARE(day.Amount()->selectedText(), day.Amount()->text());
    // The popup took the keyboard; without a window manager nobody hands it
    // back to the window, so the test does what one would.
    QVERIFY(day.Activate());
    QCOMPARE(QApplication::focusWidget(), day.Amount());
}

}  // namespace

class KesViewFindTest : public DayViewTestCase {
    Q_OBJECT
private slots:
    void findsTheExtremeAtTheAmountEaten_data();
    void findsTheExtremeAtTheAmountEaten();
    void repeatedFindsMoveOnThroughTheMealsOfEqualExtremes();
    void turningToTheOtherExtremeStartsAtBreakfast();
    void aDayWithoutFood();
};

void KesViewFindTest::findsTheExtremeAtTheAmountEaten_data()
{
    QTest::addColumn<QList<MealFood>>("foods");
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("nutrient");
    QTest::addColumn<int>("meal");
    QTest::addColumn<int>("row");
    // A litre of milk holds more energy than 10 g of parmesan, though 100 g
    // of parmesan holds more than 100 g of milk.
    const QList<MealFood> milkAndCheese = {{2, kChili, 240}, {2, kParmesan, 10}, {4, kHumanMilk, 1000}};
    QTest::newRow("highest energy") << milkAndCheese << int(ID_FIND_HIGHEST) << "Energy" << 4 << 0;
    QTest::newRow("lowest energy") << milkAndCheese << int(ID_FIND_LOWEST) << "Energy" << 2 << 1;
    QTest::newRow("lowest fat") << milkAndCheese << int(ID_FIND_LOWEST) << "Total Fat" << 2 << 1;
    QTest::newRow("highest carbohydrate") << milkAndCheese << int(ID_FIND_HIGHEST) << "Carbohydrate" << 4 << 0;
    // Nothing is above none at all but the lowest number there is.
    QTest::newRow("highest protein of a food without any")
        << QList<MealFood>({{5, kApple, 182}}) << int(ID_FIND_HIGHEST) << "Protein" << 5 << 0;
}

void KesViewFindTest::findsTheExtremeAtTheAmountEaten()
{
    QFETCH(QList<MealFood>, foods);
    QFETCH(int, command);
    QFETCH(QString, nutrient);
    QFETCH(int, meal);
    QFETCH(int, row);
    const auto day = DayOf(foods);
    QVERIFY(day->Activate());
    Find(*day, command, qPrintable(nutrient));
    VerifyFound(*day, {meal, row});
    // Finding is looking, not editing.
    QVERIFY(!day->document.IsModified());
}

// Two meals hold the day's most energetic food: finds go back and forth
// between them, and in a meal the first of them wins.
void KesViewFindTest::repeatedFindsMoveOnThroughTheMealsOfEqualExtremes()
{
    const auto day =
        DayOf({{0, kHumanMilk, 100}, {1, kChili, 240}, {3, kParmesan, 10}, {3, kChili, 240}, {3, kChili, 240}});
    QVERIFY(day->Activate());
    for (const Found expected : {Found{1, 0}, Found{3, 1}, Found{1, 0}, Found{3, 1}}) {
        Find(*day, ID_FIND_HIGHEST);
        VerifyFound(*day, expected);
    }
}

void KesViewFindTest::turningToTheOtherExtremeStartsAtBreakfast()
{
    // The lowest in meals 2 and 5, the highest in meals 0, 3 and 5.
    const auto day =
        DayOf({{0, kChili, 240}, {2, kParmesan, 10}, {3, kChili, 240}, {5, kParmesan, 10}, {5, kChili, 240}});
    QVERIFY(day->Activate());
    Find(*day, ID_FIND_HIGHEST);
    Find(*day, ID_FIND_HIGHEST);
    VerifyFound(*day, {3, 0});
    // Going on from meal 3 would find meal 5 first.
    Find(*day, ID_FIND_LOWEST);
    VerifyFound(*day, {2, 0});
    Find(*day, ID_FIND_LOWEST);
    VerifyFound(*day, {5, 0});
    Find(*day, ID_FIND_HIGHEST);
    Find(*day, ID_FIND_HIGHEST);
    VerifyFound(*day, {3, 0});

    // Opening the other popup turns round even when nothing is chosen: the
    // next find of the highest starts at breakfast again instead of meal 5.
    {
        const PopupCatcher popup;
        QVERIFY(day->view->OnCommand(ID_FIND_LOWEST));
        QCOMPARE(popup.Texts().first(), QStringLiteral("Find food lowest in:"));
    }
    VerifyFound(*day, {3, 0});
    Find(*day, ID_FIND_HIGHEST);
    VerifyFound(*day, {0, 0});
}

void KesViewFindTest::aDayWithoutFood()
{
    const OpenDayView day;
    day.ChooseMeal(2);
    CCmdUI lowest, highest;
    QVERIFY(day.view->OnUpdateCommandUI(ID_FIND_LOWEST, lowest));
    QVERIFY(day.view->OnUpdateCommandUI(ID_FIND_HIGHEST, highest));
    QVERIFY(!lowest.enabled);
    QVERIFY(!highest.enabled);

    QSignalSpy selected(day.view, &CKesView::SelectedItemChanged);
    const ModalCatcher catcher;
    QVERIFY(day.view->OnCommand(int(ID_FIND_FIRST) + kEnergy));
    QCOMPARE(catcher.Messages(), QStringList({"There is no food in this file!"}));
    QCOMPARE(day.MealCombo()->currentIndex(), 2);
    QVERIFY(selected.isEmpty());
}

QTEST_MAIN(KesViewFindTest)
#include "kes_view_find_test.moc"
