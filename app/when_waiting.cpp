// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/when_waiting.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

// Polls from the event loop until the program is ready, then runs the action once. A timeout that
// finds the window not yet exposed, or the start-up unfinished with no dialog open, just returns
// and leaves the check to the next one. The callbacks are copied into the timer's connection,
// since they are needed after this function returns.
void WhenWaitingForUser(QObject& owner, std::function<QWidget*()> window, std::function<bool()> done,
                        std::function<void()> action)
{
    // A zero timer fires each time the event loop has nothing else to do.
    auto* idle = new QTimer(&owner);
    idle->setInterval(0);
    QObject::connect(idle, &QTimer::timeout, idle, [idle, window, done, action] {
        const QWidget* shown = window();
        if (!shown || !shown->isVisible() || !shown->windowHandle() || !shown->windowHandle()->isExposed())
            return;
        if (!done() && !QApplication::activeModalWidget())
            return;
        // Stopped before the action runs, as an action with an event loop of its own would
        // otherwise let the timer fire again.
        idle->stop();
        idle->deleteLater();
        action();
    });
    idle->start();
}

void EndProgram(int code)
{
    if (!QApplication::activeModalWidget()) {
        QCoreApplication::exit(code);
        return;
    }
    // _Exit runs no destructors or exit handlers and need not flush the streams, so buffered
    // output would be lost without this.
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(code);
}
