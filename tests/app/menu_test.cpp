// SPDX-License-Identifier: GPL-3.0-or-later
// The menus as a user meets them: a menu opened from the keyboard shows the
// prompt of its highlighted item at once; Cascade leaves every day window
// usable, Tile still works after it, and the list of days marks only the
// active one.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QtTest>

#include "app/status_bar.h"
#include "res/menus/commands.h"
#include "res/menus/menus.h"
#include "shell_fixture.h"

using namespace figurel::res;

class MenuTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void aMenuOpenedByKeyShowsItsPrompt();
    void cascadeStaggersUsableWindows_data();
    void cascadeStaggersUsableWindows();
    void onlyTheActiveDayIsMarked();

private:
    CMainFrame& Frame() { return *m_app->MainFrame(); }
    bool Dispatch(int id) { return Frame().Router().Dispatch(id); }

    std::unique_ptr<ShellFolder> m_folder;
    std::unique_ptr<CKesApp> m_app;
};

void MenuTest::init()
{
    m_folder = std::make_unique<ShellFolder>();
    m_app = StartProgram(QStringLiteral("-e"));
    Frame().resize(1000, 700);
}

void MenuTest::cleanup()
{
    m_app.reset();
    m_folder.reset();
}

void MenuTest::aMenuOpenedByKeyShowsItsPrompt()
{
    Frame().show();
    QVERIFY(QTest::qWaitForWindowActive(&Frame()));
    QTest::keyClick(&Frame(), Qt::Key_F, Qt::AltModifier);
    QMenu* file = Frame().Menus(kNoDayMenu)[0];
    QTRY_VERIFY(file->isVisible());
    QVERIFY(file->activeAction());
    QTRY_COMPARE(Frame().StatusBar().MessageText(), file->activeAction()->statusTip());
    QTest::keyClick(file, Qt::Key_Escape);
}

void MenuTest::cascadeStaggersUsableWindows_data()
{
    QTest::addColumn<int>("days");
    QTest::addColumn<bool>("tiledFirst");
    for (int days : {1, 3, 8}) {
        QTest::addRow("%d days", days) << days << false;
        QTest::addRow("%d days, tiled first", days) << days << true;
    }
}

void MenuTest::cascadeStaggersUsableWindows()
{
    QFETCH(int, days);
    QFETCH(bool, tiledFirst);
    for (int day = 0; day < days; ++day)
        Dispatch(ID_FILE_NEW);
    if (tiledFirst)
        QVERIFY(Dispatch(ID_WINDOW_TILE));
    QVERIFY(Dispatch(ID_WINDOW_CASCADE));

    QMdiArea& area = Frame().MdiArea();
    const QRect space = area.viewport()->rect();
    const QList<QMdiSubWindow*> windows = area.subWindowList(QMdiArea::StackingOrder);
    QCOMPARE(windows.size(), days);
    QPoint previous(-1, -1);
    for (const QMdiSubWindow* window : windows) {
        const QRect frame = window->geometry();
        QVERIFY2(space.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(frame.x()).arg(frame.y())
                                                       .arg(frame.width()).arg(frame.height())));
        // Large enough to work in: at least half the workspace each way.
        QVERIFY(frame.width() >= space.width() / 2 && frame.height() >= space.height() / 2);
        QVERIFY(frame.x() > previous.x() && frame.y() > previous.y());
        previous = frame.topLeft();
    }
    // The last one reaches the workspace's corner, as large as it allows.
    QCOMPARE(windows.last()->geometry().bottomRight(), space.bottomRight());

    QVERIFY(Dispatch(ID_WINDOW_TILE));
    for (const QMdiSubWindow* window : windows)
        QVERIFY(space.contains(window->geometry()));
}

void MenuTest::onlyTheActiveDayIsMarked()
{
    for (int day = 0; day < 3; ++day)
        Dispatch(ID_FILE_NEW);
    QMenu& window = *Frame().Menus(kDayMenu)[5];
    emit window.aboutToShow();
    const QList<QAction*> days = window.actions().mid(4);
    QCOMPARE(days.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const bool active = i == 2;
        QCOMPARE(days[i]->isCheckable(), active);
        QCOMPARE(days[i]->isChecked(), active);
    }
}

QTEST_MAIN(MenuTest)
#include "menu_test.moc"
