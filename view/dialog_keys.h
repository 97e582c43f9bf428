// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of a window whose controls are laid out like a dialog's, as a
// dialog takes them: Tab and Shift+Tab go round the controls and never out of
// the window; the arrows move on only from a button, while lists, drop-down
// lists and edit fields keep theirs (a list or drop-down list takes Left and
// Right as Up and Down); Alt with a button's underlined letter presses that
// button, before any menu of the window that has the same letter.
#pragma once

#include <QObject>

#include <vector>

class QAbstractButton;
class QKeyEvent;
class QWidget;

class CDialogKeys : public QObject {
public:
    // The controls in the order Tab visits them; they must outlive this.
    explicit CDialogKeys(std::vector<QWidget*> controls, QObject* parent = nullptr);

    // Moves the focus to the next or the previous control that is shown and
    // enabled, round the ring; false when there is none.
    bool MoveFocus(bool next) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The shown, enabled button whose underlined letter key presses, or none.
    QAbstractButton* MnemonicButton(const QKeyEvent& key) const;

    std::vector<QWidget*> m_controls;
};
