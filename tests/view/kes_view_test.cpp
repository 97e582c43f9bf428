// SPDX-License-Identifier: GPL-3.0-or-later
// The day view as it opens: its controls and where they go, what it totals,
// what a first run must answer, the background colour, the focus and the
// keyboard, and which commands it takes.
#include <QColorDialog>

#include "controls/spin_button.h"

#include "controls/pictures/view_bitmaps.h"
#include "data/format.h"
#include "data/profile_file.h"
#include "res/dialogs/ids/caloric_analysis.h"
#include "res/dialogs/ids/caloric_expenditure.h"
#include "res/dialogs/ids/caloric_need.h"
#include "res/dialogs/ids/desirable_weight.h"
#include "res/dialogs/ids/fat_warning.h"
#include "res/dialogs/ids/intake_preference.h"
#include "res/dialogs/ids/nutrient_graph.h"
#include "res/dialogs/ids/weight_plan.h"
#include "res/menus/commands.h"
#include "tests/view/kes_view_fixture.h"

using namespace figurel::res;
using namespace figurel::ids;

namespace {

// Renders the widget into a picture and reads one point of it, in the widget's coordinates.
// Because grab paints the widget for this, the colour is the one a paint would use now, not what
// was last on the screen.
QColor PixelAt(QWidget& widget, QPoint point)
{
    return widget.grab().toImage().pixelColor(point);
}

// Presses OK in each dialog, after Esc the first time when escFirst is set.
std::function<void(QWidget&)> AnswerDialogs(bool escFirst)
{
    // Shared, because std::function copies the lambda: all copies must add to the same list, or a
    // dialog could count as new twice.
    auto seen = std::make_shared<QList<unsigned>>();
    return [seen, escFirst](QWidget& modal) {
        // Modal windows of other kinds are left alone. The answers below are meant for the
        // program's own dialogs, which are known by their template ids.
        auto* dialog = qobject_cast<CDialog*>(&modal);
        if (!dialog)
            return;
        // Has to be found out before the id is added below. With escFirst a dialog is rejected
        // when its id is new and accepted when it comes again, so a question that is asked anew
        // gives its id twice.
        const bool first = !seen->contains(dialog->TemplateId());
        seen->append(dialog->TemplateId());
        // As the user's Esc and OK do, through the dialog's own handlers.
        QDialog& asked = *dialog;
        if (escFirst && first)
            asked.reject();
        else
            asked.accept();
    };
}

// Gives a braced list the same type as ModalCatcher::Dialogs returns, so that it can stand in a
// QCOMPARE or a table row without spelling out the type.
QList<unsigned> Templates(std::initializer_list<unsigned> ids)
{
    return QList<unsigned>(ids);
}

}  // namespace

class KesViewTest : public DayViewTestCase {
    Q_OBJECT
private slots:
    void opensInFoodGroupsModeWithTheFirstGroup();
    void totalsTheDayItOpens();
    void layoutOfA16PixelLineAnd8PixelCharacters();
    void placesEveryControlWhereTheLayoutSays();
    void laterViewsKeepTheFirstViewsLayout();
    void backgroundIsYellowUntilTheUserChoosesAColour();
    void backgroundIsReadWhenTheViewOpens();
    void focusGoesToIEatAndMakesTheDayCurrent();
    void tabGoesRoundTheControls();
    void spacePressesThePictureButtonTabReaches_data();
    void spacePressesThePictureButtonTabReaches();
    void onlyButtonsPassTheArrowsOn_data();
    void onlyButtonsPassTheArrowsOn();
    void commandStates_data();
    void commandStates();
    void commandsOpenTheirDialogs_data();
    void commandsOpenTheirDialogs();
    void fatWarningButtonsOpenTheFatWarningDialog();
    void firstRunAsksUntilEachAnswerIsStored_data();
    void firstRunAsksUntilEachAnswerIsStored();
    void firstRunStopsAskingWhenTheSettingsCannotBeStored();
    void closingTheViewEmptiesTheDay();
};

void KesViewTest::opensInFoodGroupsModeWithTheFirstGroup()
{
    const OpenDayView day;

    // The meal names are consecutive strings of the resources, so meal i must be the combo's entry
    // i. The groups below work in the same way.
    QStringList meals;
    for (int meal = 0; meal < kMealCount; ++meal)
        meals << UiText(figurel::strings::kFirstMealName + static_cast<unsigned>(meal));
    QStringList groups;
    for (int group = 0; group < kFoodGroupCount; ++group)
        groups << UiText(figurel::strings::kFirstGroupName + static_cast<unsigned>(group));
    QStringList mealItems, groupItems;
    for (int i = 0; i < day.MealCombo()->count(); ++i)
        mealItems << day.MealCombo()->itemText(i);
    for (int i = 0; i < day.GroupCombo()->count(); ++i)
        groupItems << day.GroupCombo()->itemText(i);
    QCOMPARE(mealItems, meals);
    QCOMPARE(groupItems, groups);
    QCOMPARE(day.MealCombo()->currentIndex(), 0);
    QCOMPARE(day.GroupCombo()->currentIndex(), 0);

    // A row reads as the food's number, a semicolon and its name. These seven are the foods of the
    // first group.
    QCOMPARE(OpenDayView::Rows(day.FoodList()),
             QStringList({"0;Milk, human", "1;Milk, whole", "2;Yogurt, plain, whole milk", "3;Yogurt, fruit, low fat",
                          "4;Milk, reduced fat, 2%", "5;Milk, skim", "6;Milk, chocolate"}));
    QCOMPARE(day.FoodList()->SelectedRow(), 0);
    QCOMPARE(day.MealList()->count(), 0);
    QVERIFY(day.Amount()->text().isEmpty());

    QCOMPARE(day.IEat()->text(), QStringLiteral("I &Eat"));
    QCOMPARE(day.Delete()->text(), QStringLiteral("&Delete"));
    QCOMPARE(day.AmountOk()->text(), QStringLiteral("Amt. O&K"));
    QCOMPARE(day.Button("IDC_NORMAL_ORDER")->text(), QStringLiteral("&Normal"));
    QCOMPARE(day.Button("IDC_REVERSE_ORDER")->text(), QStringLiteral("&Reverse"));
    QCOMPARE(day.Button("IDC_GLOBAL_SEARCH")->text(), QStringLiteral("&Global"));
    QCOMPARE(day.Button("IDC_LOCAL_SEARCH")->text(), QStringLiteral("&Local"));

    // What belongs to food groups mode, and needs no chosen food, is shown at once.
    for (const char* shown : {"IDC_MEAL_COMBO", "IDC_GROUP_COMBO", "IDC_MEAL_LIST", "IDC_FOOD_LIST", "IDC_I_EAT",
                              "IDC_DELETE", "IDC_AMOUNT_OK", "IDC_AMOUNT", "IDC_SORT_ASCENDING",
                              "IDC_SORT_DESCENDING", "IDC_NORMAL_ORDER", "IDC_REVERSE_ORDER"})
        QVERIFY2(day.Item<QWidget>(shown)->isVisible(), shown);
    // The search controls wait for search mode, and the fat warnings and the food graph wait until
    // a food of the meal is chosen.
    for (const char* hidden : {"IDC_SEARCH_TEXT", "IDC_FAT_WARNING", "IDC_FAT_WARNING_ALERT", "IDC_FOOD_GRAPH",
                               "IDC_GLOBAL_SEARCH", "IDC_LOCAL_SEARCH"})
        QVERIFY2(!day.Item<QWidget>(hidden)->isVisible(), hidden);

    // The normal order is in force: its button shows the active picture.
    QCOMPARE(day.Button("IDC_NORMAL_ORDER")->Picture().toImage(), ViewBitmapPixmap(kNormalOrderActive).toImage());
    QCOMPARE(day.Button("IDC_REVERSE_ORDER")->Picture().toImage(), ViewBitmapPixmap(kReverseOrderIdle).toImage());

    // With nothing eaten the totals are those of a default CNutrients, while the reference intake
    // and the limits are already filled in.
    const CPanelState& panel = day.view->PanelState();
    QVERIFY(!panel.hasSelection);
    QCOMPARE(panel.day, CNutrients());
    QCOMPARE(panel.reference, kAnsweredReference);
    QCOMPARE(panel.lower[kEnergy], 1800);
    QCOMPARE(panel.upper[kFat], 60);
    // -1 stands for no item selected.
    QCOMPARE(day.SelectedItemEnergy(), -1);
    QVERIFY(!day.document.IsModified());
}

void KesViewTest::totalsTheDayItOpens()
{
    // With false the view is not filled yet, so the foods can be put into the document first.
    // OnInitialUpdate below then has to total a day that is not empty.
    OpenDayView day(QSize(1280, 1000), false);
    day.document.Day().Add(0, CFood(95, 240));
    day.document.Day().Add(0, CFood(24, 10));
    day.document.Day().Add(2, CFood(0, 0));
    day.view->OnInitialUpdate();

    // The sums are built food by food, independently of the view. Foods 95 and 24 are in meal 0,
    // the one the view opens with, and food 0 is in meal 2, so it counts for the day and not for
    // the meal.
    CNutrients breakfast = CFood::GetValues(95, 240);
    breakfast += CFood::GetValues(24, 10);
    CNutrients wholeDay = breakfast;
    wholeDay += CFood::GetValues(0, 0);

    const CPanelState& panel = day.view->PanelState();
    QCOMPARE(panel.meal, breakfast);
    QCOMPARE(panel.day, wholeDay);
    QVERIFY(!panel.hasSelection);
    QCOMPARE(OpenDayView::Rows(day.MealList()),
             QStringList({"95;Chili, no beans, canned [1 cup]", "24;Cheese, parmesan, grated [1 tbsp]"}));
    QCOMPARE(day.MealList()->SelectedRow(), -1);
    // Reading and totalling a stored day must not mark it as changed.
    QVERIFY(!day.document.IsModified());
}

void KesViewTest::layoutOfA16PixelLineAnd8PixelCharacters()
{
    // Compute takes plain numbers, so this needs no window and does not depend on the fonts of the
    // machine.
    CViewLayoutInput input;
    input.client = {0, 0, 1280, 1000};
    input.charWidth = 8;
    input.lineHeight = 16;
    const CViewLayout layout = CViewLayout::Compute(input);
    QCOMPARE(layout.M, 8);
    QCOMPARE(layout.BH, 24);
    QCOMPARE(layout.BW, 72);
    QCOMPARE(layout.amountOk, (CEdges{layout.X5, layout.Y2 - 32, layout.X5 + 72, layout.Y2}));
    // Worked out, the right edge is 640 - 16 - 72 = 552 and the bottom is 1000 - 16 - 4 - 112 =
    // 868, where 640 is half the width and 112 is seven lines of 16.
    QCOMPARE(layout.mealList, (CEdges{8, 40, 640 - 16 - 72, 1000 - 16 - 4 - 112}));
}

void KesViewTest::placesEveryControlWhereTheLayoutSays()
{
    const OpenDayView day;
    // Opening a view must have stored the layout, which is checked before the next line
    // dereferences it.
    QVERIFY(DayViewShared().layout);
    const CViewLayout& layout = *DayViewShared().layout;
    // The layout comes from this view's size and its font.
    const QFontMetrics metrics(day.view->font());
    QCOMPARE(layout.LH, metrics.height() + metrics.leading());
    // The 1000 is the height of the view as the fixture opens it, so another default size there
    // needs another number here.
    QCOMPARE(layout.P, 1000 - 7 * layout.LH - layout.M);

    const struct {
        const char* name;
        CEdges edges;
    } boxes[] = {
        {"IDC_MEAL_LIST", layout.mealList},   {"IDC_FOOD_LIST", layout.foodList}, {"IDC_I_EAT", layout.iEat},
        {"IDC_DELETE", layout.deleteButton}, {"IDC_AMOUNT_OK", layout.amountOk}, {"IDC_AMOUNT", layout.amount},
        {"IDC_SEARCH_TEXT", layout.searchText},
    };
    for (const auto& box : boxes)
        QCOMPARE(day.Item<QWidget>(box.name)->geometry(), box.edges.ToRect());
    // A drop-down list's rectangle reaches down over its dropped list.
    for (const auto& [combo, edges] : {std::pair{day.MealCombo(), layout.mealCombo},
                                       std::pair{day.GroupCombo(), layout.groupCombo}}) {
        QCOMPARE(combo->pos(), QPoint(edges.left, edges.top));
        QCOMPARE(combo->width(), edges.right - edges.left);
    }

    // The layout gives a picture button's corner alone. Its size is fixed, 30 by 30 or 29 by 23,
    // and does not follow the font. The two fat warnings share one corner because they take turns.
    const struct {
        const char* name;
        QPoint corner;
        QSize size;
    } pictures[] = {
        {"IDC_FAT_WARNING", layout.fatWarning, {30, 30}},
        {"IDC_FAT_WARNING_ALERT", layout.fatWarning, {30, 30}},
        {"IDC_FOOD_GRAPH", layout.foodGraph, {30, 30}},
        {"IDC_SORT_ASCENDING", layout.sortAscending, {30, 30}},
        {"IDC_SORT_DESCENDING", layout.sortDescending, {30, 30}},
        {"IDC_NORMAL_ORDER", layout.normalOrder, {29, 23}},
        {"IDC_REVERSE_ORDER", layout.reverseOrder, {29, 23}},
        {"IDC_GLOBAL_SEARCH", layout.globalSearch, {29, 23}},
        {"IDC_LOCAL_SEARCH", layout.localSearch, {29, 23}},
    };
    for (const auto& picture : pictures)
        QCOMPARE(day.Button(picture.name)->geometry(), QRect(picture.corner, picture.size));
}

void KesViewTest::laterViewsKeepTheFirstViewsLayout()
{
    const OpenDayView first;
    // Much smaller than the first, so a layout computed from this view's own size would put the
    // controls elsewhere.
    const OpenDayView second(QSize(700, 500));
    for (const char* name : {"IDC_MEAL_LIST", "IDC_FOOD_LIST", "IDC_I_EAT", "IDC_AMOUNT", "IDC_SORT_DESCENDING"})
        QCOMPARE(second.Item<QWidget>(name)->geometry(), first.Item<QWidget>(name)->geometry());
}

void KesViewTest::backgroundIsYellowUntilTheUserChoosesAColour()
{
    const OpenDayView day;
    // Opened before the colour is chosen, to show that a view that is already open takes the new
    // colour too.
    const OpenDayView other;
    QCOMPARE(PixelAt(*day.view, day.Background()), QColor(255, 255, 0));

    QColor initial;
    QList<QColor> custom;
    // The handler writes to initial and custom by reference, so both must be declared before the
    // catcher and outlive the command. A failed check inside returns from the handler alone.
    const ModalCatcher catcher([&](QWidget& modal) {
        auto* dialog = qobject_cast<QColorDialog*>(&modal);
        QVERIFY(dialog);
        // Read before the new colour is set. The dialog starts from black, not from the yellow on
        // the screen.
        initial = dialog->currentColor();
        for (int i = 0; i < QColorDialog::customCount(); ++i)
            custom << QColorDialog::customColor(i);
        dialog->setCurrentColor(QColor(10, 20, 30));
        dialog->accept();
    });
    QVERIFY(day.view->OnCommand(ID_SCREEN_COLOR));

    QCOMPARE(initial, QColor(Qt::black));
    QCOMPARE(custom, QList<QColor>(16, QColor(Qt::white)));
    const CProfileFile settings(Folder().SettingsPath().toStdString());
    // The colour is stored in two halves. The low word holds green times 256 plus red, here 20 *
    // 256 + 10 = 5130, and the high word holds blue, here 30.
    QCOMPARE(settings.GetProfileInt("Color", "View LW", 0), 20 * 256 + 10);
    QCOMPARE(settings.GetProfileInt("Color", "View HW", 0), 30);
    QCOMPARE(PixelAt(*day.view, day.Background()), QColor(10, 20, 30));
    QCOMPARE(PixelAt(*other.view, other.Background()), QColor(10, 20, 30));
}

// A paint takes the colour from memory: a colour written into the file
// behind the program's back shows only in a view opened after it.
void KesViewTest::backgroundIsReadWhenTheViewOpens()
{
    // The file has to be there before the view opens, since that is when the colour is read.
    Folder().StoreSettings(kAnsweredSettings + "[Color]\nView LW=" + QByteArray::number(20 * 256 + 10) + "\nView HW=30\n");
    const OpenDayView day;
    QCOMPARE(PixelAt(*day.view, day.Background()), QColor(10, 20, 30));

    // The second colour is 40, 50, 60, stored as 50 * 256 + 40 = 12840 and 60. It differs in every
    // part from the first, so the two cannot be mixed up.
    Folder().StoreSettings(kAnsweredSettings + "[Color]\nView LW=" + QByteArray::number(50 * 256 + 40) + "\nView HW=60\n");
    day.view->repaint();
    QCOMPARE(PixelAt(*day.view, day.Background()), QColor(10, 20, 30));
    const OpenDayView later;
    QCOMPARE(PixelAt(*later.view, later.Background()), QColor(40, 50, 60));
}

void KesViewTest::focusGoesToIEatAndMakesTheDayCurrent()
{
    OpenDayView first;
    // Held by a pointer so that it can be destroyed in the middle of the test while the first day
    // stays open.
    auto second = std::make_unique<OpenDayView>();
    QVERIFY(first.Activate());
    // The focus is put on the amount first, so that finding it on I Eat afterwards proves that the
    // view passed it on.
    first.Amount()->setFocus();
    first.view->setFocus();
    QCOMPARE(QApplication::focusWidget(), first.IEat());
    QCOMPARE(CKesView::CurrentView(), first.view);

    // A click straight into another day's list makes that day current.
    QVERIFY(second->Activate());
    OpenDayView::ClickRow(second->FoodList(), 1);
    QCOMPARE(QApplication::focusWidget(), second->FoodList());
    QCOMPARE(CKesView::CurrentView(), second->view);

    // When the current day goes, no day is current: the first is not put in its place, although it
    // is still open.
    second.reset();
    QVERIFY(!CKesView::CurrentView());
}

// Tab goes round every control shown as the layout places them, column by
// column from the left: the picture buttons too, and the analysis panel last.
// Those of a chosen food and of search mode take their turns when they show.
void KesViewTest::tabGoesRoundTheControls()
{
    // Each entry is a meal, a food number and an amount, here 150 g of food 0 in the first meal.
    const auto day = DayOf({{0, 0, 150}});
    QVERIFY(day->Activate());
    // Sends each Tab to whatever has the focus, as the keyboard would, so one wrong stop shows at
    // once. A failure leaves the lambda, not the test.
    const auto visit = [](QWidget* from, const QList<QWidget*>& order) {
        from->setFocus();
        for (QWidget* next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    };
    // The list ends with I Eat, where the round began, so thirteen presses prove that the circle
    // closes and that no further control takes a turn.
    const QList<QWidget*> groupsMode = {
        day->Button("IDC_SORT_ASCENDING"), day->Button("IDC_SORT_DESCENDING"), day->Panel(), day->MealCombo(), day->MealList(),
        day->Delete(), day->Amount(), day->AmountOk(), day->GroupCombo(), day->FoodList(),
        day->Button("IDC_NORMAL_ORDER"), day->Button("IDC_REVERSE_ORDER"), day->IEat()};
    visit(day->IEat(), groupsMode);
    // One step back from I Eat must reach the stop before it, which shows that the order holds in
    // the other direction as well.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), day->Button("IDC_REVERSE_ORDER"));

    // Choosing the food brings in the fat warning and the food graph. Search mode then puts the
    // search text and the two search buttons in place of the group list and the order buttons.
    OpenDayView::ClickRow(day->MealList(), 0);
    day->view->OnCommand(ID_SEARCH_MODE);
    // Which of the two warnings shows depends on the food's fat and the level in force. Either may
    // stand here, as they share one place in the order.
    CBitmapButton* fatWarning = day->Button("IDC_FAT_WARNING")->isVisible() ? day->Button("IDC_FAT_WARNING")
                                                                             : day->Button("IDC_FAT_WARNING_ALERT");
    // Begins at Delete because the stops before it are the same as in the first round.
    visit(day->Delete(), {fatWarning, day->Button("IDC_FOOD_GRAPH"), day->Amount(), day->AmountOk(),
                          day->SearchText(), day->FoodList(), day->Button("IDC_GLOBAL_SEARCH"),
                          day->Button("IDC_LOCAL_SEARCH"), day->IEat()});
}

void KesViewTest::spacePressesThePictureButtonTabReaches_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("popup");    // the first item of the popup it opens
    QTest::addColumn<unsigned>("dialog");  // or the dialog it opens
    // A dialog of 0 means that none is expected.
    QTest::newRow("sort ascending") << "IDC_SORT_ASCENDING" << "Sort ASCENDING:" << 0u;
    QTest::newRow("sort descending") << "IDC_SORT_DESCENDING" << "Sort DESCENDING:" << 0u;
    QTest::newRow("food graph") << "IDC_FOOD_GRAPH" << QString() << caloric_analysis::IDD;
    QTest::newRow("fat warning") << "IDC_FAT_WARNING" << QString() << fat_warning::IDD;
    // Opens neither a popup nor a dialog, so the clicked signal is what proves that Space worked.
    QTest::newRow("reverse order") << "IDC_REVERSE_ORDER" << QString() << 0u;
}

void KesViewTest::spacePressesThePictureButtonTabReaches()
{
    QFETCH(QString, button);
    QFETCH(QString, popup);
    QFETCH(unsigned, dialog);
    // Skim milk has no fat: the fat warning shows its normal picture.
    const auto day = DayOf({{0, 5, 245}});
    QVERIFY(day->Activate());
    // Without a chosen food the fat warning and food graph buttons are hidden, and Tab could not
    // reach them.
    OpenDayView::ClickRow(day->MealList(), 0);
    CBitmapButton* target = day->Button(qPrintable(button));
    QVERIFY(target->isVisible());
    day->IEat()->setFocus();
    // The limit ends the search when the button cannot be reached. With a food chosen there are
    // fifteen stops, the thirteen of groups mode and two more, so twenty presses go all the way
    // round.
    for (int tab = 0; tab < 20 && QApplication::focusWidget() != target; ++tab)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), target);

    QSignalSpy clicked(target, &QAbstractButton::clicked);
    // Both catchers must be in place before the key is pressed, since a popup or dialog may run
    // its own loop and return only after it has closed.
    const PopupCatcher popups;
    const ModalCatcher dialogs;
    QTest::keyClick(target, Qt::Key_Space);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(popups.Opened(), !popup.isEmpty());
    if (popups.Opened())
        QCOMPARE(popups.Texts().first(), popup);
    // Compares the whole list of dialogs, so one that opens unexpectedly fails the rows that
    // expect none.
    QCOMPARE(dialogs.Dialogs(), dialog ? Templates({dialog}) : Templates({}));
}

void KesViewTest::onlyButtonsPassTheArrowsOn_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    // A list's chosen row, a drop-down list's entry or a field's cursor
    // after the key; -1 where the focus moves on.
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("focus");  // where the focus is after the key
    const QString meals = QStringLiteral("IDC_MEAL_LIST");
    const QString foods = QStringLiteral("IDC_FOOD_LIST");
    // The tests start on row 0 with the cursor of the amount at 0. Up and Left therefore have
    // nowhere to go, and the value and the focus both stay, while Down and Right move on to 1.
    QTest::newRow("Up on the meal's first food") << meals << int(Qt::Key_Up) << 0 << meals;
    QTest::newRow("Down in the meal's foods") << meals << int(Qt::Key_Down) << 1 << meals;
    QTest::newRow("Right in the meal's foods") << meals << int(Qt::Key_Right) << 1 << meals;
    QTest::newRow("Left on the meal's first food") << meals << int(Qt::Key_Left) << 0 << meals;
    QTest::newRow("Up on the first food of the list") << foods << int(Qt::Key_Up) << 0 << foods;
    QTest::newRow("Right in the food list") << foods << int(Qt::Key_Right) << 1 << foods;
    QTest::newRow("Down in the food list") << foods << int(Qt::Key_Down) << 1 << foods;
    for (const char* combo : {"IDC_MEAL_COMBO", "IDC_GROUP_COMBO"}) {
        QTest::addRow("Right in %s", combo) << combo << int(Qt::Key_Right) << 1 << combo;
        QTest::addRow("Down in %s", combo) << combo << int(Qt::Key_Down) << 1 << combo;
        QTest::addRow("Left on the first entry of %s", combo) << combo << int(Qt::Key_Left) << 0 << combo;
        QTest::addRow("Up on the first entry of %s", combo) << combo << int(Qt::Key_Up) << 0 << combo;
    }
    const QString amount = QStringLiteral("IDC_AMOUNT");
    QTest::newRow("Right in the amount") << amount << int(Qt::Key_Right) << 1 << amount;
    QTest::newRow("Left at the amount's start") << amount << int(Qt::Key_Left) << 0 << amount;
    // A field of one line has no use for Up and Down. It must still keep them, so neither the
    // cursor nor the focus moves.
    QTest::newRow("Up in the amount") << amount << int(Qt::Key_Up) << 0 << amount;
    QTest::newRow("Down in the amount") << amount << int(Qt::Key_Down) << 0 << amount;
    // On a button the arrow moves the focus. Down and Right take the same step as Tab, Up and Left
    // the step back.
    QTest::newRow("Down from I Eat") << "IDC_I_EAT" << int(Qt::Key_Down) << -1 << "IDC_SORT_ASCENDING";
    QTest::newRow("Right from I Eat") << "IDC_I_EAT" << int(Qt::Key_Right) << -1 << "IDC_SORT_ASCENDING";
    QTest::newRow("Up from Delete") << "IDC_DELETE" << int(Qt::Key_Up) << -1 << "IDC_MEAL_LIST";
    QTest::newRow("Left from Amt. OK") << "IDC_AMOUNT_OK" << int(Qt::Key_Left) << -1 << "IDC_AMOUNT";
}

// As in a dialog, lists, drop-down lists and edit fields keep their arrows,
// also those they have no use for; a list or drop-down list takes Left and
// Right as Up and Down. Only buttons pass the arrows on.
void KesViewTest::onlyButtonsPassTheArrowsOn()
{
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(int, value);
    QFETCH(QString, focus);
    // Three foods in the first meal, so that Down and Right have a row to go to. The other meals
    // are empty, which shows when the meal drop-down list moves.
    const auto day = DayOf({{0, 0, 150}, {0, 24, 10}, {0, 95, 240}});
    QVERIFY(day->Activate());
    OpenDayView::ClickRow(day->MealList(), 0);
    QCOMPARE(day->Amount()->text(), QStringLiteral("150g"));
    // The cursor's place after the text is filled in is not what the table counts from, so it is
    // set to the start.
    day->Amount()->setCursorPosition(0);
    QWidget* start = day->Item<QWidget>(qPrintable(control));
    start->setFocus();
    QTest::keyClick(start, Qt::Key(key));

    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    // The rows for buttons are done here, as the key changed nothing but the focus.
    if (value < 0)
        return;
    if (auto* list = qobject_cast<CRowListBox*>(start))
        QCOMPARE(list->SelectedRow(), value);
    else if (auto* combo = qobject_cast<QComboBox*>(start))
        QCOMPARE(combo->currentIndex(), value);
    else
        QCOMPARE(qobject_cast<QLineEdit*>(start)->cursorPosition(), value);
    // The view followed the key: the meal, the group, the food chosen.
    QCOMPARE(day->MealList()->count(), int(day->document.Meal(day->MealCombo()->currentIndex()).GetSize()));
    VerifyTotalsMatchTheDay(*day, day->MealCombo()->currentIndex());
    // After Down in the group drop-down list the first row must be the first food of group 1. In
    // the rows that leave the group alone it is still that of group 0.
    const FoodGroup& group = kFoodGroups[static_cast<std::size_t>(day->GroupCombo()->currentIndex())];
    QCOMPARE(day->FoodList()->Row(0).number, std::uint16_t(group.first));
    // The amount field follows the chosen row: moving from row 0 to row 1 turns "150g" into "10g".
    if (control == QLatin1String("IDC_MEAL_LIST"))
        QCOMPARE(day->Amount()->text(),
                 QStringLiteral("%1g").arg(day->document.Meal(0)[static_cast<std::size_t>(value)].GetAmount()));
}

void KesViewTest::commandStates_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("handled");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("checked");
    // Each of these is the view's own command and is available with an empty day.
    for (const int command : {ID_SEARCH_MODE, ID_FOOD_GROUPS_MODE, ID_PERSONAL_FOODS, ID_FAT_WARNING_LEVEL,
                              ID_SCREEN_COLOR, ID_INTAKE_PREFERENCE, ID_DESIRABLE_WEIGHT, ID_CALORIC_NEED,
                              ID_WEIGHT_CONTROL_PLAN, ID_FILE_PRINT, ID_PRINTER_FONT, ID_CALORIC_ANALYSIS,
                              ID_NUTRIENT_ANALYSIS})
        QTest::addRow("%d", command) << command << true << true << false;
    QTest::newRow("grams quick input is checked") << int(ID_GRAMS_QUICK_INPUT) << true << true << true;
    QTest::newRow("ounces quick input is not") << int(ID_OUNCES_QUICK_INPUT) << true << true << false;
    // The main frame's and the application's: the about box is the same from a day.
    for (const int command : {ID_BODY_MASS_INDEX, ID_CALORIC_EXPENDITURE, ID_FILE_SAVE, ID_WINDOW_TILE, ID_APP_ABOUT})
        QTest::addRow("%d goes on", command) << command << false << true << false;
}

void KesViewTest::commandStates()
{
    QFETCH(int, command);
    QFETCH(bool, handled);
    QFETCH(bool, enabled);
    QFETCH(bool, checked);
    OpenDayView day;
    CCmdUI ui;
    QCOMPARE(day.view->OnUpdateCommandUI(command, ui), handled);
    QCOMPARE(ui.enabled, enabled);
    QCOMPARE(ui.checked, checked);
    // A command is sent here just when it must be refused. Those that are handled and enabled are
    // not run, as many of them open dialogs, which commandsOpenTheirDialogs covers.
    if (!enabled || !handled)
        QVERIFY(!day.view->OnCommand(command));
}

void KesViewTest::commandsOpenTheirDialogs_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<unsigned>("dialog");
    QTest::newRow("fat warning level") << int(ID_FAT_WARNING_LEVEL) << fat_warning::IDD;
    QTest::newRow("desirable weight") << int(ID_DESIRABLE_WEIGHT) << desirable_weight::IDD;
    QTest::newRow("caloric need") << int(ID_CALORIC_NEED) << caloric_need::IDD;
    QTest::newRow("intake preference") << int(ID_INTAKE_PREFERENCE) << intake_preference::IDD;
    QTest::newRow("weight control plan") << int(ID_WEIGHT_CONTROL_PLAN) << weight_plan::IDD;
    QTest::newRow("caloric analysis") << int(ID_CALORIC_ANALYSIS) << caloric_analysis::IDD;
    QTest::newRow("nutrient analysis") << int(ID_NUTRIENT_ANALYSIS) << nutrient_graph::IDD;
}

void KesViewTest::commandsOpenTheirDialogs()
{
    QFETCH(int, command);
    QFETCH(unsigned, dialog);
    OpenDayView day;
    // The settings are kept byte for byte and compared after the dialog has closed: opening a
    // dialog and leaving it unanswered must store nothing.
    const QByteArray before = Folder().Settings();
    const ModalCatcher catcher;
    QVERIFY(day.view->OnCommand(command));
    // The list must hold exactly one dialog, so a second one following the first would fail too.
    QCOMPARE(catcher.Dialogs(), Templates({dialog}));
    QCOMPARE(Folder().Settings(), before);
}

void KesViewTest::fatWarningButtonsOpenTheFatWarningDialog()
{
    OpenDayView day;
    // Food 24 goes into the meal and is chosen there, which is why a fat warning shows at all.
    day.Eat(24);  // parmesan: more than half its energy from fat
    QVERIFY(day.Button("IDC_FAT_WARNING_ALERT")->isVisible());
    const ModalCatcher catcher([](QWidget& modal) {
        // Level 99: the picture already shown stays until the next food.
        auto* dialog = qobject_cast<CDialog*>(&modal);
        // The loop presses the spin button instead of setting the level directly, so the dialog's
        // own handling of each step is used. Ninety-nine steps reach 99 from a lower start,
        // provided that the field stops there.
        for (int i = 0; i < 99; ++i)
            emit dialog->Item<CSpinButton>(fat_warning::IDC_SPINFAT)->SpinUp();
        static_cast<QDialog*>(dialog)->accept();
    });
    QTest::mouseClick(day.Button("IDC_FAT_WARNING_ALERT"), Qt::LeftButton);
    QCOMPARE(catcher.Dialogs(), Templates({fat_warning::IDD}));
    // The new level is in force as soon as the dialog is accepted, while the next check shows that
    // the picture has not followed it yet.
    QCOMPARE(GetFatWarningLevel(), 99);
    QVERIFY(day.Button("IDC_FAT_WARNING_ALERT")->isVisible());
    // Eating the same food again judges it by level 99, so the plain button takes the place of the
    // alert.
    day.Eat(24);
    QVERIFY(day.Button("IDC_FAT_WARNING")->isVisible());
    QVERIFY(!day.Button("IDC_FAT_WARNING_ALERT")->isVisible());
}

void KesViewTest::firstRunAsksUntilEachAnswerIsStored_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("escFirst");
    // The ids are listed in the order in which the dialogs must appear, repeats included.
    QTest::addColumn<QList<unsigned>>("dialogs");
    const unsigned need = caloric_need::IDD, intake = intake_preference::IDD, weight = caloric_expenditure::IDD;
    // The order is fixed: caloric need, then intake preference, then current weight.
    QTest::newRow("nothing stored") << QByteArray() << false << Templates({need, intake, weight});
    // Each question refused with Esc comes back before the next is asked, so every id stands twice
    // in a row.
    QTest::newRow("Esc does not skip a question")
        << QByteArray() << true << Templates({need, need, intake, intake, weight, weight});
    QTest::newRow("caloric need answered")
        << QByteArray("[Caloric Need]\nAge=30\nIdeal Weight=150\nActivity=2\n") << false << Templates({intake, weight});
    // Having both the answers on caloric need and a value for F1 in the settings is enough to skip
    // the first two questions.
    QTest::newRow("only the current weight missing")
        << QByteArray("[Caloric Need]\nAge=40\nIdeal Weight=180\nActivity=1\n[NIP]\nF1=1800\n") << false
        << Templates({weight});
    QTest::newRow("everything answered") << kAnsweredSettings << false << Templates({});
    // In kilograms the answers are stored as pounds all the same.
    QTest::newRow("nothing stored, in kilograms")
        << QByteArray("[Settings]\nMetric Units=1\n") << false << Templates({need, intake, weight});
    QTest::newRow("Esc does not skip a question, in kilograms")
        << QByteArray("[Settings]\nMetric Units=1\n") << true << Templates({need, need, intake, intake, weight, weight});
}

void KesViewTest::firstRunAsksUntilEachAnswerIsStored()
{
    QFETCH(QByteArray, stored);
    QFETCH(bool, escFirst);
    QFETCH(QList<unsigned>, dialogs);
    // The fixture's settings are already answered and have to go before the view opens, or nothing
    // would be asked. An empty stored value means no file at all, not an empty one.
    QFile::remove(Folder().SettingsPath());
    if (!stored.isEmpty())
        Folder().StoreSettings(stored);

    // Must come before the view, because the questions are asked while the view opens and the next
    // line returns only after the last answer.
    const ModalCatcher catcher(AnswerDialogs(escFirst));
    const OpenDayView day;
    QCOMPARE(catcher.Dialogs(), dialogs);

    // Read from the file after the dialogs have closed, so this checks what was stored and not
    // what the program holds in memory.
    const CProfileFile settings(Folder().SettingsPath().toStdString());
    QVERIFY(settings.GetProfileInt("Caloric Need", "Age", 0) != 0);
    QVERIFY(!settings.GetProfileString("NIP", "F1").empty());
    // A missing entry reads as -1 and fails. The bound also tells pounds from kilograms for
    // ordinary weights, as 100 pounds are about 45 kg.
    QVERIFY(settings.GetProfileInt("CalExp", "Current Weight", -1) >= 100);
    // The bars are coloured by what is stored and judged by the answers.
    QCOMPARE(GetPreferredIntakeBounds(), ReadIntakeBounds(settings, IntakeBoundsReader::kDayView));
    // The expected reference is computed from the three stored answers, so a view that opened with
    // older or default answers would differ.
    QCOMPARE(day.view->PanelState().reference,
             ComputeReferenceIntake(static_cast<std::uint16_t>(settings.GetProfileInt("Caloric Need", "Age", 0)),
                                    static_cast<std::uint16_t>(settings.GetProfileInt("Caloric Need", "Ideal Weight", 0)),
                                    static_cast<std::uint16_t>(settings.GetProfileInt("Caloric Need", "Activity", 0))));
}

void KesViewTest::firstRunStopsAskingWhenTheSettingsCannotBeStored()
{
    // A file where the settings file's folder should be: no write can succeed.
    Folder().Write(QStringLiteral("blocked"), "not a folder");
    // The settings path now leads through "blocked", which is a file, so the folder it names
    // cannot be created. It has to be set before the view opens and first looks for its settings.
    qputenv("FIGUREL_INI", QFile::encodeName(Folder().FilePath(QStringLiteral("blocked/figurel.INI"))));
    const ModalCatcher catcher(AnswerDialogs(false));
    const OpenDayView day;
    // What is checked is which dialogs came and which came last, not how often each was asked.
    // Reaching this line at all shows that the asking came to an end although no answer could be
    // stored.
    const QList<unsigned> dialogs = catcher.Dialogs();
    QVERIFY(dialogs.contains(caloric_need::IDD));
    QVERIFY(dialogs.contains(intake_preference::IDD));
    QCOMPARE(dialogs.last(), caloric_expenditure::IDD);
    // The view is ready for use all the same.
    QCOMPARE(day.FoodList()->count(), 7);
}

void KesViewTest::closingTheViewEmptiesTheDay()
{
    OpenDayView day;
    day.Eat(95);
    // The foods go into two different meals, so emptying the shown meal alone would leave one
    // behind.
    day.ChooseMeal(2);
    day.Eat(0);
    QCOMPARE(day.document.Day().FoodCount(), 2u);
    // The view alone is deleted. The document belongs to the fixture object and lives on, which is
    // what lets the next line look at the day afterwards.
    delete day.view;
    QCOMPARE(day.document.Day().FoodCount(), 0u);
    // The closed view must also be gone from the shared list of open views, as an entry left there
    // would point to a deleted object.
    QVERIFY(DayViewShared().openViews.empty());
}

QTEST_MAIN(KesViewTest)
#include "kes_view_test.moc"
