// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's startup notification (its busy cursor or launch feedback)
// for a start that shows no window: Qt ends it when the first window shows,
// but a start that hands its day to the running program shows none.
#pragma once

#include <QByteArray>

// This start's notification id, from the launcher's environment; read it
// before the window system is reached, which takes it away.
QByteArray StartupNotificationId();

// Tells the desktop this start is complete. Does nothing without an id or
// outside X11.
void EndStartupNotification(const QByteArray& id);
