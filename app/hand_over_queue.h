// SPDX-License-Identifier: GPL-3.0-or-later
// The days later starts hand over, opened one after another from the
// program's own event loop: never inside a question, a menu or another
// nested loop, where the next hand-over would open inside the first one's
// and a flood of them would pile loop on loop.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QTimer>

#include <deque>
#include <functional>

#include "app/not_opened_box.h"

class CMainFrame;

class CHandOverQueue : public QObject {
    Q_OBJECT
public:
    // More than anyone hands over at once, a few kilobytes each at most;
    // past it a later start is told the program is busy and opens its day
    // in a program of its own.
    static constexpr std::size_t kMaxWaiting = 64;

    // frame: the main window once the program has started, else nullptr.
    explicit CHandOverQueue(std::function<CMainFrame*()> frame, QObject* parent = nullptr);

    // Queues the day at path, the file system's bytes; false when
    // kMaxWaiting days wait already.
    bool Take(const QByteArray& path);
    std::size_t Waiting() const { return m_waiting.size(); }
    const CNotOpenedBox& NotOpened() const { return m_notOpened; }

private:
    bool CanOpenNow() const;
    // Posted, not timed: a zero timer waits behind a flood of connections.
    void PostOpenWaiting();
    void OpenWaiting();

    std::function<CMainFrame*()> m_frame;
    std::deque<QByteArray> m_waiting;
    bool m_posted = false;
    QTimer m_whileAsked;
    bool m_opening = false;
    CNotOpenedBox m_notOpened;
};
