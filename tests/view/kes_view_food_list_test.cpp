// SPDX-License-Identifier: GPL-3.0-or-later
// The day view's food list as the user fills it: by food group in either
// order, by a search over every food, by narrowing down what it shows, and
// with the personal foods.
#include "controls/pictures/view_bitmaps.h"
#include "res/menus/commands.h"
#include "res/strings/string_table.h"
#include "tests/view/kes_view_fixture.h"

using namespace figurel::res;

namespace {

// Built-in foods whose names hold "milk" in any case.
const QStringList kMilkRows = {"0;Milk, human",
                               "1;Milk, whole",
                               "2;Yogurt, plain, whole milk",
                               "4;Milk, reduced fat, 2%",
                               "5;Milk, skim",
                               "6;Milk, chocolate",
                               "468;Potatoes, mashed, w/ milk & butter",
                               "560;Soup, cream of mushroom, w/ milk",
                               "619;Chocolate bar, milk",
                               "620;Chocolate bar, milk, w/ almonds",
                               "621;Chocolate bar, milk, w/ crisped rice"};

// Builds the expected rows from the string table alone, without asking the view, so a comparison
// with the list proves something. Food names lie in food number order from kFirstFoodName, so the
// name of food g.first + i is found by adding that number. A group without foods gives an empty
// list.
QStringList GroupRows(int group)
{
    QStringList rows;
    const FoodGroup& g = kFoodGroups[static_cast<std::size_t>(group)];
    for (int i = 0; i < g.count; ++i)
        rows << QString::fromStdString(std::string(
                    FoodRowText(LoadString(figurel::strings::kFirstFoodName + static_cast<unsigned>(g.first + i)))));
    return rows;
}

// Turned into a QImage because two images compare by their pixels; a button's picture goes through
// the same conversion before it is compared.
QImage Picture(int id)
{
    return ViewBitmapPixmap(id).toImage();
}

}  // namespace

// QtTest runs a slot once for each row its _data partner adds, with the base's init() and
// cleanup() around each row. That matters here because the group order lives in DayViewShared(): a
// case that leaves it reversed would otherwise change the rows the next case finds.
class KesViewFoodListTest : public DayViewTestCase {
    Q_OBJECT
private slots:
    void choosingAGroupListsItsFoods_data();
    void choosingAGroupListsItsFoods();
    void reverseOrderListsTheGroupsFromTheLast();
    void pressingTheOrderInForceChangesNothing();
    void everyDayWindowKeepsToTheSharedOrder();
    void modesSwapTheControlsOfTheFoodSide();
    void globalSearch_data();
    void globalSearch();
    void globalSearchWithNothingToSearchForDoesNothing_data();
    void globalSearchWithNothingToSearchForDoesNothing();
    void localSearchNarrowsDownWhatTheListShows();
    void localSearchOnAnEmptyListDoesNothing();
    void personalFoodsListing();
    void personalFoodsWithoutAFile();
};

void KesViewFoodListTest::choosingAGroupListsItsFoods_data()
{
    // The column names are the link to the test: QFETCH looks a value up by the same name and
    // type.
    QTest::addColumn<int>("group");
    QTest::newRow("cheeses") << 3;
    // Positions run from 0 to kFoodGroupCount - 1, which is 50.
    QTest::newRow("the last group") << 50;
    // Group 30 holds no foods.
    QTest::newRow("an empty group") << 30;
}

// In the normal order a position in the drop-down list is the group's own number, so the same
// value serves for choosing the group and for building the expected rows.
void KesViewFoodListTest::choosingAGroupListsItsFoods()
{
    QFETCH(int, group);
    const OpenDayView day;
    day.ChooseGroup(group);
    const QStringList rows = GroupRows(group);
    QCOMPARE(OpenDayView::Rows(day.FoodList()), rows);
    // Filling the list selects its first row, so that I Eat has a food at once; with no rows there
    // is nothing to select and the answer is -1.
    QCOMPARE(day.FoodList()->SelectedRow(), rows.isEmpty() ? -1 : 0);
}

// With the order reversed, position p stands for group 50 - p. The case checks that the names, the
// rows listed and the pictures of both buttons agree on this, then goes back to the normal order.
void KesViewFoodListTest::reverseOrderListsTheGroupsFromTheLast()
{
    const OpenDayView day;
    QTest::mouseClick(day.Button("IDC_REVERSE_ORDER"), Qt::LeftButton);
    QCOMPARE(DayViewShared().groupOrder, GroupOrder::kReverse);
    QCOMPARE(day.GroupCombo()->itemText(0), UiText(figurel::strings::kFirstGroupName + kFoodGroupCount - 1));
    QCOMPARE(day.GroupCombo()->itemText(50), UiText(figurel::strings::kFirstGroupName));
    // The window whose button was pressed goes to the first position of the new order instead of
    // keeping its group: it showed group 0 before and shows group 50 now.
    QCOMPARE(day.GroupCombo()->currentIndex(), 0);
    QCOMPARE(OpenDayView::Rows(day.FoodList()), GroupRows(50));
    QCOMPARE(day.Button("IDC_REVERSE_ORDER")->Picture().toImage(), Picture(kReverseOrderActive));
    QCOMPARE(day.Button("IDC_NORMAL_ORDER")->Picture().toImage(), Picture(kNormalOrderIdle));

    // Position 47 counted from the end is group 50 - 47 = 3. A view that took the position for the
    // group number would list group 47 here.
    day.ChooseGroup(47);
    QCOMPARE(OpenDayView::Rows(day.FoodList()), GroupRows(3));

    // Going back also returns to the first position, so group 3 gives way to group 0.
    QTest::mouseClick(day.Button("IDC_NORMAL_ORDER"), Qt::LeftButton);
    QCOMPARE(day.GroupCombo()->itemText(0), UiText(figurel::strings::kFirstGroupName));
    QCOMPARE(OpenDayView::Rows(day.FoodList()), GroupRows(0));
    QCOMPARE(day.Button("IDC_NORMAL_ORDER")->Picture().toImage(), Picture(kNormalOrderActive));
    QCOMPARE(day.Button("IDC_REVERSE_ORDER")->Picture().toImage(), Picture(kReverseOrderIdle));
}

// A real change of order goes to position 0. Starting from group 3 makes the difference visible: a
// press handled as a change would end on group 0.
void KesViewFoodListTest::pressingTheOrderInForceChangesNothing()
{
    const OpenDayView day;
    day.ChooseGroup(3);
    QTest::mouseClick(day.Button("IDC_NORMAL_ORDER"), Qt::LeftButton);
    QCOMPARE(day.GroupCombo()->currentIndex(), 3);
    QCOMPARE(OpenDayView::Rows(day.FoodList()), GroupRows(3));
}

// The order is one for the whole program; no window may show one order and
// list by the other.
void KesViewFoodListTest::everyDayWindowKeepsToTheSharedOrder()
{
    // Two views with documents of their own, open at once; what they have in common is
    // DayViewShared().
    const OpenDayView first;
    const OpenDayView second;
    // A group other than the first, so that keeping the group can be told from falling back to
    // position 0.
    second.ChooseGroup(3);
    QTest::mouseClick(first.Button("IDC_REVERSE_ORDER"), Qt::LeftButton);

    // The other window turns its list round and keeps its group and foods.
    QCOMPARE(second.GroupCombo()->itemText(0), UiText(figurel::strings::kFirstGroupName + kFoodGroupCount - 1));
    // Compared by name, because the position had to move: group 3 now stands at 50 - 3 = 47.
    QCOMPARE(second.GroupCombo()->currentText(), UiText(figurel::strings::kFirstGroupName + 3));
    QCOMPARE(OpenDayView::Rows(second.FoodList()), GroupRows(3));
    QCOMPARE(second.Button("IDC_REVERSE_ORDER")->Picture().toImage(), Picture(kReverseOrderActive));
    // A later choice must go by the new order too. Position 0 now means group 50, so this fails if
    // the window had only turned its names round.
    second.ChooseGroup(0);
    QCOMPARE(OpenDayView::Rows(second.FoodList()), GroupRows(50));

    // A window opened now shows the order in force.
    const OpenDayView third;
    QCOMPARE(third.GroupCombo()->itemText(0), UiText(figurel::strings::kFirstGroupName + kFoodGroupCount - 1));
    QCOMPARE(OpenDayView::Rows(third.FoodList()), GroupRows(50));
    QCOMPARE(third.Button("IDC_NORMAL_ORDER")->Picture().toImage(), Picture(kNormalOrderIdle));
}

// Goes from the food groups to the search and back, and checks at each step which controls show,
// what the list holds and, on entering the search, where the focus is.
void KesViewFoodListTest::modesSwapTheControlsOfTheFoodSide()
{
    OpenDayView day;
    // QApplication::focusWidget() gives a widget only while one of the program's windows is
    // active, so the focus check below depends on this.
    QVERIFY(day.Activate());
    day.ChooseGroup(3);
    QVERIFY(day.view->OnCommand(ID_SEARCH_MODE));
    for (const char* shown : {"IDC_SEARCH_TEXT", "IDC_GLOBAL_SEARCH", "IDC_LOCAL_SEARCH"})
        QVERIFY2(day.Item<QWidget>(shown)->isVisible(), shown);
    for (const char* hidden : {"IDC_GROUP_COMBO", "IDC_NORMAL_ORDER", "IDC_REVERSE_ORDER"})
        QVERIFY2(!day.Item<QWidget>(hidden)->isVisible(), hidden);
    QCOMPARE(day.SearchText()->text(), QStringLiteral("Enter text to be searched"));
    // The prompt is wholly selected, so the first key typed replaces it.
    QCOMPARE(day.SearchText()->selectedText(), day.SearchText()->text());
    QCOMPARE(QApplication::focusWidget(), day.SearchText());
    // The list keeps its rows until a search runs.
    QCOMPARE(OpenDayView::Rows(day.FoodList()), GroupRows(3));

    // Fills the list with search results first. Without this the rows of group 3 would still be
    // there, and the last check could not tell whether going back lists the chosen group again.
    day.Search(QStringLiteral("milk"));
    QVERIFY(day.view->OnCommand(ID_FOOD_GROUPS_MODE));
    for (const char* shown : {"IDC_GROUP_COMBO", "IDC_NORMAL_ORDER", "IDC_REVERSE_ORDER"})
        QVERIFY2(day.Item<QWidget>(shown)->isVisible(), shown);
    for (const char* hidden : {"IDC_SEARCH_TEXT", "IDC_GLOBAL_SEARCH", "IDC_LOCAL_SEARCH"})
        QVERIFY2(!day.Item<QWidget>(hidden)->isVisible(), hidden);
    QCOMPARE(OpenDayView::Rows(day.FoodList()), GroupRows(3));
}

// Each row gives the text, whether a personal food file is written first, the rows expected and
// the message boxes expected. An empty result goes with exactly one message.
void KesViewFoodListTest::globalSearch_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("personal");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("a word") << "milk" << false << kMilkRows << QStringList();
    QTest::newRow("in capitals") << "MILK" << false << kMilkRows << QStringList();
    // Of the two personal foods only the milkshake matches. Its number is 692 because the personal
    // foods are numbered on from the 691 built-in ones, 0 to 690.
    QTest::newRow("personal foods follow the built-in ones")
        << "milk" << true << (QStringList(kMilkRows) << "692;Milkshake, MALTED") << QStringList();
    // The serving and the food number never take part.
    QTest::newRow("a serving") << "1 cup" << false << QStringList() << QStringList({"No entry found!"});
    // The match comes from "60%" in the name. The number 560 holds a 0 as well, yet the soup of
    // that number is not expected, which shows that numbers are left out.
    QTest::newRow("a digit") << "0" << false << QStringList({"570;Vegetable oil spread, 60% fat, tub"})
                             << QStringList();
    // With personal foods present both parts are searched, and still a single message comes.
    QTest::newRow("a word nowhere") << "xylophone" << true << QStringList() << QStringList({"No entry found!"});
}

// Search() switches to the search mode, sets the text and clicks the global search button, so the
// whole path from the click to the list and the message box is run.
void KesViewFoodListTest::globalSearch()
{
    QFETCH(QString, text);
    QFETCH(bool, personal);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, messages);
    // The file must be written and opened before the search, as init() has opened the personal
    // foods without one.
    if (personal)
        WritePersonalFoods(kTwoPersonalFoods);
    OpenDayView day;
    QVERIFY(day.Activate());
    // Closes the message box by accepting it. It has to exist before the search: the box holds up
    // the click that opened it, and only the catcher's timer gets the test going again.
    const ModalCatcher catcher([](QWidget& modal) { static_cast<QDialog&>(modal).accept(); });
    day.Search(text);
    QCOMPARE(OpenDayView::Rows(day.FoodList()), rows);
    QCOMPARE(day.FoodList()->SelectedRow(), rows.isEmpty() ? -1 : 0);
    QCOMPARE(catcher.Messages(), messages);
    // The message box took the focus away; it comes back to the search text.
    QCOMPARE(day.Window().focusWidget(), day.SearchText());
    // The text is left selected, ready to be typed over by the next search.
    QCOMPARE(day.SearchText()->selectedText(), text);
}

void KesViewFoodListTest::globalSearchWithNothingToSearchForDoesNothing_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("a lone !") << "!";
}

// An empty text matches nothing in particular, and "!" turns round a search that has no text.
// Neither may touch the list, so the rows of group 3 serve as the mark of an untouched one.
void KesViewFoodListTest::globalSearchWithNothingToSearchForDoesNothing()
{
    QFETCH(QString, text);
    const OpenDayView day;
    day.ChooseGroup(3);
    // No message is expected. Should one come, the catcher closes it with Esc and the check below
    // fails, instead of the test hanging on an open box.
    const ModalCatcher catcher;
    day.Search(text);
    QCOMPARE(OpenDayView::Rows(day.FoodList()), GroupRows(3));
    QVERIFY(catcher.Messages().isEmpty());
}

// Runs a chain of searches in which each local one works on the rows the previous one left. A
// leading '!' keeps the rows that do not hold the text.
void KesViewFoodListTest::localSearchNarrowsDownWhatTheListShows()
{
    WritePersonalFoods(kTwoPersonalFoods);
    const OpenDayView day;
    // Every food without "milk" in its name, personal ones last.
    day.Search(QStringLiteral("!milk"));
    // 691 built-in foods less the 11 with milk, plus the cookie, make 681. The milkshake drops out
    // because its name holds "milk".
    QCOMPARE(day.FoodList()->count(), 691 - int(kMilkRows.size()) + 1);
    QCOMPARE(day.FoodList()->RowText(day.FoodList()->count() - 1), QStringLiteral("691;Oatmeal cookie, home-made"));

    // What remains keeps its order, whatever filled the list.
    day.Search(QStringLiteral("COOKIE"), "IDC_LOCAL_SEARCH");
    const QStringList cookies = OpenDayView::Rows(day.FoodList());
    // At least one built-in cookie must be there beside the personal one, or the order check below
    // would have nothing to compare.
    QVERIFY(cookies.size() > 1);
    QCOMPARE(cookies.last(), QStringLiteral("691;Oatmeal cookie, home-made"));
    QStringList numbers;
    for (const QString& row : cookies) {
        QVERIFY2(row.contains(QStringLiteral("cookie"), Qt::CaseInsensitive), qPrintable(row));
        // The part before the first semicolon is the food number.
        numbers << row.section(u';', 0, 0);
    }
    QStringList sorted = numbers;
    // Compared as numbers, since as text "70" would come after "691". The rows were in ascending
    // order before, so equality with the sorted copy shows that narrowing down moved none of them.
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    QCOMPARE(numbers, sorted);
    QCOMPARE(day.FoodList()->SelectedRow(), 0);

    day.Search(QStringLiteral("!oatmeal"), "IDC_LOCAL_SEARCH");
    QStringList withoutOatmeal;
    for (const QString& row : cookies)
        if (!row.contains(QStringLiteral("oatmeal"), Qt::CaseInsensitive))
            withoutOatmeal << row;
    // Two cookies hold "oatmeal": the personal one and one built-in food. This guards the expected
    // list itself, which would prove little if nothing had been taken out.
    QCOMPARE(withoutOatmeal.size(), cookies.size() - 2);
    QCOMPARE(OpenDayView::Rows(day.FoodList()), withoutOatmeal);

    // A lone '!' narrows nothing; a text that no row holds empties the list
    // without a word.
    const ModalCatcher catcher;
    day.Search(QStringLiteral("!"), "IDC_LOCAL_SEARCH");
    QCOMPARE(OpenDayView::Rows(day.FoodList()), withoutOatmeal);
    day.Search(QStringLiteral("xylophone"), "IDC_LOCAL_SEARCH");
    QCOMPARE(day.FoodList()->count(), 0);
    QVERIFY(catcher.Messages().isEmpty());
}

// A local search needs rows to narrow down. Group 30 has none, so the command must stop before it
// does anything.
void KesViewFoodListTest::localSearchOnAnEmptyListDoesNothing()
{
    OpenDayView day;
    QVERIFY(day.Activate());
    day.ChooseGroup(30);
    day.Search(QStringLiteral("!milk"), "IDC_LOCAL_SEARCH");
    QCOMPARE(day.FoodList()->count(), 0);
    // Not even the search text is taken up.
    QCOMPARE(day.SearchText()->selectedText(), QString());
}

// The command fills the list with the personal foods alone, numbered from 691 in the order of the
// file.
void KesViewFoodListTest::personalFoodsListing()
{
    WritePersonalFoods(kTwoPersonalFoods);
    const OpenDayView day;
    // Entered first so that the last check has something to show: a command that went back to the
    // food groups would hide the search text.
    day.view->OnCommand(ID_SEARCH_MODE);
    QVERIFY(day.view->OnCommand(ID_PERSONAL_FOODS));
    QCOMPARE(OpenDayView::Rows(day.FoodList()),
             QStringList({"691;Oatmeal cookie, home-made", "692;Milkshake, MALTED"}));
    QCOMPARE(day.FoodList()->SelectedRow(), 0);
    // Which controls show stays as it was.
    QVERIFY(day.SearchText()->isVisible());
}

// No personal food file is written here, so the command has only its message to show and leaves
// the list as it was.
void KesViewFoodListTest::personalFoodsWithoutAFile()
{
    const OpenDayView day;
    day.ChooseGroup(3);
    const ModalCatcher catcher([](QWidget& modal) { static_cast<QDialog&>(modal).accept(); });
    // The command counts as handled even though it lists nothing.
    QVERIFY(day.view->OnCommand(ID_PERSONAL_FOODS));
    QCOMPARE(catcher.Messages(), QStringList({"You don't have a personal food database!"}));
    QCOMPARE(OpenDayView::Rows(day.FoodList()), GroupRows(3));

    // Searches skip the personal part without a word.
    day.Search(QStringLiteral("milk"));
    QCOMPARE(OpenDayView::Rows(day.FoodList()), kMilkRows);
    // The one message is still that of the command above; the search added none.
    QCOMPARE(catcher.Messages().size(), 1);
}

// QTEST_MAIN supplies main() with a QApplication, which the widgets need. The moc file is included
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(KesViewFoodListTest)
#include "kes_view_food_list_test.moc"
