// SPDX-License-Identifier: GPL-3.0-or-later
// Sorting the day view's food list by a nutrient per 100 g from the sort
// buttons, the pictures that tell the list is sorted, the value popup of a
// food chosen from a sorted list, and what ends the sorted state.
#include "controls/display_tests.h"
#include "controls/pictures/view_bitmaps.h"
#include "res/menus/commands.h"
#include "tests/view/kes_view_fixture.h"
#include "view/food_row_text.h"

using namespace figurel::res;

namespace {

constexpr int kCheeses = 3;  // nine foods, ties in carbohydrate, servings of 5 to 246 g
// The food list is expected to stay empty when this group is chosen, which gives the "no rows"
// case of listsOfOneRowOrNoneStayAsTheyAre.
constexpr int kEmptyGroup = 30;
constexpr std::uint16_t kParmesan = 24;

// Indexed by nutrient, so the order has to follow kEnergy and the constants after it. "Weight"
// fills the place before Energy and is no entry of the sort popup. The other texts must match the
// popup's entries letter by letter, because SortWithButton chooses an entry by its text.
const char* const kNutrientTexts[] = {"Weight", "Energy", "Protein", "Carbohydrate", "Total Fat"};

// Takes the food number of each row and works the value out afresh for 100 g, so the result stands
// in the list's order and does not lean on anything the sort has stored.
QList<std::int32_t> ValuesPer100g(const CRowListBox* list, int nutrient)
{
    QList<std::int32_t> values;
    for (int row = 0; row < list->count(); ++row)
        values << CFood::GetValues(list->Row(row).number, 100)[nutrient];
    return values;
}

// Takes its argument by value, so the caller's list keeps its order. Two lists compared through
// this are equal when they hold the same rows in whatever order.
QStringList Sorted(QStringList rows)
{
    rows.sort();
    return rows;
}

const char* SortButtonName(SortDirection direction)
{
    return direction == SortDirection::kAscending ? "IDC_SORT_ASCENDING" : "IDC_SORT_DESCENDING";
}

// Gives the picture a button should show. The display's resolution picks the set, so the
// comparison holds on both kinds of display, and the result is a QImage because images can be
// compared by their pixels.
QImage SortPicture(SortDirection direction, bool active)
{
    const bool high = IsHighResolutionDisplay();
    const bool ascending = direction == SortDirection::kAscending;
    if (ascending)
        return ViewBitmapPixmap(active ? (high ? kSortAscendingActiveHigh : kSortAscendingActive)
                                       : (high ? kSortAscendingIdleHigh : kSortAscendingIdle))
            .toImage();
    return ViewBitmapPixmap(active ? (high ? kSortDescendingActiveHigh : kSortDescendingActive)
                                   : (high ? kSortDescendingIdleHigh : kSortDescendingIdle))
        .toImage();
}

// Which button shows its active picture: the sorted direction's, or none.
void VerifySortPictures(const OpenDayView& day, std::optional<SortDirection> active)
{
    // Both buttons are checked each time, so a picture left active on the other button is found as
    // well.
    for (const SortDirection direction : {SortDirection::kAscending, SortDirection::kDescending}) {
        const QImage shown = day.Button(SortButtonName(direction))->Picture().toImage();
        // An empty optional equals no direction, so with std::nullopt both buttons are expected to
        // show their idle pictures. A failure here returns from this helper, not from the test
        // that called it.
        QVERIFY2(shown == SortPicture(direction, direction == active), SortButtonName(direction));
    }
}

// Presses the button and chooses the nutrient from its popup.
void SortWithButton(const OpenDayView& day, SortDirection direction, int nutrient)
{
    // The catcher has to exist before the click, since it must be waiting when the popup comes up.
    const PopupCatcher popup(QString::fromLatin1(kNutrientTexts[nutrient]));
    QTest::mouseClick(day.Button(SortButtonName(direction)), Qt::LeftButton);
    QVERIFY(popup.Opened());
}

// Clicks a row of the food list and says whether a popup came up.
bool ClickFoodRowOpensPopup(const OpenDayView& day, int row, QStringList* texts = nullptr)
{
    const PopupCatcher popup;
    OpenDayView::ClickRow(day.FoodList(), row);
    // Gives a popup that opens a little after the click time to appear, so that "no popup" is not
    // reported too early.
    QTest::qWait(50);
    if (texts)
        *texts = popup.Texts();
    return popup.Opened();
}

// Closes the next popup the way a user clicking elsewhere does: a press
// outside it, at a point of another widget; a double click's second press
// when asked.
class PressOutsidePopup {
public:
    // The point is in the target's own coordinates. Create the object before the click that opens
    // the popup and keep it until the popup has closed, because the timer goes with it.
    PressOutsidePopup(QWidget* target, QPoint at, bool secondOfDoubleClick = false)
    {
        m_poll.setInterval(10);
        // Timers go on firing while a menu runs its own event loop, so the press can be sent
        // although the test's code is held up inside the click that opened the menu.
        QObject::connect(&m_poll, &QTimer::timeout, [=, this] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu || m_closed)
                return;
            // Set before the press is sent: the press may open another popup and run another event
            // loop, and the next tick would then press outside that one too.
            m_closed = true;
            // While a popup is open it gets the mouse events of the whole program, so the press
            // goes to the menu itself, with the target's point converted to the menu's
            // coordinates, where it falls outside the menu.
            const QPoint outside = menu->mapFromGlobal(target->mapToGlobal(at));
            if (secondOfDoubleClick)
                QTest::mouseDClick(menu, Qt::LeftButton, {}, outside);
            else
                QTest::mousePress(menu, Qt::LeftButton, {}, outside);
        });
        m_poll.start();
    }
    // True once the press is being sent, which is not yet proof of what the press led to.
    bool Closed() const { return m_closed; }

private:
    QTimer m_poll;
    bool m_closed = false;
};

}  // namespace

// A slot whose name ends in _data fills the table for the slot of the same name, which Qt Test
// then runs once for each row.
class KesViewSortTest : public DayViewTestCase {
    Q_OBJECT
private slots:
    void sortsByValuePer100g_data();
    void sortsByValuePer100g();
    void theMostEnergyPer100gComesFirstWhateverTheServing();
    void theButtonSetsTheDirectionEvenWhenNothingIsChosen();
    void aSecondSortInTheOtherDirectionTurnsTheListRound();
    void listsOfOneRowOrNoneStayAsTheyAre_data();
    void listsOfOneRowOrNoneStayAsTheyAre();
    void choosingAFoodOfASortedListShowsItsValue();
    void closingTheValuePopup_data();
    void closingTheValuePopup();
    void fillingTheListAnewEndsTheSortedState_data();
    void fillingTheListAnewEndsTheSortedState();
    void localSearchKeepsTheSortedOrder();
    void sortingCutsEachNameBeforeItsFirstBracket();
    void everyDayWindowShowsWhetherTheListsAreSorted();
};

void KesViewSortTest::sortsByValuePer100g_data()
{
    QTest::addColumn<SortDirection>("direction");
    QTest::addColumn<int>("nutrient");
    // Starts at kEnergy because the popup offers no sort by weight. Each row takes its name from
    // kNutrientTexts, so a nutrient added to the loop needs a text there as well.
    for (const SortDirection direction : {SortDirection::kAscending, SortDirection::kDescending})
        for (int nutrient = kEnergy; nutrient < kNutrientCount; ++nutrient)
            QTest::addRow("%s %s", kNutrientTexts[nutrient],
                          direction == SortDirection::kAscending ? "ascending" : "descending")
                << direction << nutrient;
}

void KesViewSortTest::sortsByValuePer100g()
{
    QFETCH(SortDirection, direction);
    QFETCH(int, nutrient);
    const OpenDayView day;
    day.ChooseGroup(kCheeses);
    const QStringList before = OpenDayView::Rows(day.FoodList());
    SortWithButton(day, direction, nutrient);

    // The same rows, in order of their values; equal values in any order.
    QCOMPARE(Sorted(OpenDayView::Rows(day.FoodList())), Sorted(before));
    // Values are compared instead of names, as foods with equal values may change places without
    // the order being wrong.
    QList<std::int32_t> values = ValuesPer100g(day.FoodList(), nutrient);
    QList<std::int32_t> ordered = values;
    if (direction == SortDirection::kAscending)
        std::sort(ordered.begin(), ordered.end());
    else
        std::sort(ordered.begin(), ordered.end(), std::greater<>());
    QCOMPARE(values, ordered);
    // If all the cheeses had the same value, any order would pass the comparison above. This makes
    // sure there was something to sort.
    QVERIFY(values.first() != values.last());

    // Sorting leaves no food chosen, even though the rows are the same as before.
    QCOMPARE(day.FoodList()->SelectedRow(), -1);
    const CDayViewShared& shared = DayViewShared();
    QVERIFY(shared.listSorted);
    QCOMPARE(shared.sortDirection, direction);
    QCOMPARE(shared.sortNutrient, nutrient);
    VerifySortPictures(day, direction);
}

// A 5 g serving of parmesan has less energy than a cup of ricotta; 100 g of
// it has more than 100 g of any other cheese.
void KesViewSortTest::theMostEnergyPer100gComesFirstWhateverTheServing()
{
    const OpenDayView day;
    day.ChooseGroup(kCheeses);
    SortWithButton(day, SortDirection::kDescending, kEnergy);
    QCOMPARE(day.FoodList()->RowText(0), QStringLiteral("24;Cheese, parmesan, grated"));
    // Shows that the test can tell the two orders apart: with amount 0, the food's own serving,
    // parmesan has less energy than food 26, so a sort by servings could not put it first.
    QVERIFY(CFood::GetValues(kParmesan, 0)[kEnergy] < CFood::GetValues(26, 0)[kEnergy]);
}

void KesViewSortTest::theButtonSetsTheDirectionEvenWhenNothingIsChosen()
{
    const OpenDayView day;
    day.ChooseGroup(kCheeses);
    const QStringList rows = OpenDayView::Rows(day.FoodList());
    // The starting direction matters: it is the opposite of the button pressed first, so the
    // change to ascending can be seen.
    QCOMPARE(DayViewShared().sortDirection, SortDirection::kDescending);
    {
        const PopupCatcher popup;
        QTest::mouseClick(day.Button("IDC_SORT_ASCENDING"), Qt::LeftButton);
        // The first two entries are titles. The four after them are the nutrients a sort can use.
        QCOMPARE(popup.Texts(), QStringList({"Sort ASCENDING:", "(per 100g of food)", "Energy", "Protein",
                                             "Carbohydrate", "Total Fat"}));
    }
    // The press on the button alone sets the direction, while the rows, the sorted flag and the
    // pictures wait until a nutrient is chosen.
    QCOMPARE(DayViewShared().sortDirection, SortDirection::kAscending);
    QCOMPARE(OpenDayView::Rows(day.FoodList()), rows);
    QVERIFY(!DayViewShared().listSorted);
    VerifySortPictures(day, std::nullopt);

    // The titles are no commands.
    {
        // Picks the title itself, which must act like choosing nothing: the direction turns to
        // descending and the list stays unsorted.
        const PopupCatcher popup(QStringLiteral("Sort DESCENDING:"));
        QTest::mouseClick(day.Button("IDC_SORT_DESCENDING"), Qt::LeftButton);
        QVERIFY(popup.Opened());
    }
    QCOMPARE(DayViewShared().sortDirection, SortDirection::kDescending);
    QCOMPARE(OpenDayView::Rows(day.FoodList()), rows);
    QVERIFY(!DayViewShared().listSorted);
}

void KesViewSortTest::aSecondSortInTheOtherDirectionTurnsTheListRound()
{
    const OpenDayView day;
    day.ChooseGroup(kCheeses);
    SortWithButton(day, SortDirection::kDescending, kFat);
    QList<std::int32_t> values = ValuesPer100g(day.FoodList(), kFat);
    SortWithButton(day, SortDirection::kAscending, kFat);
    // The descending values read backwards are the ascending ones. Whole rows could not be
    // compared like this, as foods with equal fat need not swap places.
    std::reverse(values.begin(), values.end());
    QCOMPARE(ValuesPer100g(day.FoodList(), kFat), values);
    VerifySortPictures(day, SortDirection::kAscending);
}

void KesViewSortTest::listsOfOneRowOrNoneStayAsTheyAre_data()
{
    QTest::addColumn<QString>("search");
    // An empty search text tells the test to choose the empty group instead of searching.
    QTest::newRow("no rows") << QString();
    QTest::newRow("one row") << "parmesan";
}

void KesViewSortTest::listsOfOneRowOrNoneStayAsTheyAre()
{
    QFETCH(QString, search);
    const OpenDayView day;
    if (search.isEmpty())
        day.ChooseGroup(kEmptyGroup);
    else
        day.Search(search);
    const QStringList rows = OpenDayView::Rows(day.FoodList());
    const int selected = day.FoodList()->SelectedRow();
    // Set to something other than the nutrient of the command below, so that a sort which records
    // its nutrient without sorting would be noticed.
    DayViewShared().sortNutrient = kFat;

    // The command of a nutrient is ID_SORT_FIRST plus its number. The view reports it as handled
    // even though there is nothing to put in order.
    QVERIFY(day.view->OnCommand(int(ID_SORT_FIRST) + kProtein));
    QCOMPARE(OpenDayView::Rows(day.FoodList()), rows);
    QCOMPARE(day.FoodList()->SelectedRow(), selected);
    QVERIFY(!DayViewShared().listSorted);
    QCOMPARE(DayViewShared().sortNutrient, kFat);
    VerifySortPictures(day, std::nullopt);
}

void KesViewSortTest::choosingAFoodOfASortedListShowsItsValue()
{
    const OpenDayView day;
    day.ChooseGroup(kCheeses);
    SortWithButton(day, SortDirection::kDescending, kProtein);
    QStringList texts;
    QVERIFY(ClickFoodRowOpensPopup(day, 0, &texts));
    // The popup names the nutrient the list was sorted by and gives its value for 100 g, not for
    // the serving.
    QCOMPARE(texts, QStringList({"Protein:", "38 gm"}));
    QCOMPARE(day.FoodList()->Row(day.FoodList()->SelectedRow()).number, kParmesan);

    // Looking at values adds nothing to the day.
    QCOMPARE(day.document.Day().FoodCount(), 0u);
    QVERIFY(!day.document.IsModified());
}

// The first four are mouse presses outside the popup, sent by PressOutsidePopup. The last two are
// left to PopupCatcher, which closes the popup from within.
enum class Closing { kIEat, kDoubleClickOnTheRow, kBackground, kBeyondTheWindow, kEscape, kChoosingTheValue };

void KesViewSortTest::closingTheValuePopup_data()
{
    QTest::addColumn<Closing>("closing");
    // Tells whether the closing click reached its target: I Eat and a double click on the row each
    // add the food once, the other ways add nothing.
    QTest::addColumn<unsigned>("foodsAdded");
    QTest::addRow("a click on I Eat") << Closing::kIEat << 1u;
    QTest::addRow("a double click on the row") << Closing::kDoubleClickOnTheRow << 1u;
    QTest::addRow("a click on the view's background") << Closing::kBackground << 0u;
    QTest::addRow("a click beyond the window") << Closing::kBeyondTheWindow << 0u;
    QTest::addRow("Esc") << Closing::kEscape << 0u;
    QTest::addRow("choosing the value") << Closing::kChoosingTheValue << 0u;
}

// The click that closes the value popup still does what it was aimed at,
// except on the view's background, where it opens no portions. No click
// after it is swallowed, however the popup closed.
void KesViewSortTest::closingTheValuePopup()
{
    QFETCH(Closing, closing);
    QFETCH(unsigned, foodsAdded);
    OpenDayView day;
    day.ChooseGroup(kCheeses);
    SortWithButton(day, SortDirection::kDescending, kProtein);
    CRowListBox* list = day.FoodList();
    const QPoint row = list->RowRect(0).center();
    {
        // One of the two is created and the other stays null, which the wait after the click uses
        // to know whom to ask. Both are declared outside the switch so that the chosen one lives
        // until the popup is closed.
        std::unique_ptr<PressOutsidePopup> press;
        std::unique_ptr<PopupCatcher> keys;
        switch (closing) {
        case Closing::kIEat: press = std::make_unique<PressOutsidePopup>(day.IEat(), day.IEat()->rect().center()); break;
        case Closing::kDoubleClickOnTheRow: press = std::make_unique<PressOutsidePopup>(list->viewport(), row, true); break;
        case Closing::kBackground: press = std::make_unique<PressOutsidePopup>(day.view, OpenDayView::Background()); break;
        case Closing::kBeyondTheWindow: press = std::make_unique<PressOutsidePopup>(&day.Window(), QPoint(-40, -40)); break;
        case Closing::kEscape: keys = std::make_unique<PopupCatcher>(); break;
        case Closing::kChoosingTheValue: keys = std::make_unique<PopupCatcher>(QStringLiteral("38 gm")); break;
        }
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row);
        QTRY_VERIFY(press ? press->Closed() : keys->Opened());
        // Whatever the closing click opens, this catches.
        const PopupCatcher opened;
        QTest::qWait(50);
        QVERIFY(!opened.Opened());
    }
    // Waits for the food to be added, in case that happens after the click has returned.
    QTRY_COMPARE(day.document.Day().FoodCount(), foodsAdded);
    // Two clicks, because a leftover of the closed popup could swallow the first one, or be spent
    // by it and show at the second. The entry ".1" shows that it is the portions that open.
    for (const char* click : {"the first click after", "the second click after"}) {
        const PopupCatcher popup;
        QTest::mouseClick(day.view, Qt::LeftButton, {}, OpenDayView::Background());
        QVERIFY2(popup.Opened(), click);
        QCOMPARE(popup.Texts().first(), QStringLiteral(".1"));
    }
}

enum class Refill { kGroup, kFoodGroupsMode, kGlobalSearch, kGlobalSearchFindingNothing, kPersonalFoods,
                    kPersonalFoodsWithoutAFile };

void KesViewSortTest::fillingTheListAnewEndsTheSortedState_data()
{
    QTest::addColumn<Refill>("refill");
    QTest::addColumn<bool>("stillSorted");
    QTest::newRow("a group") << Refill::kGroup << false;
    QTest::newRow("food groups mode") << Refill::kFoodGroupsMode << false;
    QTest::newRow("a global search") << Refill::kGlobalSearch << false;
    QTest::newRow("a global search finding nothing") << Refill::kGlobalSearchFindingNothing << false;
    QTest::newRow("the personal foods") << Refill::kPersonalFoods << false;
    // Without a file the list stays as it was, sorted.
    QTest::newRow("no personal foods") << Refill::kPersonalFoodsWithoutAFile << true;
}

void KesViewSortTest::fillingTheListAnewEndsTheSortedState()
{
    QFETCH(Refill, refill);
    QFETCH(bool, stillSorted);
    // The file is written for this case alone. kPersonalFoodsWithoutAFile sends the same command
    // and differs just in having no file to read.
    if (refill == Refill::kPersonalFoods)
        WritePersonalFoods(kTwoPersonalFoods);
    const OpenDayView day;
    day.ChooseGroup(kCheeses);
    SortWithButton(day, SortDirection::kAscending, kEnergy);
    // Takes care of a dialog that a refill may bring up, such as a message, which would otherwise
    // hold up the test.
    const ModalCatcher catcher;
    switch (refill) {
    // Chooses the group that is already chosen: the foods are the same, yet filling the list again
    // ends the sorted state.
    case Refill::kGroup: day.ChooseGroup(kCheeses); break;
    case Refill::kFoodGroupsMode: day.view->OnCommand(ID_FOOD_GROUPS_MODE); break;
    case Refill::kGlobalSearch: day.Search(QStringLiteral("cheese")); break;
    case Refill::kGlobalSearchFindingNothing: day.Search(QStringLiteral("xylophone")); break;
    case Refill::kPersonalFoods:
    case Refill::kPersonalFoodsWithoutAFile: day.view->OnCommand(ID_PERSONAL_FOODS); break;
    }
    QCOMPARE(DayViewShared().listSorted, stillSorted);
    VerifySortPictures(day, stillSorted ? std::optional(SortDirection::kAscending) : std::nullopt);
    // The click goes to the second row, so the list needs two. In a sorted list it opens the value
    // popup, in an unsorted one it opens nothing.
    if (day.FoodList()->count() > 1)
        QCOMPARE(ClickFoodRowOpensPopup(day, 1), stillSorted);
}

void KesViewSortTest::localSearchKeepsTheSortedOrder()
{
    const OpenDayView day;
    day.ChooseGroup(kCheeses);
    SortWithButton(day, SortDirection::kDescending, kEnergy);
    // Collected from the sorted list before the search, so the comparison checks the order as well
    // as which rows are left.
    QStringList remaining;
    for (const QString& row : OpenDayView::Rows(day.FoodList()))
        if (!row.contains(QStringLiteral("cottage")))
            remaining << row;
    day.Search(QStringLiteral("!cottage"), "IDC_LOCAL_SEARCH");
    QCOMPARE(OpenDayView::Rows(day.FoodList()), remaining);
    QVERIFY(DayViewShared().listSorted);
    VerifySortPictures(day, SortDirection::kDescending);
}

// Listed, a personal food keeps its whole name; sorted, every name is cut
// before its first '[', a personal food's as a built-in one's, and a local
// search keeps the rows as the sort left them.
void KesViewSortTest::sortingCutsEachNameBeforeItsFirstBracket()
{
    // With weight and energy as the first two numbers, 100 g have 200, 70 and 24 calories. Sorted
    // by falling energy the foods therefore keep the order of the file, and the names are all that
    // changes.
    WritePersonalFoods("\"Gamma [x] food\",100,200,5,20,8\n\"Porridge\",200,140,5,25,3\n"
                       "\"[Tea] green\",250,60,0,15,0\n");
    const OpenDayView day;
    day.view->OnCommand(ID_PERSONAL_FOODS);
    QCOMPARE(OpenDayView::Rows(day.FoodList()), QStringList({"691;Gamma [x] food", "692;Porridge", "693;[Tea] green"}));
    SortWithButton(day, SortDirection::kDescending, kEnergy);
    // The cut is made right at the bracket: "Gamma " keeps the space before it, and a name that
    // begins with a bracket becomes empty.
    QCOMPARE(OpenDayView::Rows(day.FoodList()), QStringList({"691;Gamma ", "692;Porridge", "693;"}));
    day.Search(QStringLiteral("!porridge"), "IDC_LOCAL_SEARCH");
    QCOMPARE(OpenDayView::Rows(day.FoodList()), QStringList({"691;Gamma ", "693;"}));

    day.view->OnCommand(ID_FOOD_GROUPS_MODE);
    day.ChooseGroup(kCheeses);
    SortWithButton(day, SortDirection::kDescending, kEnergy);
    QCOMPARE(day.FoodList()->RowText(0), QStringLiteral("24;Cheese, parmesan, grated"));
}

// Whether lists count as sorted is the program's, so every day window's
// buttons tell the same.
void KesViewSortTest::everyDayWindowShowsWhetherTheListsAreSorted()
{
    // Both windows are open before the sort, so the second has to change its pictures without
    // being opened again or touched.
    const OpenDayView first;
    const OpenDayView second;
    first.ChooseGroup(kCheeses);
    SortWithButton(first, SortDirection::kDescending, kCarbohydrate);
    VerifySortPictures(second, SortDirection::kDescending);
    // Filling the list of one window ends the sorted state for both, although nothing was done in
    // the first.
    second.ChooseGroup(kCheeses);
    VerifySortPictures(first, std::nullopt);
    VerifySortPictures(second, std::nullopt);
}

// The .moc file is included after this because the class with Q_OBJECT is defined in a source
// file, not in a header.
QTEST_MAIN(KesViewSortTest)
#include "kes_view_sort_test.moc"
