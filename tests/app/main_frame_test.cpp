// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: its menus for no day and for days, the accelerator
// keys, the toolbar, the status bar, the commands it routes and the ones
// it keeps disabled, the tool dialogs and the window commands.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QShortcut>
#include <QStatusTipEvent>
#include <QToolBar>
#include <QUrl>
#include <QtTest>

#include "app/document_manager.h"
#include "app/status_bar.h"
#include "controls/body_units_choice.h"
#include "data/settings.h"
#include "data/format.h"
#include "res/menus/commands.h"
#include "res/menus/menus.h"
#include "shell_fixture.h"
#include "tools/body_mass_index_dlg.h"
#include "tools/caloric_expenditure_dlg.h"
#include "tools/caloric_need_dlg.h"
#include "tools/desirable_weight_dlg.h"
#include "view/kes_view.h"

using namespace figurel::res;

namespace {

// Runs the program's main window and checks it from outside: commands go in by number through the
// frame's router, by key press or by event, and the effects are read back from menus, actions, the
// status bar and the open days. Each test, and each row of a table, gets a fresh settings folder
// and a fresh program that starts without a day. Tests that raise a dialog or message box first
// set up an answerer, since a modal window holds up the call that opened it. The two helpers here
// turn menus into lists of strings, so a whole menu is compared at once.
QStringList Titles(const QMenuBar& bar)
{
    QStringList titles;
    for (const QAction* action : bar.actions())
        titles << action->text();
    return titles;
}

// The items a popup shows: texts, "-" for a separator.
// As the menu shows them: the text, and the key beside it.
QStringList Items(const QMenu& menu)
{
    QStringList items;
    for (const QAction* action : menu.actions()) {
        // Hidden actions are left out, so an item that exists but is not shown makes no difference
        // to the comparison.
        if (!action->isVisible())
            continue;
        // The portable form spells keys the same on every platform and in every language, so the
        // expected texts can be fixed.
        const QString key = action->shortcut().toString(QKeySequence::PortableText);
        // The separator test comes first because a separator has no text of its own. An action
        // "&New" with Ctrl+N gives "&New\tCtrl+N"; "To&day", which has no key, stays as it is.
        items << (action->isSeparator() ? QStringLiteral("-")
                  : key.isEmpty()       ? action->text()
                                        : action->text() + QLatin1Char('\t') + key);
    }
    return items;
}

}  // namespace

// Holds one folder and one program per test. The frame belongs to the program, so references taken
// from Frame() are good only between init() and cleanup().
class MainFrameTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void menusFollowTheDays();
    void acceleratorsAreTableTwo_data();
    void acceleratorsAreTableTwo();
    void keysRunTheirCommands();
    void toolbarFollowsItsTable();
    void commandsNobodyHandlesAreDisabled_data();
    void commandsNobodyHandlesAreDisabled();
    void theActiveViewIsAskedFirst();
    void toolsOpenModally_data();
    void toolsOpenModally();
    void statusBarShowsPromptsAndTheIdleMessage();
    void caloricEquivalenceFollowsTheSelectedFood();
    void caloricEquivalenceIsRoutedPastTheDay();
    void toolbarAndStatusBarToggle();
    void metricUnitsAreChosenAndRemembered();
    void windowCommandsArrangeTheDays();
    void windowMenuListsTheDays();
    void messageBoxesHaveTheDialogColours();
    void droppedFilesOpen();

private:
    CMainFrame& Frame() { return *m_app->MainFrame(); }
    // The result tells whether a handler took the command; tests that only need the effect ignore
    // it.
    bool Dispatch(int id) { return Frame().Router().Dispatch(id); }

    // Declared before the program, so that it is destroyed after it even when cleanup() has not
    // reset the two.
    std::unique_ptr<ShellFolder> m_folder;
    std::unique_ptr<CKesApp> m_app;
};

// The folder has to exist before the program starts.
void MainFrameTest::init()
{
    m_folder = std::make_unique<ShellFolder>();
    m_app = StartProgram(QStringLiteral("-e"));
}

// The reverse of init(): the program goes first, while its folder is still there.
void MainFrameTest::cleanup()
{
    m_app.reset();
    m_folder.reset();
}

// Walks through no day, one day, two days and back, because the menu bar depends on whether a day
// is open and not on which one.
void MainFrameTest::menusFollowTheDays()
{
    QMenuBar& bar = *Frame().menuBar();
    QCOMPARE(Titles(bar), QStringList({"&File", "&View", "&Tools", "&Help"}));
    QCOMPARE(Items(*Frame().Menus(kNoDayMenu)[0]),
             QStringList(
                 {"&New\tCtrl+N", "To&day", "&Open...\tCtrl+O", "Days O&verview...", "-", "P&rint Setup...", "-",
                  "Recent File", "-", "E&xit"}));

    Dispatch(ID_FILE_NEW);
    QCOMPARE(Titles(bar), QStringList({"&File", "&Edit", "&View", "&Tools", "&Options", "&Window", "&Help"}));
    QCOMPARE(Items(*Frame().Menus(kDayMenu)[0]),
             QStringList({"&New\tCtrl+N", "To&day", "&Open...\tCtrl+O", "&Close", "&Save\tCtrl+S", "Save &As...",
                          "Days O&verview...", "-",
                          "&Print...\tCtrl+P", "P&rint Setup...", "-", "Recent File", "-", "E&xit"}));
    // With two days open, closing one must keep the day menus; only closing the last brings the
    // short bar back.
    Dispatch(ID_FILE_NEW);
    Dispatch(ID_FILE_CLOSE);
    QCOMPARE(Frame().CurrentMenu(), kDayMenu);
    Dispatch(ID_FILE_CLOSE);
    QCOMPARE(Titles(bar), QStringList({"&File", "&View", "&Tools", "&Help"}));
}

void MainFrameTest::acceleratorsAreTableTwo_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("command");
    // One row per table entry, named by its keys, so a missing key is reported by itself.
    for (const Accelerator& accelerator : Accelerators())
        QTest::newRow(accelerator.keys) << QString(accelerator.keys) << accelerator.command;
}

void MainFrameTest::acceleratorsAreTableTwo()
{
    QFETCH(QString, keys);
    QFETCH(int, command);
    const auto& shortcuts = Frame().Actions().Accelerators();
    const auto it = shortcuts.find(command);
    QVERIFY(it != shortcuts.end());
    QList<QKeySequence> bound;
    // A command may have several shortcuts, so they are collected and searched for the row's key
    // instead of being compared one to one.
    for (const QShortcut* shortcut : it->second) {
        // Qt ties a shortcut to the window of its parent widget; owned by the frame, the keys work
        // wherever the focus is inside it.
        QCOMPARE(shortcut->parent(), &Frame());
        bound << shortcut->key();
    }
    QVERIFY(bound.contains(QKeySequence::fromString(keys, QKeySequence::PortableText)));
}

void MainFrameTest::keysRunTheirCommands()
{
    Frame().activateWindow();
    // Shortcuts fire only in the active window, so no key may be sent before the frame is active.
    QVERIFY(QTest::qWaitForWindowActive(&Frame()));
    QTest::keyClick(&Frame(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(Frame().Documents().GetCount(), 1);
    // Now the focus is inside the first day. The key is sent there to show that the day's widgets
    // do not swallow it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(Frame().Documents().GetCount(), 2);
    // Closes the active day, the second one, which is why CV1 is the one left.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
    QCOMPARE(Frame().Documents().GetCount(), 1);
    QCOMPARE(Frame().Documents().ActiveDocument()->GetTitle(), std::string("CV1"));
}

void MainFrameTest::toolbarFollowsItsTable()
{
    QStringList order;
    // Reduces the toolbar to its command numbers in order, with "-" for a separator, so one string
    // comparison covers contents, order and grouping.
    for (const QAction* action : Frame().ToolBar().actions())
        order << (action->isSeparator() ? QStringLiteral("-") : QString::number(CCommandActions::CommandOf(action)));
    QCOMPARE(order.join(' '),
             QString("57600 57601 57603 - 57607 57664 - 32936 32937 - 57635 57634 57637 57633 - 57668"));
    for (const QAction* action : Frame().ToolBar().actions()) {
        if (action->isSeparator())
            continue;
        const QPixmap picture = action->icon().pixmap(QSize(16, 15));
        // The size is taken in device independent pixels, so the check also holds on a scaled
        // display. QIcon does not enlarge a picture, so one that is too small would fail here.
        QCOMPARE(picture.deviceIndependentSize().toSize(), QSize(16, 15));
        QVERIFY(!action->toolTip().isEmpty());
    }
}

void MainFrameTest::commandsNobodyHandlesAreDisabled_data()
{
    QTest::addColumn<int>("command");
    // True limits the row to the pass without a day; false also tests it with a day open.
    QTest::addColumn<bool>("withoutADayOnly");  // the day view takes it when there is one
    for (const int id : {ID_FILE_PRINT, ID_PRINTER_FONT, ID_FIND_LOWEST, ID_FIND_HIGHEST, ID_EDIT_CUT, ID_EDIT_COPY,
                         ID_EDIT_PASTE, ID_EDIT_CLEAR, ID_CALORIC_ANALYSIS, ID_NUTRIENT_ANALYSIS, ID_SEARCH_MODE,
                         ID_GRAMS_QUICK_INPUT})
        QTest::newRow(QByteArray::number(id).constData()) << id << true;
    // No handler anywhere: undo and the panes of a split window.
    for (const int id : {ID_EDIT_UNDO, ID_NEXT_PANE, ID_PREV_PANE})
        QTest::newRow(QByteArray::number(id).constData()) << id << false;
}

void MainFrameTest::commandsNobodyHandlesAreDisabled()
{
    QFETCH(int, command);
    QFETCH(bool, withoutADayOnly);
    QAction* action = Frame().Actions().Action(command);
    for (const bool withDay : {false, true}) {
        // Once a day is open its view handles these commands, so the second pass would rightly
        // find them enabled.
        if (withDay && withoutADayOnly)
            break;
        if (withDay)
            Dispatch(ID_FILE_NEW);
        QVERIFY2(!Frame().Router().Query(command).enabled, withDay ? "with a day" : "without a day");
        QVERIFY(!Dispatch(command));
        // The action is refreshed first, so that the check reads its state for the present
        // situation and not one left from earlier.
        Frame().Actions().Update({action});
        QVERIFY(!action->isEnabled());
    }
}

void MainFrameTest::theActiveViewIsAskedFirst()
{
    // The frame knows nothing of the quick input modes; the day view does.
    QVERIFY(!Frame().Router().Query(ID_GRAMS_QUICK_INPUT).enabled);
    Dispatch(ID_FILE_NEW);
    QVERIFY(Frame().Router().Query(ID_GRAMS_QUICK_INPUT).enabled);
    // The two modes exclude each other: choosing ounces must also clear the mark on grams, and
    // choosing grams sets it again.
    QVERIFY(Dispatch(ID_OUNCES_QUICK_INPUT));
    QVERIFY(Frame().Router().Query(ID_OUNCES_QUICK_INPUT).checked);
    QVERIFY(!Frame().Router().Query(ID_GRAMS_QUICK_INPUT).checked);
    QVERIFY(Dispatch(ID_GRAMS_QUICK_INPUT));
    QVERIFY(Frame().Router().Query(ID_GRAMS_QUICK_INPUT).checked);
}

// The menu item starts checked where the desktop measures in kilograms, and
// the choice, kept in the settings file, outweighs the desktop from then on.
void MainFrameTest::metricUnitsAreChosenAndRemembered()
{
    // The variable belongs to the whole process, so the old value is kept and put back at the end
    // for the tests that follow.
    const QByteArray before = qgetenv("LC_ALL");
    qputenv("LC_ALL", "de_DE.UTF-8");
    Dispatch(ID_FILE_NEW);
    QAction* action = Frame().Actions().Action(ID_METRIC_UNITS);
    Frame().Actions().Update({action});
    QVERIFY(action->isCheckable() && action->isChecked());
    // The command switches to the other system. From the metric start it gives US units, and these
    // must be in the profile and not just in the menu.
    QVERIFY(Dispatch(ID_METRIC_UNITS));
    Frame().Actions().Update({action});
    QVERIFY(!action->isChecked());
    QCOMPARE(ReadBodyUnits(ProgramProfile()), BodyUnits::us);
    // Now the desktop says US and so does the stored choice. Switching gives metric, against the
    // desktop, so the answer can only come from the choice.
    qputenv("LC_ALL", "en_US.UTF-8");
    QVERIFY(Dispatch(ID_METRIC_UNITS));
    QCOMPARE(ChosenBodyUnits(), BodyUnits::metric);
    QVERIFY(Frame().Router().Query(ID_METRIC_UNITS).checked);
    qputenv("LC_ALL", before);
}

void MainFrameTest::toolsOpenModally_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("dialogClass");
    // The cast makes the value a plain int, since a test table demands exactly the type its column
    // was declared with.
    QTest::newRow("desirable weight") << int(ID_DESIRABLE_WEIGHT) << QByteArray("CDesirableWeightDlg");
    QTest::newRow("body mass index") << int(ID_BODY_MASS_INDEX) << QByteArray("CBodyMassIndexDlg");
    QTest::newRow("caloric need") << int(ID_CALORIC_NEED) << QByteArray("CCaloricNeedDlg");
    QTest::newRow("caloric expenditure") << int(ID_CALORIC_EXPENDITURE) << QByteArray("CCaloricExpenditureDlg");
    QTest::newRow("weight control plan") << int(ID_WEIGHT_CONTROL_PLAN) << QByteArray("CWeightPlanDlg");
    QTest::newRow("about") << int(ID_APP_ABOUT) << QByteArray("CAboutDlg");
}

void MainFrameTest::toolsOpenModally()
{
    QFETCH(int, command);
    QFETCH(QByteArray, dialogClass);
    QStringList seen;
    // Set up before the dispatch, which does not return until the dialog is closed. It notes the
    // class of the dialog and dismisses it with Esc.
    ModalAnswerer<CDialog> answerer([&seen](CDialog& dialog, int) {
        seen << dialog.metaObject()->className();
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    // From the frame without a day; with one, from whichever takes it first,
    // and only from that one.
    for (const bool withDay : {false, true}) {
        if (withDay)
            Dispatch(ID_FILE_NEW);
        seen.clear();
        QVERIFY(Dispatch(command));
        // Comparing the whole list proves that exactly one dialog opened; a command handled by
        // both the view and the frame would leave two names.
        QCOMPARE(seen, QStringList({dialogClass}));
    }
    // Esc wrote nothing.
    QCOMPARE(m_folder->Settings(), kAnsweredSettings);
}

void MainFrameTest::statusBarShowsPromptsAndTheIdleMessage()
{
    CStatusBar& status = Frame().StatusBar();
    QCOMPARE(status.MessageText(), QString("For Help, press F1"));
    // A menu sends its items' prompts to the menu bar it came from.
    QMenuBar& bar = *Frame().menuBar();
    // Sends the prompt as a status tip event, as Qt does when an item is highlighted, without
    // opening the menu.
    Frame().Actions().Action(ID_DESIRABLE_WEIGHT)->showStatusText(&bar);
    QCOMPARE(status.MessageText(), QString("Find your ideal weight"));
    Frame().Actions().Action(ID_GRAMS_QUICK_INPUT)->showStatusText(&bar);
    QCOMPARE(status.MessageText(),
             QString("Right mouse button down on window will display common serving sizes in grams."));
    // An empty tip is what Qt sends when the highlight leaves; it must bring back the idle
    // message, not blank the pane.
    QStatusTipEvent leave{QString()};
    QApplication::sendEvent(&bar, &leave);
    QCOMPARE(status.MessageText(), QString("For Help, press F1"));

    // Every command of the menus and the toolbar has a prompt.
    for (unsigned menu : {kNoDayMenu, kDayMenu})
        for (const QMenu* popup : Frame().Menus(menu))
            for (const QAction* action : popup->actions())
                if (CCommandActions::CommandOf(action) != 0)
                    QVERIFY2(!action->statusTip().isEmpty(), qPrintable(action->text()));

    // The first and third keys are on and the second is off; an indicator whose key is off has
    // empty text.
    status.SetLockKeys({true, false, true});
    QCOMPARE(status.IndicatorText(59137), QString("CAP"));
    QCOMPARE(status.IndicatorText(59138), QString());
    QCOMPARE(status.IndicatorText(59139), QString("SCRL"));
}

void MainFrameTest::caloricEquivalenceFollowsTheSelectedFood()
{
    // The result depends on the weight and the favorite activity, so both are fixed before the day
    // opens; with them a value of 300 comes out as 32 minutes.
    m_folder->StoreSettings(
        QByteArray(kAnsweredSettings).replace("Current Weight=180", "Current Weight=150\nFavorite Activity=0"));
    Dispatch(ID_FILE_NEW);
    // The signal is emitted by hand, so no food has to be selected in the list; -1 stands for no
    // selection.
    emit Frame().Documents().ActiveView()->SelectedItemChanged(300);
    QCOMPARE(Frame().StatusBar().MessageText(), QString("Caloric equivalence: 32 minutes of Aerobic dance, intense"));
    // No food selected: the pane is idle, never blank.
    emit Frame().Documents().ActiveView()->SelectedItemChanged(-1);
    QCOMPARE(Frame().StatusBar().MessageText(), QString("For Help, press F1"));
    emit Frame().Documents().ActiveView()->SelectedItemChanged(300);
    // The new day becomes the active one and has no food selected, so the line of the day before
    // must go.
    Dispatch(ID_FILE_NEW);
    QCOMPARE(Frame().StatusBar().MessageText(), QString("For Help, press F1"));

    // The line follows the active day: CV1's food while CV1 is active, none
    // on CV2, and it does not outlive the last day.
    QMdiArea& area = Frame().MdiArea();
    // The list comes in creation order by default, so first() is CV1 and last() is CV2 whichever
    // is active.
    area.setActiveSubWindow(area.subWindowList().first());
    Frame().Documents().ActiveView()->findChild<QPushButton*>(QStringLiteral("IDC_I_EAT"))->click();
    // The text is kept to be compared when CV1 becomes active again; only its start is checked, as
    // the food chosen is not fixed here.
    const QString eaten = Frame().StatusBar().MessageText();
    QVERIFY2(eaten.startsWith("Caloric equivalence: "), qPrintable(eaten));
    area.setActiveSubWindow(area.subWindowList().last());
    QCOMPARE(Frame().StatusBar().MessageText(), QString("For Help, press F1"));
    area.setActiveSubWindow(area.subWindowList().first());
    QCOMPARE(Frame().StatusBar().MessageText(), eaten);
    Frame().Documents().ActiveDocument()->SetModifiedFlag(false);  // closes unasked
    Frame().Documents().CloseAllDocuments();
    QCOMPARE(Frame().StatusBar().MessageText(), QString("For Help, press F1"));
}

// The day view's find popup numbers its energy item as the caloric
// equivalence's help topic; the number is taken only from that popup, so
// routed with a day open it runs nothing: no find, no box, no status line.
void MainFrameTest::caloricEquivalenceIsRoutedPastTheDay()
{
    m_folder->StoreSettings(
        QByteArray(kAnsweredSettings).replace("Current Weight=180", "Current Weight=150\nFavorite Activity=0"));
    Dispatch(ID_FILE_NEW);
    CKesView* view = Frame().Documents().ActiveView();
    // Gives the day a food and reports it as selected, so the command is not refused merely
    // because the day is empty.
    view->GetDocument().Day().Add(0, CFood(0, 100));
    emit view->SelectedItemChanged(300);
    // Cleared so that anything the command wrote, even the idle message, would show in the
    // comparison below.
    Frame().StatusBar().SetMessageText(QString());
    // Must be in place during the dispatch; it records the message boxes that appear, and the list
    // has to stay empty.
    const MessageBoxAnswers answers({});
    QVERIFY(!Frame().Router().Query(ID_CALORIC_EQUIVALENCE).enabled);
    QVERIFY(!Dispatch(ID_CALORIC_EQUIVALENCE));
    QCOMPARE(Frame().StatusBar().MessageText(), QString());
    QCOMPARE(answers.Texts(), QStringList());
}

void MainFrameTest::toolbarAndStatusBarToggle()
{
    QVERIFY(Frame().Router().Query(ID_VIEW_TOOLBAR).checked);
    QVERIFY(Dispatch(ID_VIEW_TOOLBAR));
    // isHidden() reports an explicit hide, so the check does not depend on the frame itself being
    // on screen.
    QVERIFY(Frame().ToolBar().isHidden());
    QVERIFY(!Frame().Router().Query(ID_VIEW_TOOLBAR).checked);
    QVERIFY(Dispatch(ID_VIEW_STATUS_BAR));
    QVERIFY(Frame().StatusBar().isHidden());
    QVERIFY(Dispatch(ID_VIEW_TOOLBAR));
    QVERIFY(Dispatch(ID_VIEW_STATUS_BAR));
    QVERIFY(!Frame().ToolBar().isHidden() && !Frame().StatusBar().isHidden());
}

void MainFrameTest::windowCommandsArrangeTheDays()
{
    QVERIFY(!Frame().Router().Query(ID_WINDOW_CASCADE).enabled);
    Dispatch(ID_FILE_NEW);
    Dispatch(ID_FILE_NEW);
    Dispatch(ID_FILE_NEW);
    QMdiArea& area = Frame().MdiArea();
    // Creation order keeps the indexes steady; the stacking order would shift as windows are
    // activated or minimized.
    const QList<QMdiSubWindow*> windows = area.subWindowList(QMdiArea::CreationOrder);
    QCOMPARE(windows.size(), 3);
    QVERIFY(Dispatch(ID_WINDOW_TILE));
    for (const QMdiSubWindow* window : windows)
        QVERIFY(!window->isMaximized() && window->isVisible());

    windows[0]->showMinimized();
    windows[2]->showMinimized();
    // Puts one icon out of place, so that the command has something to correct.
    windows[0]->move(200, 100);
    QVERIFY(Dispatch(ID_WINDOW_ARRANGE));
    // QRect::bottom() is one less than top plus height: a viewport 500 high gives 499, so 1 is
    // added here and again for the icon's lower edge.
    const int bottom = area.viewport()->rect().bottom() + 1;
    QCOMPARE(windows[0]->geometry().bottomLeft() + QPoint(0, 1), QPoint(0, bottom));
    // The second day is not minimized and takes no place in the row, so the third stands directly
    // right of the first.
    QCOMPARE(windows[2]->geometry().topLeft(), QPoint(windows[0]->width(), bottom - windows[2]->height()));
}

void MainFrameTest::windowMenuListsTheDays()
{
    Dispatch(ID_FILE_NEW);
    Dispatch(ID_FILE_NEW);
    // Index 5 counts from File at 0 through Edit, View, Tools and Options to Window.
    QMenu& window = *Frame().Menus(kDayMenu)[5];
    // The list of days is filled in when the menu is about to show, so the signal is emitted
    // instead of opening the menu.
    emit window.aboutToShow();
    QCOMPARE(Items(window), QStringList({"&Cascade", "&Tile", "&Arrange Icons", "-", "&1 CV1", "&2 CV2"}));
    QVERIFY(window.actions().last()->isChecked());
    // Cascade, Tile, Arrange Icons and the separator take 0 to 3, so 4 is the first day;
    // triggering it must activate CV1.
    window.actions()[4]->trigger();
    QCOMPARE(Frame().Documents().ActiveDocument()->GetTitle(), std::string("CV1"));
    // Shown again, the list is made afresh.
    Dispatch(ID_FILE_CLOSE);
    emit window.aboutToShow();
    QCOMPARE(Items(window), QStringList({"&Cascade", "&Tile", "&Arrange Icons", "-", "&1 CV2"}));
}

void MainFrameTest::messageBoxesHaveTheDialogColours()
{
    QColor background, text;
    // The colours are copied while the box is open, because it is gone by the time the failed
    // opening returns. Accepting it lets that call go on.
    ModalAnswerer<QMessageBox> answerer([&](QMessageBox& box, int) {
        background = box.palette().color(QPalette::Window);
        text = box.palette().color(QPalette::WindowText);
        box.accept();
    });
    QVERIFY(!Frame().Documents().OpenDocumentFile(m_folder->FilePath("missing.fg3")));
    QCOMPARE(background, QColor(Qt::white));
    QCOMPARE(text, QColor(0, 0, 255));
}

void MainFrameTest::droppedFilesOpen()
{
    const QString monday = m_folder->Write("monday.fg3", kExampleDay);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(monday)});
    // The enter event has to be accepted first: in a real drag Qt delivers no drop to a widget
    // that refused it.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Frame(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Frame(), &drop);
    // The count is polled while events are processed, so the day may also open after the drop
    // event has been handled.
    QTRY_COMPARE(Frame().Documents().GetCount(), 1);
    QCOMPARE(Frame().Documents().ActiveDocument()->GetTitle(), std::string("monday.fg3"));
}

// Unlike the command line tests, these need the application object this macro creates, because
// widgets cannot exist without one.
QTEST_MAIN(MainFrameTest)
#include "main_frame_test.moc"
