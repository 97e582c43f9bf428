// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/next_active_window.h"

#include <QMdiArea>
#include <QMdiSubWindow>

QMdiSubWindow* NextActiveWindow(const QMdiArea& area, const QMdiSubWindow* leaving)
{
    // The history lists the most recently active last.
    const QList<QMdiSubWindow*> history = area.subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto it = history.rbegin(); it != history.rend(); ++it)
        if (*it != leaving && !(*it)->isHidden() && !(*it)->isMinimized())
            return *it;
    return nullptr;
}
