// SPDX-License-Identifier: GPL-3.0-or-later
// The main frame's status bar: the message pane, then the Caps Lock, Num
// Lock and Scroll Lock indicators.
#pragma once

#include <QStatusBar>
#include <QString>

#include "app/lock_keys.h"

class QLabel;

class CStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit CStatusBar(QWidget* parent = nullptr);

    // What the message pane shows when no menu item or button is pointed at.
    void SetMessageText(const QString& text);
    // A menu item's or button's prompt; an empty prompt brings back the
    // idle message, "For Help, press F1".
    void ShowPrompt(const QString& prompt);
    QString MessageText() const;

    // An indicator shows its text only while its key is on.
    void SetLockKeys(const CLockKeys& keys);
    // By the indicator's string number, strings::kFirstLockIndicator on.
    QString IndicatorText(int indicator) const;

private:
    static constexpr int kLockIndicatorCount = 3;  // CAP, NUM, SCRL
    QLabel* m_message;
    QLabel* m_indicators[kLockIndicatorCount];
};
