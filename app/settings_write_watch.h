// SPDX-License-Identifier: GPL-3.0-or-later
// Tells the user, once a run, that the settings file could not be written
// (too large to rewrite safely, not a plain file, not writable): otherwise
// every answer given would silently be gone at the next start.
#pragma once

#include <QObject>

#include <functional>

class QWidget;

class CSettingsWriteWatch : public QObject {
    Q_OBJECT
public:
    // owner gives the window the message box belongs to.
    explicit CSettingsWriteWatch(std::function<QWidget*()> owner, QObject* parent = nullptr);
    ~CSettingsWriteWatch() override;

protected:
    // Looks at each event the program takes: a write that failed since is
    // told of once the event loop is free again, never inside the code
    // that wrote.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Tell();

    std::function<QWidget*()> m_owner;
    unsigned m_failedBefore;
    bool m_told = false;
};
