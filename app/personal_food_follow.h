// SPDX-License-Identifier: GPL-3.0-or-later
// The personal food file followed while the program runs: whatever adds to
// it (this program, figurel-cli, an editor), the open days see what it now
// holds. Its food numbers are its line numbers, so an append moves none.
#pragma once

#include <QFileSystemWatcher>
#include <QTimer>

#include <functional>
#include <optional>
#include <string>

#include "data/file_identity.h"

class QWidget;

// The file the program reads its personal foods from, and adds them to.
std::string PersonalFoodFilePath();

// Reads the personal food file again and lets every open day show what it
// holds. When it now holds fewer foods while an open day uses one of those
// lost, says so over owner (once for each such loss).
void FollowPersonalFoodFile(QWidget* owner);

class CPersonalFoodWatch : public QObject {
    Q_OBJECT
public:
    // owner gives the window a loss is told over.
    explicit CPersonalFoodWatch(std::function<QWidget*()> owner);

private:
    void Watch();
    void OnChanged();

    std::function<QWidget*()> m_owner;
    QFileSystemWatcher m_watcher;
    // An editor's save may come as several changes; they are read as one.
    QTimer m_settle;
    // How the file stood when last read: a change elsewhere in its folder
    // reads nothing again.
    std::optional<FileIdentity> m_seen;
};
