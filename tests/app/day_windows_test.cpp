// SPDX-License-Identifier: GPL-3.0-or-later
// The day windows in the workspace as a user meets them: the day that takes
// over when one is closed or minimised, where new and cascaded windows go,
// the row of icons, the scroll bars of a window smaller than the day's
// layout, and the keys that close, switch and open the menu of a day.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include "app/document_manager.h"
#include "data/document.h"
#include "res/menus/commands.h"
#include "shell_fixture.h"
#include "view/day_view_shared.h"
#include "view/kes_view.h"

using namespace figurel::res;

namespace {

// How the days are laid out before a case does its part.
enum class Arrangement { kMaximised, kCascaded, kTiled, kRestored };

// Qt keeps the "[*]" placeholder for the modified mark in windowTitle(), so it is removed to let
// titles compare as plain "CV2". The call returns a copy, so the window's own title stays as it
// is. A null window gives "(none)", which turns a missing day into a readable mismatch.
QString TitleOf(const QMdiSubWindow* window)
{
    return window ? window->windowTitle().remove(QStringLiteral("[*]")) : QStringLiteral("(none)");
}

// Text for failure messages: a window at 0,0 that is 300 wide and 220 high reads "0,0 300x220".
QString Describe(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// The size the day view's layout was made for.
QSize LayoutSize()
{
    // The right and bottom edges serve as width and height, so the size is measured from the
    // view's origin.
    const CViewLayout& layout = *DayViewShared().layout;
    return {layout.panelBackground.right, layout.panelBackground.bottom};
}

}  // namespace

// Lets the enum be stored in a QVariant, as the columns of test data need. The macro has to stand
// at global scope, hence after the unnamed namespace.
Q_DECLARE_METATYPE(Arrangement)

class DayWindowsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init() before and cleanup() after each row, so every row gets a new program
    // and folder.
    void init();
    void cleanup();

    void closingADayActivatesTheLastActiveInItsState_data();
    void closingADayActivatesTheLastActiveInItsState();
    void newDaysOpenInsideTheWorkspace_data();
    void newDaysOpenInsideTheWorkspace();
    void minimisingTheActiveDayActivatesAShownOne_data();
    void minimisingTheActiveDayActivatesAShownOne();
    void windowCommandsKeepTheIconsInSight_data();
    void windowCommandsKeepTheIconsInSight();
    void aSmallDayWindowScrollsOverTheWholeLayout_data();
    void aSmallDayWindowScrollsOverTheWholeLayout();
    void aControlReachedByKeyIsScrolledIntoView();
    void windowKeys_data();
    void windowKeys();

private:
    // This and the helpers below dereference m_app, so they may be used only between init() and
    // cleanup().
    CMainFrame& Frame() { return *m_app->MainFrame(); }
    QMdiArea& Area() { return Frame().MdiArea(); }
    bool Dispatch(int id) { return Frame().Router().Dispatch(id); }
    // In creation order day CVn is at index n - 1 as long as none has been closed; activating a
    // day does not change that.
    QList<QMdiSubWindow*> Windows() { return Area().subWindowList(QMdiArea::CreationOrder); }
    // Asks for the current window and not the active one: Qt reports no active subwindow while the
    // program itself is inactive, and most cases here do not bring the frame to the front.
    QString ActiveTitle() { return TitleOf(Area().currentSubWindow()); }
    // Opens days CV1 to CVn, the last active, and lays them out.
    void OpenDays(int count, Arrangement arrangement);
    void GiveTheFrameTheKeyboard();

    // The folder comes first so that the program is destroyed before it, the same order as in
    // cleanup().
    std::unique_ptr<ShellFolder> m_folder;
    std::unique_ptr<CKesApp> m_app;
};

void DayWindowsTest::init()
{
    m_folder = std::make_unique<ShellFolder>();
    // The cases count on no day being open at this point: the first ID_FILE_NEW has to give CV1,
    // and OpenDays(3) has to leave exactly three.
    m_app = StartProgram(QStringLiteral("-e"));
    // A fixed size gives the geometry checks the same workspace to start from in each row.
    Frame().resize(1000, 700);
}

void DayWindowsTest::cleanup()
{
    // The program goes before the folder it was started with.
    m_app.reset();
    m_folder.reset();
}

void DayWindowsTest::OpenDays(int count, Arrangement arrangement)
{
    for (int day = 0; day < count; ++day)
        QVERIFY(Dispatch(ID_FILE_NEW));
    switch (arrangement) {
    // Nothing to do: days open maximised.
    case Arrangement::kMaximised:
        break;
    case Arrangement::kCascaded:
        QVERIFY(Dispatch(ID_WINDOW_CASCADE));
        break;
    case Arrangement::kTiled:
        QVERIFY(Dispatch(ID_WINDOW_TILE));
        break;
    case Arrangement::kRestored:
        // Called on the active day only; the other cases lay out the days by a command.
        Area().currentSubWindow()->showNormal();
        break;
    }
    // Handles the pending layout and state events, so that geometry read by the caller is settled.
    QCoreApplication::processEvents();
}

void DayWindowsTest::GiveTheFrameTheKeyboard()
{
    // Only the key cases need this: without an active window there is no focus widget to send keys
    // to.
    Frame().show();
    Frame().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Frame()));
}

void DayWindowsTest::closingADayActivatesTheLastActiveInItsState_data()
{
    QTest::addColumn<Arrangement>("arrangement");
    QTest::addColumn<int>("visited");  // the day made active before the close, 0 for none
    QTest::addColumn<QString>("next");
    QTest::newRow("maximised, the last of three") << Arrangement::kMaximised << 0 << "CV2";
    // CV3 is active after opening, so visiting CV1 makes the order of use CV1, CV3, CV2. Closing
    // CV1 has to lead to CV3, the day used before it, and not to its neighbour CV2.
    QTest::newRow("maximised, the first of three after a visit") << Arrangement::kMaximised << 1 << "CV3";
    QTest::newRow("cascaded, the last of three") << Arrangement::kCascaded << 0 << "CV2";
    QTest::newRow("tiled, the first of three after a visit") << Arrangement::kTiled << 1 << "CV3";
}

void DayWindowsTest::closingADayActivatesTheLastActiveInItsState()
{
    QFETCH(Arrangement, arrangement);
    QFETCH(int, visited);
    QFETCH(QString, next);
    OpenDays(3, arrangement);
    if (visited)
        Area().setActiveSubWindow(Windows()[visited - 1]);
    // Taken after the visit, so the check below also shows that switching days kept the
    // arrangement.
    const bool maximised = Area().currentSubWindow()->isMaximized();
    QCOMPARE(maximised, arrangement == Arrangement::kMaximised);
    // Recorded before the close, to be compared with the places of the days that remain.
    QList<QRect> places;
    for (const QMdiSubWindow* window : Windows())
        places << window->geometry();

    QVERIFY(Dispatch(ID_FILE_CLOSE));
    QTRY_COMPARE(ActiveTitle(), next);
    QMdiSubWindow* active = Area().currentSubWindow();
    QCOMPARE(active->isMaximized(), maximised);
    QCOMPARE(Frame().Documents().ActiveDocument()->GetTitle(), next.toStdString());
    // The frame puts the title of a maximised day in square brackets, [CV2], and that of any other
    // day without them.
    const QString title = maximised ? QStringLiteral("Calvane Figurel - [%1]") : QStringLiteral("Calvane Figurel - %1");
    QTRY_COMPARE(ShownTitle(Frame()), title.arg(next));
    // Restored days stay where they were; none goes off the workspace.
    for (const QMdiSubWindow* window : Windows()) {
        // A maximised day has the workspace's geometry and no place of its own. Restored days that
        // lie beside a maximised one need only be inside the workspace; in the other arrangements
        // they must also have kept their place.
        if (window->isMaximized())
            continue;
        QVERIFY2(Area().viewport()->rect().contains(window->geometry()), qPrintable(Describe(window->geometry())));
        if (!maximised)
            QVERIFY(places.contains(window->geometry()));
    }
}

void DayWindowsTest::newDaysOpenInsideTheWorkspace_data()
{
    QTest::addColumn<Arrangement>("arrangement");
    QTest::addColumn<int>("icons");  // days minimised before the new ones open
    QTest::addColumn<int>("newDays");
    QTest::newRow("after Cascade") << Arrangement::kCascaded << 0 << 6;
    QTest::newRow("after Tile") << Arrangement::kTiled << 0 << 3;
    // The longest run: a placement that only steps down and to the right would have the most
    // chances to leave the workspace.
    QTest::newRow("after a restore") << Arrangement::kRestored << 0 << 12;
    QTest::newRow("beside an icon") << Arrangement::kCascaded << 1 << 4;
    QTest::newRow("maximised, where they come back to") << Arrangement::kMaximised << 0 << 4;
}

void DayWindowsTest::newDaysOpenInsideTheWorkspace()
{
    QFETCH(Arrangement, arrangement);
    QFETCH(int, icons);
    QFETCH(int, newDays);
    OpenDays(3, arrangement);
    for (int i = 0; i < icons; ++i)
        Windows()[i]->showMinimized();
    QCoreApplication::processEvents();
    // The workspace less the row of icons. QRect's bottom is inclusive, so with the highest icon
    // starting at 600 the free space ends at 599. With no icons it is the whole viewport.
    QRect free = Area().viewport()->rect();
    for (const QMdiSubWindow* window : Windows())
        if (window->isMinimized())
            free.setBottom(std::min(free.bottom(), window->geometry().top() - 1));

    // Only restored days count, as minimised and maximised ones do not show a normal place.
    QList<QPoint> corners;
    for (const QMdiSubWindow* window : Windows())
        if (!window->isMinimized() && !window->isMaximized())
            corners << window->geometry().topLeft();
    for (int day = 0; day < newDays; ++day) {
        QVERIFY(Dispatch(ID_FILE_NEW));
        QMdiSubWindow* added = Area().currentSubWindow();
        QCOMPARE(added->isMaximized(), arrangement == Arrangement::kMaximised);
        // Restoring the new day brings out the place it would come back to. It is maximised again
        // at the end of the round, so that the next day opens under the same conditions.
        if (added->isMaximized()) {
            added->showNormal();
            QCoreApplication::processEvents();
        }
        const QRect place = added->geometry();
        QVERIFY2(free.contains(place), qPrintable(Describe(place) + " outside " + Describe(free)));
        // Large enough to work in; the first few do not hide another day exactly.
        QVERIFY(place.width() >= free.width() / 2 && place.height() >= free.height() / 2);
        // Only the first three new days need a corner of their own. Each is compared with the
        // earlier days and the new ones before it; later days may reuse a corner.
        if (day < 3)
            QVERIFY2(!corners.contains(place.topLeft()), qPrintable(Describe(place)));
        corners << place.topLeft();
        if (arrangement == Arrangement::kMaximised)
            added->showMaximized();
    }
}

void DayWindowsTest::minimisingTheActiveDayActivatesAShownOne_data()
{
    QTest::addColumn<Arrangement>("arrangement");
    QTest::addColumn<QList<int>>("minimised");  // in this order, numbered from 1
    QTest::addColumn<QString>("active");
    QTest::addColumn<bool>("activeShown");
    QTest::newRow("cascaded, the last") << Arrangement::kCascaded << QList<int>{3} << "CV2" << true;
    // Minimising CV3 hands over to CV2; minimising that leaves only CV1 shown.
    QTest::newRow("cascaded, the last two") << Arrangement::kCascaded << QList<int>{3, 2} << "CV1" << true;
    QTest::newRow("maximised, the last") << Arrangement::kMaximised << QList<int>{3} << "CV2" << true;
    // With nothing else to show, the last icon stays the active day, in sight.
    QTest::newRow("cascaded, all") << Arrangement::kCascaded << QList<int>{3, 2, 1} << "CV1" << false;
}

void DayWindowsTest::minimisingTheActiveDayActivatesAShownOne()
{
    QFETCH(Arrangement, arrangement);
    QFETCH(QList<int>, minimised);
    QFETCH(QString, active);
    QFETCH(bool, activeShown);
    OpenDays(3, arrangement);
    for (const int day : minimised) {
        // Days are numbered from 1, the list from 0. Events are handled after each one, because
        // the next handover depends on the last.
        Windows()[day - 1]->showMinimized();
        QCoreApplication::processEvents();
    }
    QTRY_COMPARE(ActiveTitle(), active);
    QCOMPARE(Area().currentSubWindow()->isMinimized(), !activeShown);
    // No brackets in any row, the maximised one included: the day that takes over there is shown,
    // but not maximised.
    QTRY_COMPARE(ShownTitle(Frame()), QStringLiteral("Calvane Figurel - %1").arg(active));
    // The keys go to the day the title names.
    QStringList offered;
    // Takes the place of the file dialog and records the suggested name, which is built from the
    // title. For CV2 it is "CV2.fg3", so the name tells which day the command reached.
    Frame().Documents().SetSaveChooser([&offered](QWidget*, const QString& suggestion) {
        offered << suggestion;
        return QString();
    });
    Dispatch(ID_FILE_SAVE);
    // Exactly one entry: one day was asked, and only once.
    QCOMPARE(offered, QStringList({active + ".fg3"}));
}

void DayWindowsTest::windowCommandsKeepTheIconsInSight_data()
{
    QTest::addColumn<int>("command");
    QTest::newRow("Cascade") << int(ID_WINDOW_CASCADE);
    QTest::newRow("Tile") << int(ID_WINDOW_TILE);
    QTest::newRow("Arrange Icons") << int(ID_WINDOW_ARRANGE);
}

void DayWindowsTest::windowCommandsKeepTheIconsInSight()
{
    QFETCH(int, command);
    OpenDays(6, Arrangement::kCascaded);
    // CV1 and CV4 become icons, which leaves four days shown. Taking one from the middle makes
    // sure the icons are not simply the oldest days.
    Windows()[0]->showMinimized();
    Windows()[3]->showMinimized();
    QCoreApplication::processEvents();
    // The shown days are moved over the whole workspace, the icons under them.
    const QRect space = Area().viewport()->rect();
    for (QMdiSubWindow* window : Windows())
        if (!window->isMinimized())
            window->setGeometry(space);
    // Makes a shown day the active one, so the command starts with a day lying over the icons.
    Area().setActiveSubWindow(Windows()[5]);

    QVERIFY(Dispatch(command));
    QCoreApplication::processEvents();
    // Stacking order runs from the bottom to the top, so the windows after index i are those above
    // window i.
    const QList<QMdiSubWindow*> stacking = Area().subWindowList(QMdiArea::StackingOrder);
    int icons = 0;
    for (qsizetype i = 0; i < stacking.size(); ++i) {
        const QMdiSubWindow* icon = stacking[i];
        if (!icon->isMinimized())
            continue;
        ++icons;
        // In the row along the bottom of the workspace.
        QVERIFY2(space.contains(icon->geometry()), qPrintable(Describe(icon->geometry())));
        // An equal bottom edge for each icon means that they stand in one row.
        QCOMPARE(icon->geometry().bottom(), space.bottom());
        // The windows above include the other icon as well, so the icons may not overlap each
        // other either.
        for (qsizetype above = i + 1; above < stacking.size(); ++above)
            QVERIFY2(!stacking[above]->geometry().intersects(icon->geometry()),
                     qPrintable(TitleOf(stacking[above]) + " covers " + TitleOf(icon)));
    }
    // Without this count the loop would also pass if no icon were found.
    QCOMPARE(icons, 2);
    // The remaining checks are about laying out the shown days, which only Cascade and Tile do.
    if (command == ID_WINDOW_ARRANGE)
        return;
    // The days are laid out in the space above the icons.
    for (const QMdiSubWindow* window : Windows()) {
        if (window->isMinimized())
            continue;
        QVERIFY2(space.contains(window->geometry()), qPrintable(Describe(window->geometry())));
        // Each shown day is held against both icons whatever the stacking, so a day lying under an
        // icon fails too.
        for (const QMdiSubWindow* icon : Windows())
            if (icon->isMinimized())
                QVERIFY2(!window->geometry().intersects(icon->geometry()), qPrintable(TitleOf(window)));
    }
}

void DayWindowsTest::aSmallDayWindowScrollsOverTheWholeLayout_data()
{
    QTest::addColumn<Arrangement>("arrangement");
    QTest::addColumn<int>("days");
    QTest::newRow("maximised") << Arrangement::kMaximised << 1;
    QTest::newRow("restored") << Arrangement::kRestored << 2;
    QTest::newRow("cascaded") << Arrangement::kCascaded << 3;
    QTest::newRow("tiled") << Arrangement::kTiled << 4;
}

void DayWindowsTest::aSmallDayWindowScrollsOverTheWholeLayout()
{
    QFETCH(Arrangement, arrangement);
    QFETCH(int, days);
    OpenDays(days, arrangement);
    const QSize layout = LayoutSize();
    for (QMdiSubWindow* window : Windows()) {
        // The subwindow holds a scroll area and the scroll area holds the view, so the view is
        // reached in two steps.
        auto* scroller = qobject_cast<QScrollArea*>(window->widget());
        QVERIFY2(scroller, "the day view scrolls in its window");
        const QWidget* view = scroller->widget();
        QVERIFY(qobject_cast<const CKesView*>(view));
        // The viewport's size is what is left after visible scroll bars, which is the part of the
        // day really in sight.
        const QSize shown = scroller->viewport()->size();
        QScrollBar* across = scroller->horizontalScrollBar();
        QScrollBar* down = scroller->verticalScrollBar();
        if (window->isMaximized()) {
            // The maximised day is the one the layout was made from, whole.
            QCOMPARE(shown, layout);
            QCOMPARE(view->size(), layout);
            QVERIFY(!across->isVisible() && !down->isVisible());
            continue;
        }
        // A precondition for the rest: if the window held the whole layout, the scroll bars would
        // have nothing to prove.
        QVERIFY2(shown.width() < layout.width() || shown.height() < layout.height(), qPrintable(TitleOf(window)));
        // The view keeps its layout; the bars reach all of it.
        QVERIFY(view->width() >= layout.width() && view->height() >= layout.height());
        // A bar shows only in the direction that is too small; one may be there without the other.
        QCOMPARE(across->isVisible(), shown.width() < layout.width());
        QCOMPARE(down->isVisible(), shown.height() < layout.height());
        // The range plus the visible part has to equal the layout. If the layout were 800 wide
        // with 300 shown, the maximum would be 500; with 900 shown it would be 0, and the sum is
        // then the viewport's own width.
        QCOMPARE(across->maximum() + shown.width(), std::max(layout.width(), shown.width()));
        QCOMPARE(down->maximum() + shown.height(), std::max(layout.height(), shown.height()));
        // Scrolled to the far end, the layout's last corner is in sight.
        across->setValue(across->maximum());
        down->setValue(down->maximum());
        // Pixels count from 0, so the last one is at width - 1 and height - 1. mapTo() takes the
        // scrolled position into account.
        const QPoint corner = view->mapTo(scroller->viewport(), QPoint(layout.width() - 1, layout.height() - 1));
        QVERIFY2(scroller->viewport()->rect().contains(corner), qPrintable(TitleOf(window)));
    }
}

void DayWindowsTest::aControlReachedByKeyIsScrolledIntoView()
{
    OpenDays(1, Arrangement::kRestored);
    GiveTheFrameTheKeyboard();
    QMdiSubWindow* window = Area().currentSubWindow();
    // Small enough that the layout does not fit, so the focus can move to a control outside the
    // visible part.
    window->setGeometry(0, 0, 300, 220);
    auto* scroller = qobject_cast<QScrollArea*>(window->widget());
    QVERIFY(scroller);
    QWidget* view = scroller->widget();
    // The group order buttons stand at the top, I Eat after them further down.
    QWidget* reverseOrder = view->findChild<QWidget*>(QStringLiteral("IDC_REVERSE_ORDER"));
    QWidget* iEat = view->findChild<QWidget*>(QStringLiteral("IDC_I_EAT"));
    QVERIFY(reverseOrder && iEat);
    // The focus is set directly to choose the starting point; the Tab key that follows is the step
    // under test, and it relies on I Eat being next in the tab order.
    reverseOrder->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(reverseOrder->hasFocus());
    QTest::keyClick(reverseOrder, Qt::Key_Tab);
    QTRY_VERIFY(iEat->hasFocus());
    // The button's rectangle in viewport coordinates. All of it has to lie inside, so a button
    // that is partly cut off fails.
    const QRect shown(iEat->mapTo(scroller->viewport(), QPoint()), iEat->size());
    QVERIFY2(scroller->viewport()->rect().contains(shown), qPrintable(Describe(shown)));
}

void DayWindowsTest::windowKeys_data()
{
    QTest::addColumn<Arrangement>("arrangement");
    // Key and modifiers travel as plain integers and are turned back into Qt's types where the key
    // is sent.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("days");  // open afterwards
    QTest::addColumn<QString>("active");
    QTest::addColumn<bool>("systemMenu");
    const int ctrl = Qt::ControlModifier;
    const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    QTest::newRow("Ctrl+F4 closes the day")
        << Arrangement::kMaximised << int(Qt::Key_F4) << ctrl << 2 << "CV2" << false;
    // CV3 is active after opening and is the last day, so the step forward wraps round to CV1.
    QTest::newRow("Ctrl+F6 goes to the next day")
        << Arrangement::kMaximised << int(Qt::Key_F6) << ctrl << 3 << "CV1" << false;
    QTest::newRow("Ctrl+Shift+F6 goes to the previous day")
        << Arrangement::kCascaded << int(Qt::Key_F6) << ctrlShift << 3 << "CV2" << false;
    // Opening the menu changes nothing else: three days stay open and CV3 stays active.
    QTest::newRow("Alt+- opens the day's window menu")
        << Arrangement::kCascaded << int(Qt::Key_Minus) << int(Qt::AltModifier) << 3 << "CV3" << true;
    QTest::newRow("Alt+- on a maximised day")
        << Arrangement::kMaximised << int(Qt::Key_Minus) << int(Qt::AltModifier) << 3 << "CV3" << true;
}

void DayWindowsTest::windowKeys()
{
    QFETCH(Arrangement, arrangement);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, days);
    QFETCH(QString, active);
    QFETCH(bool, systemMenu);
    OpenDays(3, arrangement);
    GiveTheFrameTheKeyboard();
    // The key goes to the widget that has the focus, as a real one would, so
    // GiveTheFrameTheKeyboard() has to come first.
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTRY_COMPARE(Frame().Documents().GetCount(), days);
    QTRY_COMPARE(ActiveTitle(), active);
    // Closing or switching days keeps them maximised or cascaded as they were.
    QCOMPARE(Area().currentSubWindow()->isMaximized(), arrangement == Arrangement::kMaximised);
    QMenu* menu = Area().currentSubWindow()->systemMenu();
    QVERIFY(menu);
    if (systemMenu) {
        QTRY_VERIFY(menu->isVisible());
        // The open popup has to be the active day's own window menu and not one of the menu bar's.
        QCOMPARE(QApplication::activePopupWidget(), menu);
        // Closed here so that no popup is still open when cleanup() takes the program down.
        menu->close();
    } else {
        QVERIFY(!menu->isVisible());
    }
}

QTEST_MAIN(DayWindowsTest)
#include "day_windows_test.moc"
