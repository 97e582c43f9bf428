// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cascade_windows.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

void CascadeWindows(QMdiArea& area)
{
    // Qt staggers the windows in its own order but sizes each to its size
    // hint, which a day view leaves open; the sizes are ours.
    area.cascadeSubWindows();
    QList<QMdiSubWindow*> windows;
    QPoint farthest;
    for (QMdiSubWindow* window : area.subWindowList()) {
        if (window->isHidden() || window->isMinimized())
            continue;
        windows << window;
        farthest.setX(std::max(farthest.x(), window->x()));
        farthest.setY(std::max(farthest.y(), window->y()));
    }
    const QRect space = area.viewport()->rect();
    for (QMdiSubWindow* window : windows) {
        const QSize fits(space.width() - farthest.x(), space.height() - farthest.y());
        window->resize(fits.expandedTo(window->minimumSizeHint()));
    }
}
