// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cascade_windows.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionTitleBar>

#include <algorithm>

#include "app/arrange_icons.h"

namespace {

// One step of the staircase each way: a title bar, so every title shows.
int CascadeStep(const QMdiSubWindow& window)
{
    QStyleOptionTitleBar option;
    option.initFrom(&window);
    return std::max(1, window.style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, &window));
}

// How many steps fit before the staircase starts again at the top: as many
// as leave a window of size inside space.
int StepsThatFit(const QRect& space, const QSize& size, int step)
{
    const int free = std::min(space.width() - size.width(), space.height() - size.height());
    return 1 + std::max(0, free / step);
}

QPoint Step(const QRect& space, int step, int index)
{
    return space.topLeft() + QPoint(index * step, index * step);
}

}  // namespace

void CascadeWindows(QMdiArea& area)
{
    ArrangeIcons(area);
    const QRect space = SpaceAboveIcons(area);
    // The least recently active first, so the active day ends in front.
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* window : area.subWindowList(QMdiArea::ActivationHistoryOrder))
        if (!window->isHidden() && !window->isMinimized())
            windows << window;
    if (windows.isEmpty())
        return;
    const int step = CascadeStep(*windows.front());
    // The staircase starts again at the top before a window would be
    // smaller than half the space.
    const QSize half(space.width() / 2, space.height() / 2);
    const int steps = std::min(static_cast<int>(windows.size()), StepsThatFit(space, half, step));
    const QSize size = space.size() - QSize(step, step) * (steps - 1);
    for (qsizetype i = 0; i < windows.size(); ++i) {
        QMdiSubWindow* window = windows[i];
        if (window->isMaximized())
            window->showNormal();
        const QPoint corner = Step(space, step, static_cast<int>(i % steps));
        window->setGeometry(QRect(corner, size.expandedTo(window->minimumSizeHint())));
        window->raise();
    }
}

QRect NewWindowPlace(const QMdiArea& area, const QMdiSubWindow& window)
{
    const QRect space = SpaceAboveIcons(area);
    const QSize size = QSize(space.width() * 3 / 4, space.height() * 3 / 4)
                           .expandedTo(window.minimumSizeHint())
                           .boundedTo(space.size());
    const int step = CascadeStep(window);
    const int steps = StepsThatFit(space, size, step);
    QList<QPoint> taken;
    int open = 0;
    for (const QMdiSubWindow* other : area.subWindowList()) {
        if (other == &window)
            continue;
        ++open;
        if (!other->isHidden() && !other->isMinimized() && !other->isMaximized())
            taken << other->geometry().topLeft();
    }
    for (int i = 0; i < steps; ++i) {
        const QPoint corner = Step(space, step, (open + i) % steps);
        if (!taken.contains(corner))
            return QRect(corner, size);
    }
    return QRect(Step(space, step, open % steps), size);
}
