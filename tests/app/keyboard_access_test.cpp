// SPDX-License-Identifier: GPL-3.0-or-later
// Every command can be reached from the keyboard, Tab reaches every control
// of the day view and of every dialog, and every key that the keyboard
// reference lists for a day window does what the reference says.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QtTest>

#include <functional>
#include <map>

#include "app/dialog_launcher.h"
#include "app/document_manager.h"
#include "app/help_book.h"
#include "controls/dialog.h"
#include "data/food.h"
#include "data/food_table.h"
#include "res/dialogs/dialog_templates.h"
#include "res/menus/commands.h"
#include "tests/app/shell_fixture.h"
#include "tests/support/popup_catcher.h"
#include "view/analysis_panel_focus.h"
#include "view/day_view_shared.h"
#include "view/kes_view.h"
#include "view/row_list_box.h"

namespace {

// The widgets that Tab visits from first, in order, until it comes back.
QList<QWidget*> TabChain(QWidget& first)
{
    // Qt links the widgets of a window in a ring, whether or not Tab stops at them. The walk
    // follows that ring and keeps those where Tab would stop, so the result begins with first if
    // first qualifies.
    QList<QWidget*> chain;
    QWidget* widget = &first;
    do {
        // isVisibleTo() asks whether the widget would show once its window does, so the walk also
        // works for a dialog that was never shown. The policy is tested as a bit because
        // StrongFocus and WheelFocus contain TabFocus.
        if (widget->isVisibleTo(first.window()) && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus))
            chain << widget;
        widget = widget->nextInFocusChain();
    } while (widget && widget != &first);
    return chain;
}

// A key of the keyboard reference's table for a day window, as the page
// writes it, and what the page says it does.
struct ReferenceKey {
    // Portable key text such as Alt+E, used both for pressing the key and for looking up its
    // check.
    QString key;
    // Serves only to name the test's data rows.
    QString says;
};

// Cuts the section on day windows out of the keyboard page's HTML and reads its table rows. The
// result is empty if the manual has no such page, so callers have to reckon with an empty list.
QList<ReferenceKey> DayWindowKeysOfTheReference()
{
    const CHelpPage* page = CHelpBook::Manual().Page(QStringLiteral("keyboard.html"));
    if (!page)
        return {};
    const qsizetype start = page->html.indexOf(QLatin1String("<h2 id=\"day-keys\">"));
    // The search starts one character after the heading, or it would find that same heading again.
    const qsizetype end = page->html.indexOf(QLatin1String("<h2"), start + 1);
    const QString section = page->html.mid(start, end - start);
    // Matches rows of two plain cells. A header row, or a cell with markup inside, does not match
    // and is passed over.
    static const QRegularExpression row(QStringLiteral("<tr><td>([^<]*)</td><td>([^<]*)</td></tr>"));
    QList<ReferenceKey> keys;
    // A cell may name several keys: one reading "Up, Left" gives two entries with the same
    // description.
    for (const QRegularExpressionMatch& match : row.globalMatch(section))
        for (const QString& key : match.captured(1).split(QStringLiteral(", ")))
            keys.append({key, match.captured(2)});
    return keys;
}

// The program on a day whose breakfast holds food 0, 100 g, and food 27,
// 204 g; its window active and the first food of the meal chosen.
class DayWindow {
public:
    explicit DayWindow(const ShellFolder& folder)
        : m_app(StartProgram(folder.Write(QStringLiteral("day.fg3"), kExampleDay))), m_frame(*m_app->MainFrame())
    {
        m_frame.show();
        // Focus and key presses depend on the active window. A wait that fails only warns, and the
        // checks go on from there.
        if (!QTest::qWaitForWindowActive(&m_frame))
            qWarning("the main window is not active");
        ClickRow(Meal(), 0);
    }

    // Finds a control by its object name and, if asked, by its class. When there is none it warns
    // and returns null, which the callers do not check, so the warning names the control to look
    // for.
    template <class Control = QWidget>
    Control* Get(const char* name) const
    {
        auto* control = m_frame.findChild<Control*>(QLatin1String(name));
        if (!control)
            qWarning("no control %s", name);
        return control;
    }
    CRowListBox* Meal() const { return Get<CRowListBox>("IDC_MEAL_LIST"); }
    CRowListBox* Foods() const { return Get<CRowListBox>("IDC_FOOD_LIST"); }
    QLineEdit* Amount() const { return Get<QLineEdit>("IDC_AMOUNT"); }
    // Read from the active document at each call, so a check sees the meal as the last key left
    // it.
    const CMeal& Breakfast() const { return m_frame.Documents().ActiveDocument()->Meal(0); }
    // The control that has the window's focus, or had it before a popup took it.
    QString Focus() const { return m_frame.focusWidget() ? m_frame.focusWidget()->objectName() : QString(); }
    void Command(int id) const { m_frame.Router().Dispatch(id); }

    // The key as the reference writes it, pressed where the focus is, the
    // window active again after any popup.
    void Press(const QString& key) const
    {
        if (!m_frame.isActiveWindow()) {
            m_frame.activateWindow();
            if (!QTest::qWaitForWindowActive(&m_frame))
                qWarning("the main window is not active");
        }
        // Falls back to the main window when nothing has the focus, since the key needs some
        // widget to go to. Portable text makes names such as Ctrl+L read the same on any platform
        // and in any language.
        QWidget* focus = m_frame.focusWidget() ? m_frame.focusWidget() : &m_frame;
        QTest::keySequence(focus, QKeySequence(key, QKeySequence::PortableText));
    }
    static void ClickRow(CRowListBox* list, int row)
    {
        // Item views take their mouse events on the viewport, and the row's rectangle is used in
        // the viewport's coordinates.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->RowRect(row).center());
    }

private:
    // Must stay declared before m_frame: members are initialized in this order, and the frame is
    // taken from the program.
    std::unique_ptr<CKesApp> m_app;
    CMainFrame& m_frame;
};

// The controls Tab visits from the meal, back to it, while a food of the
// meal is chosen in food groups mode.
QStringList TabRing(const DayWindow& day)
{
    // The fat warning is one of two controls. The ring holds whichever is showing for the day at
    // hand.
    const char* fatWarning =
        day.Get("IDC_FAT_WARNING")->isVisible() ? "IDC_FAT_WARNING" : "IDC_FAT_WARNING_ALERT";
    // The meal's combo box stands last because CheckTab() starts on it and stops when the focus
    // comes back to it.
    return {"IDC_MEAL_LIST",      "IDC_DELETE",        fatWarning,           "IDC_FOOD_GRAPH",
            "IDC_AMOUNT",         "IDC_AMOUNT_OK",     "IDC_GROUP_COMBO",    "IDC_FOOD_LIST",
            "IDC_NORMAL_ORDER",   "IDC_REVERSE_ORDER", "IDC_I_EAT",          "IDC_SORT_ASCENDING",
            "IDC_SORT_DESCENDING", "analysisPanel",    "IDC_MEAL_COMBO"};
}

// Presses the key from the meal's combo box until the focus is there again, then compares the
// stops with TabRing(). A failing QCOMPARE leaves only the helper it stands in, but QtTest still
// counts the test as failed.
void CheckTab(DayWindow& day, const QString& key, bool forward)
{
    day.Get("IDC_MEAL_COMBO")->setFocus();
    QStringList visited;
    do {
        day.Press(key);
        // The limit of 30 presses, twice the 15 stops of the ring, ends the loop if the focus
        // never returns; the comparison then fails.
        visited << day.Focus();
    } while (day.Focus() != QLatin1String("IDC_MEAL_COMBO") && visited.size() < 30);
    QStringList ring = TabRing(day);
    if (!forward) {
        // Turns the ring round while keeping the combo box as the last stop: meal list, ...,
        // panel, combo box becomes panel, ..., meal list, combo box.
        ring.removeLast();
        std::reverse(ring.begin(), ring.end());
        ring << QStringLiteral("IDC_MEAL_COMBO");
    }
    QCOMPARE(visited, ring);
}

// An arrow: the entry before or after in a list and a drop-down list, the
// control before or after a button; in a box Left and Right move the cursor,
// Up and Down nothing.
void CheckArrow(DayWindow& day, const QString& key, bool forward, bool sideways)
{
    // Forward goes from entry 0 to 1 and backward from 1 to 0, so the key is never pressed at an
    // end of the list, where it could not move.
    const int from = forward ? 0 : 1;
    const int to = forward ? 1 : 0;
    DayWindow::ClickRow(day.Meal(), from);
    day.Press(key);
    QCOMPARE(day.Focus(), QStringLiteral("IDC_MEAL_LIST"));
    QCOMPARE(day.Meal()->SelectedRow(), to);
    // The amount box follows the chosen food: it shows 204g after a step down and 100g after a
    // step up.
    QCOMPARE(day.Amount()->text(), QStringLiteral("%1g").arg(day.Breakfast()[static_cast<std::size_t>(to)].GetAmount()));

    for (const char* name : {"IDC_MEAL_COMBO", "IDC_GROUP_COMBO"}) {
        auto* combo = day.Get<QComboBox>(name);
        combo->setCurrentIndex(from);
        combo->setFocus();
        day.Press(key);
        QCOMPARE(day.Focus(), QString::fromLatin1(name));
        QCOMPARE(combo->currentIndex(), to);
    }
    // The meal and the group followed.
    QCOMPARE(day.Meal()->count(), int(to == 0 ? day.Breakfast().GetSize() : 0));
    // The group's first food must head the food list, which shows that the list was refilled and
    // not just the combo box moved.
    QCOMPARE(day.Foods()->Row(0).number, std::uint16_t(kFoodGroups[static_cast<std::size_t>(to)].first));

    // Starts on the button that has its partner in the key's direction, so the focus moves from
    // one of the two to the other.
    day.Get(forward ? "IDC_NORMAL_ORDER" : "IDC_REVERSE_ORDER")->setFocus();
    day.Press(key);
    QCOMPARE(day.Focus(), QString::fromLatin1(forward ? "IDC_REVERSE_ORDER" : "IDC_NORMAL_ORDER"));

    // With the cursor after the 1 of 123, Right leads to position 2 and Left to 0, while Up and
    // Down leave it at 1.
    day.Amount()->setText(QStringLiteral("123"));
    day.Amount()->setFocus();
    day.Amount()->setCursorPosition(1);
    day.Press(key);
    QCOMPARE(day.Focus(), QStringLiteral("IDC_AMOUNT"));
    QCOMPARE(day.Amount()->cursorPosition(), sideways ? (forward ? 2 : 0) : 1);

    // The panel's current figure moves, from the day's energy, and the focus stays.
    auto* panel = day.Get<CPanelFocus>("analysisPanel");
    // This figure has neighbours on all sides: Up leads to row kEnergy - 1 and Down to kEnergy +
    // 1, while Left and Right change the column by one in the same way.
    panel->SetCurrent(kEnergy, kDayColumn);
    panel->setFocus();
    day.Press(key);
    QCOMPARE(day.Focus(), QStringLiteral("analysisPanel"));
    const int step = forward ? 1 : -1;
    QCOMPARE(panel->CurrentRow(), sideways ? kEnergy : kEnergy + step);
    QCOMPARE(panel->CurrentColumn(), sideways ? kDayColumn + step : kDayColumn);
}

// A key that opens a popup: its first item, and the item chosen there.
void ChooseFromPopup(const DayWindow& day, const QString& key, const QString& first, const QString& choice)
{
    // Must exist before the key is pressed, since a popup may open and run its own event loop
    // while the key is still being handled.
    const PopupCatcher popup(choice);
    day.Press(key);
    QTRY_VERIFY(popup.Opened());
    QCOMPARE(popup.Texts().first(), first);
}

// Chooses Energy in the popup of the find command, then works out the expected food on its own
// from the meal and compares it with the selected row.
void CheckFind(DayWindow& day, const QString& key, bool highest)
{
    ChooseFromPopup(day, key, highest ? "Find food highest in:" : "Find food lowest in:", "Energy");
    std::size_t expected = 0;
    // Food 0 is the first candidate and later ones must beat it strictly, so of two equal foods
    // the earlier is expected.
    for (std::size_t i = 1; i < day.Breakfast().GetSize(); ++i) {
        const auto energy = [&day](std::size_t food) {
            // The values are taken for the amount eaten: 204 g of food 27 are weighed against 100
            // g of food 0, not equal portions of both.
            return CFood::GetValues(day.Breakfast()[food].GetNumber(), day.Breakfast()[food].GetAmount())[kEnergy];
        };
        if (highest ? energy(i) > energy(expected) : energy(i) < energy(expected))
            expected = i;
    }
    QCOMPARE(day.Meal()->SelectedRow(), int(expected));
    QCOMPARE(day.Focus(), QStringLiteral("IDC_AMOUNT"));
}

using KeyCheck = std::function<void(DayWindow&, const QString& key)>;

// What each key of a day window does, as the reference says.
const std::map<QString, KeyCheck>& DayWindowKeyChecks()
{
    // Looked up by the key as the reference spells it. A check gets the key as an argument, so
    // that one helper can serve both directions or all four arrows.
    static const std::map<QString, KeyCheck> checks = {
        {"Tab", [](DayWindow& day, const QString& key) { CheckTab(day, key, true); }},
        {"Shift+Tab", [](DayWindow& day, const QString& key) { CheckTab(day, key, false); }},
        {"Up", [](DayWindow& day, const QString& key) { CheckArrow(day, key, false, false); }},
        {"Left", [](DayWindow& day, const QString& key) { CheckArrow(day, key, false, true); }},
        {"Down", [](DayWindow& day, const QString& key) { CheckArrow(day, key, true, false); }},
        {"Right", [](DayWindow& day, const QString& key) { CheckArrow(day, key, true, true); }},
        {"Space",
         [](DayWindow& day, const QString& key) {
             day.Get("IDC_I_EAT")->setFocus();
             day.Press(key);
             // The meal starts with two foods, so a third shows that the button was pressed.
             QCOMPARE(day.Breakfast().GetSize(), 3u);
             day.Get("IDC_SORT_ASCENDING")->setFocus();
             ChooseFromPopup(day, key, "Sort ASCENDING:", QString());
         }},
        {"Enter",
         [](DayWindow& day, const QString& key) {
             day.Get("IDC_I_EAT")->setFocus();
             day.Press(key);
             QCOMPARE(day.Breakfast().GetSize(), 3u);
             // The steps build on each other: the third food added above is needed so that two are
             // left after this deletion, and the amounts below then go to the second of them.
             day.Get("IDC_DELETE")->setFocus();
             day.Press(key);
             QCOMPARE(day.Breakfast().GetSize(), 2u);
             DayWindow::ClickRow(day.Meal(), 1);
             day.Amount()->setText(QStringLiteral("50"));
             day.Get("IDC_AMOUNT_OK")->setFocus();
             day.Press(key);
             QCOMPARE(day.Breakfast()[1].GetAmount(), 50);
             // Enter has to work in the box itself too, not only on the button beside it. A new
             // number tells this step from the one before.
             day.Amount()->setText(QStringLiteral("75"));
             day.Amount()->setFocus();
             day.Press(key);
             QCOMPARE(day.Breakfast()[1].GetAmount(), 75);
         }},
        {"Alt+E",
         [](DayWindow& day, const QString& key) {
             day.Press(key);
             // A button pressed by its mnemonic is released a moment later, and acts only then.
             // The result is therefore polled, here and for the other Alt keys.
             QTRY_COMPARE(day.Breakfast().GetSize(), 3u);
             // The new food goes to the end of the meal, at index 2, and must be the one chosen in
             // the food list.
             QCOMPARE(day.Breakfast()[2].GetNumber(), day.Foods()->Row(day.Foods()->SelectedRow()).number);
         }},
        {"Alt+D",
         [](DayWindow& day, const QString& key) {
             day.Press(key);
             QTRY_COMPARE(day.Breakfast().GetSize(), 1u);
             // The constructor chose row 0, so food 0 goes and food 27 is left.
             QCOMPARE(day.Breakfast()[0].GetNumber(), 27);
         }},
        {"Alt+K",
         [](DayWindow& day, const QString& key) {
             day.Amount()->setText(QStringLiteral("60"));
             day.Press(key);
             QTRY_COMPARE(day.Breakfast()[0].GetAmount(), 60);
         }},
        {"Alt+R",
         [](DayWindow& day, const QString& key) {
             day.Press(key);
             // In reverse order the last group comes first in the combo box.
             QTRY_COMPARE(day.Get<QComboBox>("IDC_GROUP_COMBO")->itemText(0),
                          QString::fromStdString(FoodGroupName(kFoodGroupCount - 1)));
         }},
        {"Alt+N",
         [](DayWindow& day, const QString& key) {
             // Normal order is where the test starts, so the order is reversed first; otherwise
             // the check would pass even if the key did nothing.
             day.Press(QStringLiteral("Alt+R"));
             QTRY_COMPARE(DayViewShared().groupOrder, GroupOrder::kReverse);
             day.Press(key);
             QTRY_COMPARE(day.Get<QComboBox>("IDC_GROUP_COMBO")->itemText(0), QString::fromStdString(FoodGroupName(0)));
         }},
        {"Alt+G",
         [](DayWindow& day, const QString& key) {
             // Only in search mode.
             const int listed = day.Foods()->count();
             day.Press(key);
             // There is no change to poll for when nothing should happen, so the test waits out
             // the button's delayed release before it compares.
             QTest::qWait(200);
             QCOMPARE(day.Foods()->count(), listed);
             day.Command(figurel::res::ID_SEARCH_MODE);
             day.Get<QLineEdit>("IDC_SEARCH_TEXT")->setText(QStringLiteral("chocolate"));
             day.Press(key);
             const auto allChocolate = [&day] {
                 for (int row = 0; row < day.Foods()->count(); ++row)
                     if (!day.Foods()->RowText(row).contains(QLatin1String("chocolate"), Qt::CaseInsensitive))
                         return false;
                 // An empty list would pass the loop above, so more than one row is required as
                 // well.
                 return day.Foods()->count() > 1;
             };
             QTRY_VERIFY(allChocolate());
         }},
        {"Alt+L",
         [](DayWindow& day, const QString& key) {
             day.Command(figurel::res::ID_SEARCH_MODE);
             day.Get<QLineEdit>("IDC_SEARCH_TEXT")->setText(QStringLiteral("skim"));
             day.Press(key);
             // A single row is left, where the Alt+G check demands several: this key goes to one
             // food instead of listing all that match.
             QTRY_COMPARE(day.Foods()->count(), 1);
             QCOMPARE(day.Foods()->RowText(0), QStringLiteral("5;Milk, skim"));
         }},
        {"Menu",
         [](DayWindow& day, const QString& key) {
             ChooseFromPopup(day, key, ".1", ".5");
             // Row 0 is food 0, so choosing .5 must set half of the weight that GetValues() gives
             // for that food.
             QCOMPARE(day.Breakfast()[0].GetAmount(), CFood::GetValues(0, 0)[kWeight] / 2);
         }},
        {"Shift+F10",
         [](DayWindow& day, const QString& key) {
             // Pressed in the same state as the Menu key above, but it offers grams instead of
             // parts, so the choice is the new amount itself.
             ChooseFromPopup(day, key, "10 g", "50 g");
             QCOMPARE(day.Breakfast()[0].GetAmount(), 50);
         }},
        {"Ctrl+L", [](DayWindow& day, const QString& key) { CheckFind(day, key, false); }},
        {"Ctrl+H", [](DayWindow& day, const QString& key) { CheckFind(day, key, true); }},
    };
    return checks;
}

}  // namespace

// Checks the keyboard from two sides. The menu and Tab tests inspect actions and the focus chain
// without pressing keys; the reference tests press real keys in a running day window. The last two
// tests belong together: one fails for a listed key that has no check, the other for a check whose
// key is not listed, so the page and DayWindowKeyChecks() must name the same keys.
class KeyboardAccessTest : public QObject {
    Q_OBJECT
private slots:
    void init() { m_folder = std::make_unique<ShellFolder>(); }
    void cleanup() { m_folder.reset(); }

    void everyMenuItemHasAMnemonicOrAShortcut();
    void tabReachesEveryControlOfTheDayView();
    void tabReachesEveryControlOfEachDialog_data();
    void tabReachesEveryControlOfEachDialog();
    void eachKeyOfTheReferenceForADayWindowDoesWhatItSays_data();
    void eachKeyOfTheReferenceForADayWindowDoesWhatItSays();
    void theReferenceListsEveryKeyOfADayWindow();

private:
    std::unique_ptr<ShellFolder> m_folder;
};

void KeyboardAccessTest::everyMenuItemHasAMnemonicOrAShortcut()
{
    const std::unique_ptr<CKesApp> app = StartProgram(QString());
    for (const unsigned menuId : {2u, 3u}) {
        for (QMenu* popup : app->MainFrame()->Menus(menuId)) {
            QVERIFY2(popup->title().contains('&'), qPrintable(popup->title()));
            for (QAction* action : popup->actions()) {
                // The greyed stand-in of an empty recent-file list does nothing.
                if (action->isSeparator() || action->menu() || !action->isVisible() ||
                    (action->data().toInt() == figurel::res::ID_FILE_MRU_FILE1 &&
                     action->text() == QLatin1String("Recent File")))
                    continue;
                // Either is enough: a mnemonic works once the menu is open, a shortcut without
                // opening it.
                const bool reachable = action->text().contains('&') || !action->shortcut().isEmpty();
                QVERIFY2(reachable, qPrintable(popup->title() + " > " + action->text()));
            }
        }
    }
}

void KeyboardAccessTest::tabReachesEveryControlOfTheDayView()
{
    const std::unique_ptr<CKesApp> app = StartProgram(QString());
    CKesView* view = app->MainFrame()->Documents().ActiveView();
    QVERIFY(view);
    QList<QWidget*> controls;
    // Uses the same conditions as TabChain(), apart from leaving out scroll bars, so a control
    // missing from the chain is one that Tab cannot get to.
    for (QWidget* widget : view->findChildren<QWidget*>())
        if (widget->isVisibleTo(view) && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) &&
            !widget->inherits("QScrollBar"))
            controls << widget;
    // Without this, a search that found no controls would let the loop below pass with nothing
    // checked.
    QVERIFY(controls.size() >= 6);  // lists, combos, buttons, amount
    // The chain is a ring through the whole window, so any control may serve as the start, and
    // widgets outside the view may turn up in it.
    const QList<QWidget*> chain = TabChain(*controls.first());
    for (QWidget* control : controls)
        QVERIFY2(chain.contains(control), qPrintable(control->objectName()));
}

void KeyboardAccessTest::tabReachesEveryControlOfEachDialog_data()
{
    QTest::addColumn<QString>("name");
    // The rows come from the list of dialog names, so a dialog added there is tested without a
    // change here.
    for (const QString& name : DialogNames())
        QTest::newRow(qPrintable(name)) << name;
}

void KeyboardAccessTest::tabReachesEveryControlOfEachDialog()
{
    QFETCH(QString, name);
    const std::unique_ptr<CDialog> dialog = MakeDialogByName(name);
    QVERIFY(dialog);
    // The dialog is set up but not shown, which is why visibility is asked relative to the dialog.
    dialog->InitDialog();
    QList<QWidget*> controls;
    for (QWidget* widget : dialog->findChildren<QWidget*>())
        if (widget->isVisibleTo(dialog.get()) && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) &&
            !widget->inherits("QScrollBar"))
            controls << widget;
    // Must come before first() below, which may not be called on an empty list.
    if (controls.isEmpty())
        QSKIP("the dialog has nothing to tab to");
    const QList<QWidget*> chain = TabChain(*controls.first());
    for (QWidget* control : controls)
        QVERIFY2(chain.contains(control), qPrintable(control->metaObject()->className()));
}

void KeyboardAccessTest::eachKeyOfTheReferenceForADayWindowDoesWhatItSays_data()
{
    QTest::addColumn<QString>("key");
    const QList<ReferenceKey> keys = DayWindowKeysOfTheReference();
    // Makes a missing keyboard page a failure instead of a test without rows.
    QVERIFY(!keys.isEmpty());
    for (const ReferenceKey& key : keys)
        QTest::newRow(qPrintable(key.key + ": " + key.says)) << key.key;
}

void KeyboardAccessTest::eachKeyOfTheReferenceForADayWindowDoesWhatItSays()
{
    QFETCH(QString, key);
    const auto check = DayWindowKeyChecks().find(key);
    // Guards the use of check->second below and fails for a key that was added to the reference
    // without a check.
    QVERIFY2(check != DayWindowKeyChecks().end(), qPrintable("the reference lists " + key + ", which this test does not check"));
    // The group order is shared state that outlives the program object, and the Alt+R row leaves
    // it reversed. It is reset before the window is built, so that the rows do not depend on their
    // order.
    DayViewShared().groupOrder = GroupOrder::kNormal;
    DayWindow day(*m_folder);
    // The checks count foods from this starting point, for instance when they expect 3 after one
    // is added.
    QCOMPARE(day.Breakfast().GetSize(), 2u);
    check->second(day, key);
}

void KeyboardAccessTest::theReferenceListsEveryKeyOfADayWindow()
{
    QStringList listed;
    for (const ReferenceKey& key : DayWindowKeysOfTheReference())
        listed << key.key;
    for (const auto& [key, check] : DayWindowKeyChecks())
        QVERIFY2(listed.contains(key), qPrintable(key));
}

QTEST_MAIN(KeyboardAccessTest)
#include "keyboard_access_test.moc"
