// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tile_windows.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <cmath>

#include "app/arrange_icons.h"

// Arranges the icons, measures the space above them and divides it among the windows that are
// neither hidden nor minimized. The grid is as near to square as the count allows, with any extra
// going to columns.
void TileWindows(QMdiArea& area)
{
    ArrangeIcons(area);
    const QRect space = SpaceAboveIcons(area);
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* window : area.subWindowList(QMdiArea::CreationOrder))
        if (!window->isHidden() && !window->isMinimized())
            windows << window;
    const int count = static_cast<int>(windows.size());
    if (count == 0)
        return;
    // Five windows: the root, about 2.24, rounds up to 3 columns, and (5 + 2) / 3 gives 2 rows.
    const int columns = static_cast<int>(std::ceil(std::sqrt(count)));
    const int rows = (count + columns - 1) / columns;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        // With five windows the last row holds 5 - 3 = 2, each half the width.
        const int inRow = row == rows - 1 ? count - row * columns : columns;
        const int column = i % columns;
        // Multiplying before dividing makes one window's end the next one's start, so rounding
        // leaves no gap: a width of 100 in three is cut at 0, 33, 66 and 100.
        const QPoint topLeft(space.left() + space.width() * column / inRow, space.top() + space.height() * row / rows);
        const QPoint end(space.left() + space.width() * (column + 1) / inRow,
                         space.top() + space.height() * (row + 1) / rows);
        QMdiSubWindow* window = windows[i];
        if (window->isMaximized())
            window->showNormal();
        // QRect takes its second corner as inside the rectangle, hence one pixel less than end.
        window->setGeometry(QRect(topLeft, end - QPoint(1, 1)));
    }
}
