// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/day_window.h"

#include <QFocusEvent>
#include <QKeySequence>
#include <QMenu>
#include <QScrollArea>

#include <algorithm>

#include "res/menus/menus.h"
#include "view/kes_view.h"

namespace {

bool IsAcceleratorKey(const QKeySequence& key)
{
    const auto keys = figurel::res::Accelerators();
    return std::any_of(keys.begin(), keys.end(), [&key](const figurel::res::Accelerator& accelerator) {
        return QKeySequence(QString::fromLatin1(accelerator.keys), QKeySequence::PortableText) == key;
    });
}

// The window's own menu binds keys of the desktop's choosing to its items;
// those the accelerator table binds (Ctrl+F4 closing the day) are the
// table's alone, or neither would act.
void LeaveAcceleratorKeysToTheTable(QMenu& menu)
{
    for (QAction* item : menu.actions()) {
        QList<QKeySequence> keys = item->shortcuts();
        if (keys.removeIf(IsAcceleratorKey) > 0)
            item->setShortcuts(keys);
    }
}

}  // namespace

CDayWindow::CDayWindow(CKesView* view) : m_view(view), m_scroller(new QScrollArea)
{
    // Without a frame and with the view filling it, a window as large as
    // the layout looks exactly as the view alone.
    m_scroller->setFrameShape(QFrame::NoFrame);
    m_scroller->setWidgetResizable(true);
    // The view passes the focus it gets to its controls; the scroll area
    // takes none of its own.
    m_scroller->setFocusPolicy(Qt::NoFocus);
    m_scroller->setWidget(view);
    for (QWidget* control : view->findChildren<QWidget*>())
        control->installEventFilter(this);
    setWidget(m_scroller);
    if (QMenu* menu = systemMenu())
        LeaveAcceleratorKeysToTheTable(*menu);
}

void CDayWindow::HoldLayoutSize()
{
    m_view->setMinimumSize(m_view->LayoutSize());
}

bool CDayWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason)
            m_scroller->ensureWidgetVisible(static_cast<QWidget*>(watched));
    }
    return QMdiSubWindow::eventFilter(watched, event);
}
