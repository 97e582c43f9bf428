// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program_help.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

#include "app/help_context.h"
#include "app/help_window.h"
#include "res/help/help_topics.h"

namespace {

bool IsF1(const QKeyEvent& key, Qt::KeyboardModifiers modifiers)
{
    constexpr Qt::KeyboardModifiers kChecked = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    return key.key() == Qt::Key_F1 && (key.modifiers() & kChecked) == modifiers;
}

// A help topic replaces whatever menu was open.
void ClosePopups()
{
    for (int i = 0; i < 8 && QApplication::activePopupWidget(); ++i)
        QApplication::activePopupWidget()->close();
}

}  // namespace

CProgramHelp::CProgramHelp(std::function<QWidget*()> frame) : m_frame(std::move(frame))
{
    qApp->installEventFilter(this);
}

CProgramHelp::~CProgramHelp()
{
    qApp->removeEventFilter(this);
    LeaveContextMode();
    delete m_window;
}

CHelpWindow* CProgramHelp::Window() const
{
    return static_cast<CHelpWindow*>(m_window.data());
}

CHelpWindow& CProgramHelp::Open()
{
    QWidget* owner = QApplication::activeModalWidget();
    // The help window's own print dialog does not take the window over.
    if (m_window && owner && owner->parentWidget() == m_window)
        owner = m_window->parentWidget();
    if (!owner)
        owner = m_frame();
    if (!m_window) {
        m_window = new CHelpWindow(owner);
        if (m_size.isValid())
            m_window->resize(m_size);
        m_window->installEventFilter(this);
    } else if (m_window->parentWidget() != owner) {
        MoveWindowTo(owner);
    }
    WatchModalOwner(owner);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    return *Window();
}

void CProgramHelp::WatchModalOwner(QWidget* owner)
{
    if (!owner || !owner->isModal() || owner == m_modalOwner)
        return;
    if (m_modalOwner)
        m_modalOwner->removeEventFilter(this);
    m_modalOwner = owner;
    owner->installEventFilter(this);
}

QWidget* CProgramHelp::OwnerAfter(const QWidget& closing) const
{
    // A dialog opened from another modal dialog leaves the window to that one.
    for (QWidget* w = closing.parentWidget(); w; w = w->parentWidget())
        if (w->isWindow() && w->isModal() && w->isVisible())
            return w;
    return m_frame();
}

void CProgramHelp::MoveWindowTo(QWidget* owner)
{
    const bool shown = !m_window->isHidden();
    const QRect geometry = m_window->geometry();
    m_window->setParent(owner, Qt::Window);
    m_window->setGeometry(geometry);
    if (shown)
        m_window->show();
}

void CProgramHelp::ShowTopic(const QString& topic)
{
    Open().ShowTopic(topic);
}

void CProgramHelp::ShowIndex()
{
    Open().ShowIndex();
}

void CProgramHelp::ShowUsingHelp()
{
    ShowTopic(QString::fromLatin1(figurel::res::kHelpUsingTopic));
}

void CProgramHelp::ShowContextHelp(QWidget* receiver)
{
    const QString topic = HelpTopicOfFocus(receiver);
    ClosePopups();
    ShowTopic(topic);
}

void CProgramHelp::EnterContextMode()
{
    if (m_contextMode)
        return;
    m_contextMode = true;
    QApplication::setOverrideCursor(Qt::WhatsThisCursor);
}

void CProgramHelp::LeaveContextMode()
{
    if (!m_contextMode)
        return;
    m_contextMode = false;
    QApplication::restoreOverrideCursor();
}

bool CProgramHelp::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == m_modalOwner && type == QEvent::Hide) {
        // Now, before a closing dialog takes the window with it when it goes.
        QWidget* next = OwnerAfter(*m_modalOwner);
        m_modalOwner->removeEventFilter(this);
        m_modalOwner = nullptr;
        WatchModalOwner(next);
        if (m_window)
            MoveWindowTo(next);
        return false;
    }
    if (watched == m_window && (type == QEvent::Hide || type == QEvent::Resize))
        m_size = m_window->size();

    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return false;
    switch (type) {
    case QEvent::ShortcutOverride:
        // Taken as a key press, so F1 works in dialogs and menus as in the frame.
        if (IsF1(static_cast<QKeyEvent&>(*event), Qt::NoModifier) ||
            IsF1(static_cast<QKeyEvent&>(*event), Qt::ShiftModifier)) {
            event->accept();
            return true;
        }
        return false;
    case QEvent::KeyPress:
        return OnKey(*widget, static_cast<QKeyEvent&>(*event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (!m_contextMode) {
            // A release the closing popup never passed on belongs to no
            // later click.
            m_swallowRelease = false;
            return false;
        }
        return OnContextClick(*widget, static_cast<QMouseEvent&>(*event).globalPosition().toPoint());
    case QEvent::MouseButtonRelease:
        if (m_swallowRelease) {
            m_swallowRelease = false;
            return true;
        }
        return false;
    default:
        return false;
    }
}

bool CProgramHelp::OnKey(QWidget& widget, const QKeyEvent& key)
{
    if (IsF1(key, Qt::NoModifier)) {
        LeaveContextMode();
        ShowContextHelp(&widget);
        return true;
    }
    if (IsF1(key, Qt::ShiftModifier)) {
        // On a highlighted menu item the item is what is pointed at: its
        // topic now, rather than a mode the closing menu would leave behind
        // to take the next click in the window.
        if (const auto* menu = qobject_cast<QMenu*>(&widget);
            menu && menu->activeAction() && !menu->activeAction()->menu()) {
            LeaveContextMode();
            ShowContextHelp();
        } else {
            EnterContextMode();
        }
        return true;
    }
    if (!m_contextMode)
        return false;
    if (key.key() == Qt::Key_Escape) {
        LeaveContextMode();
        return true;
    }
    // Choosing a menu item by the keyboard asks for its topic too.
    auto* menu = qobject_cast<QMenu*>(&widget);
    if (menu && menu->activeAction() && !menu->activeAction()->menu() &&
        (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)) {
        LeaveContextMode();
        ShowContextHelp();
        return true;
    }
    return false;
}

bool CProgramHelp::OnContextClick(QWidget& widget, QPoint globalPos)
{
    // The menu bar still opens its menus, so their items can be asked about.
    if (qobject_cast<QMenuBar*>(&widget))
        return false;
    if (auto* menu = qobject_cast<QMenu*>(&widget)) {
        const QPoint local = menu->mapFromGlobal(globalPos);
        if (!menu->rect().contains(local))
            return false;
        const QAction* action = menu->actionAt(local);
        if (!action || action->isSeparator())
            return true;
        if (action->menu())
            return false;
    }
    const QString topic = HelpTopicOf(&widget, globalPos);
    LeaveContextMode();
    ClosePopups();
    m_swallowRelease = true;
    ShowTopic(topic);
    return true;
}
