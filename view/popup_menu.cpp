// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/popup_menu.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "controls/announcer.h"

namespace {

// A press outside a menu closes it. As on a desktop's own menus, that press
// still reaches what it was aimed at once the menu is gone: I Eat, a list row,
// the second click of a double click. (The day view swallows it itself where
// it must, with its click popup armed flag.)
class CClosingPress : public QObject {
public:
    explicit CClosingPress(QMenu& menu) : m_menu(menu) { menu.installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick)
            return false;
        const auto* press = static_cast<QMouseEvent*>(event);
        if (m_menu.rect().contains(press->position().toPoint()))
            return false;
        m_type = type;
        m_at = press->globalPosition();
        m_button = press->button();
        m_modifiers = press->modifiers();
        return false;
    }

    // The widget of the owner's window under the press; none when there was
    // no press outside the menu, or it was beyond that window (the desktop's).
    QWidget* Target(const QWidget& owner) const
    {
        if (m_type == QEvent::None)
            return nullptr;
        QWidget* window = owner.window();
        const QPoint inWindow = window->mapFromGlobal(m_at.toPoint());
        if (!window->rect().contains(inWindow))
            return nullptr;
        QWidget* target = window->childAt(inWindow);
        return target ? target : window;
    }

    // Once the menu has closed and its caller has run on: the press, then
    // its release, at its target.
    void Replay(const QWidget& owner) const
    {
        QPointer<QWidget> target = Target(owner);
        if (!target)
            return;
        QMetaObject::invokeMethod(
            target,
            [target, type = m_type, at = m_at, button = m_button, modifiers = m_modifiers] {
                for (const QEvent::Type step : {type, QEvent::MouseButtonRelease}) {
                    if (!target)
                        return;
                    const QPointF local = target->mapFromGlobal(at);
                    const Qt::MouseButtons held = step == QEvent::MouseButtonRelease ? Qt::NoButton : button;
                    QMouseEvent event(step, local, at, button, held, modifiers);
                    QApplication::sendEvent(target, &event);
                }
            },
            Qt::QueuedConnection);
    }

private:
    QMenu& m_menu;
    QEvent::Type m_type = QEvent::None;
    QPointF m_at;
    Qt::MouseButton m_button = Qt::NoButton;
    Qt::KeyboardModifiers m_modifiers;
};

void FillPopupMenu(QMenu& menu, const CPopupItems& items)
{
    for (const CPopupItem& item : items)
        menu.addAction(item.text)->setData(item.command);
}

}  // namespace

QPoint LeftEdgeMiddle(const QWidget& control)
{
    const QRect edges = control.geometry();
    return QPoint(edges.left(), (edges.top() + edges.top() + edges.height()) / 2);
}

CPopupOutcome TrackPopup(const CPopupItems& items, QWidget& owner, const QPoint& at, PopupAnchor anchor,
                         const QString& spoken)
{
    QMenu menu(&owner);
    FillPopupMenu(menu, items);
    if (!spoken.isEmpty()) {
        menu.setAccessibleName(spoken);
        // Said once it shows, inside its own event loop.
        auto* announcer = new CAnnouncer(&menu);
        QTimer::singleShot(0, announcer, [announcer, spoken] { announcer->Say(spoken); });
    }
    const int width = menu.sizeHint().width();
    const int shift = anchor == PopupAnchor::kLeft ? 0 : anchor == PopupAnchor::kCentre ? width / 2 : width;
    const CClosingPress closingPress(menu);
    const QAction* chosen = menu.exec(owner.mapToGlobal(at) - QPoint(shift, 0));
    if (chosen)
        return {chosen->data().toInt(), false};
    closingPress.Replay(owner);
    return {kNoCommand, closingPress.Target(owner) == &owner};
}

int TrackPopupMenu(const CPopupItems& items, QWidget& owner, const QPoint& at, PopupAnchor anchor)
{
    return TrackPopup(items, owner, at, anchor).command;
}
