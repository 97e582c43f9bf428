// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/arrange_icons.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>
#include <vector>

namespace {

// Lays the minimised windows out in rows from the bottom left of the viewport. IconRows only works
// out the places, and both public functions rely on it: one moves the icons there, the other
// returns the space left above them. The two therefore agree even before the icons have been
// moved.
struct CIconRows {
    std::vector<std::pair<QMdiSubWindow*, QPoint>> corners;
    int top = 0;  // of the highest row
};

CIconRows IconRows(const QMdiArea& area)
{
    const QRect space = area.viewport()->rect();
    CIconRows rows;
    int x = space.left();
    int bottom = space.bottom() + 1;
    int rowHeight = 0;
    for (QMdiSubWindow* window : area.subWindowList(QMdiArea::CreationOrder)) {
        if (!window->isMinimized() || window->isHidden())
            continue;
        const QSize size = window->size();
        // The first icon of a row is placed even when it is wider than the viewport, so no row
        // stays empty. In a viewport 300 wide with icons of 160, the second would end at 320 and
        // starts a new row.
        if (x > space.left() && x + size.width() > space.right() + 1) {
            x = space.left();
            bottom -= rowHeight;
            rowHeight = 0;
        }
        rows.corners.emplace_back(window, QPoint(x, bottom - size.height()));
        x += size.width();
        rowHeight = std::max(rowHeight, size.height());
    }
    rows.top = bottom - rowHeight;
    return rows;
}

}  // namespace

void ArrangeIcons(QMdiArea& area)
{
    // A maximised day covers the workspace, icons and all, as it should.
    const QList<QMdiSubWindow*> windows = area.subWindowList();
    const bool maximised = std::any_of(windows.begin(), windows.end(), [](const QMdiSubWindow* window) {
        return window->isVisible() && window->isMaximized();
    });
    for (const auto& [icon, corner] : IconRows(area).corners) {
        icon->move(corner);
        if (!maximised)
            icon->raise();
    }
}

QRect SpaceAboveIcons(const QMdiArea& area)
{
    QRect space = area.viewport()->rect();
    space.setBottom(IconRows(area).top - 1);
    return space;
}
