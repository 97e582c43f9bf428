// SPDX-License-Identifier: GPL-3.0-or-later
// The day windows in the workspace as a user meets them: the scroll bars of
// a window smaller than the day's layout.
#include <QMdiArea>
#include <QMdiSubWindow>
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

QString TitleOf(const QMdiSubWindow* window)
{
    return window ? window->windowTitle().remove(QStringLiteral("[*]")) : QStringLiteral("(none)");
}

QString Describe(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// The size the day view's layout was made for.
QSize LayoutSize()
{
    const CViewLayout& layout = *DayViewShared().layout;
    return {layout.panelBackground.right, layout.panelBackground.bottom};
}

}  // namespace

Q_DECLARE_METATYPE(Arrangement)

class DayWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void aSmallDayWindowScrollsOverTheWholeLayout_data();
    void aSmallDayWindowScrollsOverTheWholeLayout();
    void aControlReachedByKeyIsScrolledIntoView();

private:
    CMainFrame& Frame() { return *m_app->MainFrame(); }
    QMdiArea& Area() { return Frame().MdiArea(); }
    bool Dispatch(int id) { return Frame().Router().Dispatch(id); }
    QList<QMdiSubWindow*> Windows() { return Area().subWindowList(QMdiArea::CreationOrder); }
    QString ActiveTitle() { return TitleOf(Area().currentSubWindow()); }
    // Opens days CV1 to CVn, the last active, and lays them out.
    void OpenDays(int count, Arrangement arrangement);
    void GiveTheFrameTheKeyboard();

    std::unique_ptr<ShellFolder> m_folder;
    std::unique_ptr<CKesApp> m_app;
};

void DayWindowsTest::init()
{
    m_folder = std::make_unique<ShellFolder>();
    m_app = StartProgram(QStringLiteral("-e"));
    Frame().resize(1000, 700);
}

void DayWindowsTest::cleanup()
{
    m_app.reset();
    m_folder.reset();
}

void DayWindowsTest::OpenDays(int count, Arrangement arrangement)
{
    for (int day = 0; day < count; ++day)
        QVERIFY(Dispatch(ID_FILE_NEW));
    switch (arrangement) {
    case Arrangement::kMaximised:
        break;
    case Arrangement::kCascaded:
        QVERIFY(Dispatch(ID_WINDOW_CASCADE));
        break;
    case Arrangement::kTiled:
        QVERIFY(Dispatch(ID_WINDOW_TILE));
        break;
    case Arrangement::kRestored:
        Area().currentSubWindow()->showNormal();
        break;
    }
    QCoreApplication::processEvents();
}

void DayWindowsTest::GiveTheFrameTheKeyboard()
{
    Frame().show();
    Frame().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Frame()));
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
        auto* scroller = qobject_cast<QScrollArea*>(window->widget());
        QVERIFY2(scroller, "the day view scrolls in its window");
        const QWidget* view = scroller->widget();
        QVERIFY(qobject_cast<const CKesView*>(view));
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
        QVERIFY2(shown.width() < layout.width() || shown.height() < layout.height(), qPrintable(TitleOf(window)));
        // The view keeps its layout; the bars reach all of it.
        QVERIFY(view->width() >= layout.width() && view->height() >= layout.height());
        QCOMPARE(across->isVisible(), shown.width() < layout.width());
        QCOMPARE(down->isVisible(), shown.height() < layout.height());
        QCOMPARE(across->maximum() + shown.width(), std::max(layout.width(), shown.width()));
        QCOMPARE(down->maximum() + shown.height(), std::max(layout.height(), shown.height()));
        // Scrolled to the far end, the layout's last corner is in sight.
        across->setValue(across->maximum());
        down->setValue(down->maximum());
        const QPoint corner = view->mapTo(scroller->viewport(), QPoint(layout.width() - 1, layout.height() - 1));
        QVERIFY2(scroller->viewport()->rect().contains(corner), qPrintable(TitleOf(window)));
    }
}

void DayWindowsTest::aControlReachedByKeyIsScrolledIntoView()
{
    OpenDays(1, Arrangement::kRestored);
    GiveTheFrameTheKeyboard();
    QMdiSubWindow* window = Area().currentSubWindow();
    window->setGeometry(0, 0, 300, 220);
    auto* scroller = qobject_cast<QScrollArea*>(window->widget());
    QVERIFY(scroller);
    QWidget* view = scroller->widget();
    QWidget* foodList = view->findChild<QWidget*>(QStringLiteral("IDC_FOOD_LIST"));
    QWidget* iEat = view->findChild<QWidget*>(QStringLiteral("IDC_I_EAT"));
    QVERIFY(foodList && iEat);
    foodList->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(foodList->hasFocus());
    QTest::keyClick(foodList, Qt::Key_Tab);
    QTRY_VERIFY(iEat->hasFocus());
    const QRect shown(iEat->mapTo(scroller->viewport(), QPoint()), iEat->size());
    QVERIFY2(scroller->viewport()->rect().contains(shown), qPrintable(Describe(shown)));
}

QTEST_MAIN(DayWindowsTest)
#include "day_windows_test.moc"
