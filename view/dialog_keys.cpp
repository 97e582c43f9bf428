// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/dialog_keys.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QKeySequence>

#include <algorithm>
#include <utility>

namespace {

// Handles the keys of a set of controls through an event filter that sees each key before the
// control does. It tries Alt with a letter first, then arrows without Ctrl, Alt or Meta: from a
// button they move the focus, and in a list Left and Right are sent again as Up and Down. Other
// keys pass through to the control. The ring of focus stops is built afresh on each move, so the
// control list is the only state kept.
bool IsArrow(int key)
{
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
}

bool IsStop(const QWidget* control)
{
    return control->isVisible() && control->isEnabled() && (control->focusPolicy() & Qt::TabFocus);
}

// A list box or a drop-down list steps through its entries with all four
// arrows.
bool StepsWithEveryArrow(const QObject* control)
{
    return qobject_cast<const QComboBox*>(control) || qobject_cast<const QAbstractItemView*>(control);
}

}  // namespace

CDialogKeys::CDialogKeys(std::vector<QWidget*> controls, QObject* parent) : QObject(parent), m_controls(std::move(controls))
{
    for (QWidget* control : m_controls)
        control->installEventFilter(this);
}

bool CDialogKeys::MoveFocus(bool next) const
{
    std::vector<QWidget*> stops;
    std::copy_if(m_controls.begin(), m_controls.end(), std::back_inserter(stops), IsStop);
    if (stops.empty())
        return false;
    const QWidget* focus = QApplication::focusWidget();
    const auto holder = std::find_if(stops.begin(), stops.end(), [focus](const QWidget* stop) {
        // The focus may sit in a child widget of a control; it then counts as that control's.
        return focus && (stop == focus || stop->isAncestorOf(focus));
    });
    const auto count = static_cast<std::ptrdiff_t>(stops.size());
    // With the focus on none of the stops, the start lies just outside the ring: of 3 stops, next
    // goes from -1 to 0 and previous from 3 to 2.
    std::ptrdiff_t at = holder == stops.end() ? (next ? -1 : count) : holder - stops.begin();
    // Adding count keeps the remainder from going negative: back from stop 0 of 3 gives (-1 + 3) %
    // 3 = 2.
    at = ((next ? at + 1 : at - 1) + count) % count;
    stops[static_cast<std::size_t>(at)]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

QAbstractButton* CDialogKeys::MnemonicButton(const QKeyEvent& key) const
{
    // An exact match, so Alt+Shift with the letter presses nothing.
    if (key.modifiers() != Qt::AltModifier)
        return nullptr;
    const QKeySequence pressed(key.keyCombination());
    for (QWidget* control : m_controls) {
        auto* button = qobject_cast<QAbstractButton*>(control);
        if (button && button->isVisible() && button->isEnabled() && QKeySequence::mnemonic(button->text()) == pressed)
            return button;
    }
    return nullptr;
}

bool CDialogKeys::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (QAbstractButton* button = MnemonicButton(*key)) {
        // Taken before the window's shortcuts are looked at, so that no menu
        // of the same letter comes first; pressed as any shortcut presses a
        // button.
        event->accept();
        // Both event types get here for one keystroke; clicking on the key press alone avoids a
        // second click.
        if (type == QEvent::KeyPress)
            button->animateClick();
        return true;
    }
    if (type != QEvent::KeyPress || !IsArrow(key->key()) ||
        (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    if (qobject_cast<QAbstractButton*>(watched))
        return MoveFocus(key->key() == Qt::Key_Down || key->key() == Qt::Key_Right);
    if (StepsWithEveryArrow(watched) && (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right)) {
        // The new event passes through this filter too, but as Up or Down it misses this branch
        // and reaches the control.
        QKeyEvent vertical(QEvent::KeyPress, key->key() == Qt::Key_Left ? Qt::Key_Up : Qt::Key_Down, key->modifiers(),
                           QString(), key->isAutoRepeat(), key->count());
        QApplication::sendEvent(watched, &vertical);
        return true;
    }
    return false;
}
