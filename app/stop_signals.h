// SPDX-License-Identifier: GPL-3.0-or-later
// SIGTERM, SIGHUP and SIGINT, heard in the event loop: the handler only
// writes the signal's number into a pipe, as next to nothing else is safe
// inside it, and the pipe's reading end wakes the loop.
#pragma once

#include <QObject>

class QSocketNotifier;

class CStopSignals : public QObject {
    Q_OBJECT
public:
    // Takes the three signals for as long as it lives; one at a time.
    explicit CStopSignals(QObject* parent = nullptr);
    ~CStopSignals() override;

signals:
    void Received(int signal);

private:
    void Read();

    QSocketNotifier* m_notifier = nullptr;
};
