// SPDX-License-Identifier: GPL-3.0-or-later
// In a day window the frame's accelerators come before the fields' own
// editing keys: with the focus in the amount or the search field, the
// clipboard keys cut, copy and paste the meal, not the field's text. A
// button's Alt+letter comes before the menu bar's.
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include "res/menus/commands.h"
#include "tests/support/popup_catcher.h"
#include "res/menus/menus.h"
#include "view/kes_view.h"
#include "view/row_list_box.h"
#include "shell_fixture.h"

using namespace figurel::res;

// Runs the whole program with simulated keys, and in one case a mouse click, and checks which part
// of a day window answers. Qt Test calls each test once per row of its _data slot, and each run
// builds its own folder and program, so the desktop's clipboard is the main thing they share. A
// run shows the frame, waits until it is active, finds controls by object name, sets the focus,
// sends the input, then compares the meal, the focus or the popup. The wait has to come first,
// because QApplication::focusWidget() is null while no window of the program is active.
class DayViewKeysTest : public QObject {
    Q_OBJECT
private slots:
    void clipboardKeysActOnTheMeal_data();
    void clipboardKeysActOnTheMeal();
    void altEPressesIEatAtTheFirstPress_data();
    void altEPressesIEatAtTheFirstPress();
    void switchingDaysPutsTheFocusOnIEat_data();
    void switchingDaysPutsTheFocusOnIEat();
    void keysOpenTheDaysPopupsWhereverTheFocusIs_data();
    void keysOpenTheDaysPopupsWhereverTheFocusIs();
};

void DayViewKeysTest::clipboardKeysActOnTheMeal_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QKeySequence>("cut");
    QTest::addColumn<QKeySequence>("copy");
    QTest::addColumn<QKeySequence>("paste");
    // Two fields with two key sets each give four rows; the Insert and Delete set is the older
    // form of the same three commands.
    for (const char* field : {"IDC_AMOUNT", "IDC_SEARCH_TEXT"}) {
        QTest::addRow("%s, Ctrl", field) << field << QKeySequence(Qt::CTRL | Qt::Key_X)
                                         << QKeySequence(Qt::CTRL | Qt::Key_C) << QKeySequence(Qt::CTRL | Qt::Key_V);
        QTest::addRow("%s, Insert and Delete", field)
            << field << QKeySequence(Qt::SHIFT | Qt::Key_Delete) << QKeySequence(Qt::CTRL | Qt::Key_Insert)
            << QKeySequence(Qt::SHIFT | Qt::Key_Insert);
    }
}

void DayViewKeysTest::clipboardKeysActOnTheMeal()
{
    QFETCH(QString, field);
    QFETCH(QKeySequence, cut);
    QFETCH(QKeySequence, copy);
    QFETCH(QKeySequence, paste);
    // Declared before the program so that it is destroyed after it: locals go in reverse order.
    ShellFolder folder;
    const auto app = StartProgram(folder.Write(QStringLiteral("day.fg3"), kExampleDay));
    CMainFrame& frame = *app->MainFrame();
    frame.show();
    QVERIFY(QTest::qWaitForWindowActive(&frame));
    // Sent for both fields, so that they are tried in the same state of the view.
    frame.Router().Dispatch(ID_SEARCH_MODE);
    auto* meal = frame.findChild<CRowListBox*>(QStringLiteral("IDC_MEAL_LIST"));
    auto* edit = frame.findChild<QLineEdit*>(field);
    QVERIFY(meal && edit);
    // The starting point for the counts below: 2, then 0 after the cut, 2 after the paste and 4
    // after the second paste.
    QCOMPARE(meal->count(), 2);

    // A known text: if the field handled the cut itself, "123" would replace it.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    edit->setFocus();
    edit->setText(QStringLiteral("123"));
    // Without a selection a line edit has nothing to cut, and the clipboard check below would
    // prove nothing.
    edit->selectAll();
    QTest::keySequence(edit, cut);
    QCOMPARE(meal->count(), 0);
    // The field's text went nowhere: not to the desktop's clipboard.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));

    QTest::keySequence(edit, paste);
    QCOMPARE(meal->count(), 2);
    // Copying leaves both rows in place, so the paste after it adds two more: 2 + 2 = 4.
    QTest::keySequence(edit, copy);
    QTest::keySequence(edit, paste);
    QCOMPARE(meal->count(), 4);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
}

void DayViewKeysTest::altEPressesIEatAtTheFirstPress_data()
{
    QTest::addColumn<QString>("focus");
    for (const char* control : {"IDC_MEAL_COMBO", "IDC_GROUP_COMBO", "IDC_MEAL_LIST", "IDC_FOOD_LIST", "IDC_I_EAT",
                                "IDC_DELETE", "IDC_AMOUNT"})
        QTest::newRow(control) << control;
}

// "I &Eat" and the menu bar's "&Edit" share their letter; in a day window the
// button's comes first, as every other button's letter does.
void DayViewKeysTest::altEPressesIEatAtTheFirstPress()
{
    QFETCH(QString, focus);
    ShellFolder folder;
    const auto app = StartProgram(QString());
    CMainFrame& frame = *app->MainFrame();
    frame.show();
    QVERIFY(QTest::qWaitForWindowActive(&frame));
    auto* meal = frame.findChild<CRowListBox*>(QStringLiteral("IDC_MEAL_LIST"));
    auto* groups = frame.findChild<QComboBox*>(QStringLiteral("IDC_GROUP_COMBO"));
    auto* control = frame.findChild<QWidget*>(focus);
    QVERIFY(meal && groups && control);
    control->setFocus();
    QCOMPARE(QApplication::focusWidget(), control);

    // The count is compared with the number of the press, so the meal has to start empty. The
    // second press shows that the first left neither a menu open nor the focus elsewhere.
    for (int press = 1; press <= 2; ++press) {
        QTest::keyClick(control, Qt::Key_E, Qt::AltModifier);
        QTRY_COMPARE(meal->count(), press);
        // Had the menu bar taken the letter, its menu would be open or one of its titles
        // highlighted.
        QVERIFY(!QApplication::activePopupWidget());
        QVERIFY(!frame.menuBar()->activeAction());
        QCOMPARE(QApplication::focusWidget(), control);
        // The group is still the first one, so the letter did not also pick an entry in the combo
        // box.
        QCOMPARE(groups->currentIndex(), 0);
    }
}

// The ways to get from the second day to the first; the switch statement in the test carries them
// out.
enum class Switch { kWindowMenu, kCtrlTab, kClosingTheActiveDay, kClickIntoTheFoodList };

void DayViewKeysTest::switchingDaysPutsTheFocusOnIEat_data()
{
    QTest::addColumn<Switch>("how");
    // Tiling puts both days in sight, which the click needs: it has to hit a list in the day that
    // is not active.
    QTest::addColumn<bool>("tiled");
    QTest::addColumn<QString>("focus");
    const QString iEat = QStringLiteral("IDC_I_EAT");
    QTest::newRow("the Window menu") << Switch::kWindowMenu << false << iEat;
    QTest::newRow("Ctrl+Tab") << Switch::kCtrlTab << false << iEat;
    QTest::newRow("closing the active day") << Switch::kClosingTheActiveDay << false << iEat;
    QTest::newRow("the Window menu, tiled") << Switch::kWindowMenu << true << iEat;
    // Where a click puts the focus, it stays.
    QTest::newRow("a click into the food list, tiled") << Switch::kClickIntoTheFoodList << true << "IDC_FOOD_LIST";
}

// Wherever the focus was when a day was left, and wherever it is in the day
// being left, the day switched to has it on I Eat.
void DayViewKeysTest::switchingDaysPutsTheFocusOnIEat()
{
    QFETCH(Switch, how);
    QFETCH(bool, tiled);
    QFETCH(QString, focus);
    ShellFolder folder;
    const auto app = StartProgram(QString());
    CMainFrame& frame = *app->MainFrame();
    frame.show();
    QVERIFY(QTest::qWaitForWindowActive(&frame));
    CDocManager& days = frame.Documents();
    frame.Router().Dispatch(ID_FILE_NEW);
    QCOMPARE(days.GetCount(), 2);
    if (tiled)
        frame.Router().Dispatch(ID_WINDOW_TILE);
    QMdiSubWindow* first = days.WindowOf(*days.Document(0));
    QMdiSubWindow* second = days.WindowOf(*days.Document(1));

    // The first day is left with its focus on IDC_DELETE, so merely restoring the old focus would
    // not pass. The second then gets its focus in the search field, a third place.
    frame.MdiArea().setActiveSubWindow(first);
    first->findChild<QWidget*>(QStringLiteral("IDC_DELETE"))->setFocus();
    frame.MdiArea().setActiveSubWindow(second);
    frame.Router().Dispatch(ID_SEARCH_MODE);
    QCOMPARE(QApplication::focusWidget(), second->findChild<QWidget*>(QStringLiteral("IDC_SEARCH_TEXT")));

    switch (how) {
    case Switch::kWindowMenu: {
        QMenu& window = *frame.Menus(kDayMenu)[5];
        // The menu is never opened here, so the signal Qt sends before showing one is emitted by
        // hand, and the items are read only after it.
        emit window.aboutToShow();
        const QList<QAction*> items = window.actions();
        const auto day = std::find_if(items.begin(), items.end(),
                                      [](const QAction* item) { return item->text() == QLatin1String("&1 CV1"); });
        QVERIFY(day != items.end());
        (*day)->trigger();
        break;
    }
    // With two days open, a step in either direction leads from the second to the first.
    case Switch::kCtrlTab: QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier); break;
    case Switch::kClosingTheActiveDay: frame.Router().Dispatch(ID_FILE_CLOSE); break;
    case Switch::kClickIntoTheFoodList: {
        auto* list = first->findChild<CRowListBox*>(QStringLiteral("IDC_FOOD_LIST"));
        // Mouse events of a scrolling list arrive at its viewport, so the click goes there and not
        // to the list itself.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->RowRect(1).center());
        break;
    }
    }
    QTRY_COMPARE(frame.MdiArea().activeSubWindow(), first);
    QCOMPARE(QApplication::focusWidget(), first->findChild<QWidget*>(focus));
    // The view class and the document manager each name a current view; after a switch both have
    // to name the same one.
    QCOMPARE(CKesView::CurrentView(), days.ActiveView());
}

void DayViewKeysTest::keysOpenTheDaysPopupsWhereverTheFocusIs_data()
{
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("first");  // the popup's first item
    // Four keys in four controls give sixteen rows; the first item's text is enough to tell the
    // popups apart.
    const struct {
        QKeySequence key;
        const char* first;
    } popups[] = {{QKeySequence(Qt::Key_Menu), ".1"},
                  {QKeySequence(Qt::SHIFT | Qt::Key_F10), "10 g"},
                  {QKeySequence(Qt::CTRL | Qt::Key_L), "Find food lowest in:"},
                  {QKeySequence(Qt::CTRL | Qt::Key_H), "Find food highest in:"}};
    for (const auto& [key, first] : popups)
        for (const char* focus : {"IDC_AMOUNT", "IDC_MEAL_LIST", "IDC_MEAL_COMBO", "IDC_I_EAT"})
            QTest::addRow("%s in %s", qPrintable(key.toString()), focus) << key << focus << first;
}

// The popups of the mouse buttons and of the toolbar's find buttons open from
// the keyboard too, from every control, the fields' own menus included.
void DayViewKeysTest::keysOpenTheDaysPopupsWhereverTheFocusIs()
{
    QFETCH(QKeySequence, key);
    QFETCH(QString, focus);
    QFETCH(QString, first);
    ShellFolder folder;
    const auto app = StartProgram(folder.Write(QStringLiteral("day.fg3"), kExampleDay));
    CMainFrame& frame = *app->MainFrame();
    frame.show();
    QVERIFY(QTest::qWaitForWindowActive(&frame));
    auto* control = frame.findChild<QWidget*>(focus);
    QVERIFY(control);
    control->setFocus();
    // Created before the key is sent, so that it is in place when the popup opens.
    const PopupCatcher popup;
    QTest::keySequence(control, key);
    QTRY_VERIFY(popup.Opened());
    // Also rules out a field's own menu: with Shift+F10 in IDC_AMOUNT the first item has to be "10
    // g", not an editing command.
    QCOMPARE(popup.Texts().first(), first);
    // The window's focus, whether or not the window is active again yet.
    QCOMPARE(frame.focusWidget(), control);
}

// Supplies main() with its application object. The .moc file is included below because the
// Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(DayViewKeysTest)
#include "day_view_keys_test.moc"
