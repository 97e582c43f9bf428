// SPDX-License-Identifier: GPL-3.0-or-later
// For the developer options that end the program once it has started:
// runs an action as soon as the program waits for the user.
#pragma once

#include <functional>

class QObject;
class QWidget;

// Runs action once window() is on screen, no events are waiting, and the
// start-up is done() or a dialog is asking the user something.
void WhenWaitingForUser(QObject& owner, std::function<QWidget*()> window, std::function<bool()> done,
                        std::function<void()> action);

// Ends the program with code. When a dialog is open its question may be
// asked again as soon as it returns, so then the process ends at once.
void EndProgram(int code);
