// SPDX-License-Identifier: GPL-3.0-or-later
// The commands that open a dialog of their own: the dialog, the name the
// `--dialog` launcher opens it by, and who takes the command, which says
// when it is enabled. The day views' dialogs (app/day_view_dialogs.h), the
// main frame and the launcher all read this one table.
#pragma once

#include <memory>
#include <span>

#include "view/day_view_shell.h"

class CDialog;
class QWidget;

enum class ToolTaker {
    kFrame,        // the main frame, enabled with or without a day
    kDayAndFrame,  // the same, but the active day view takes it first
    kDay,          // a day view only: disabled while no day is open
};

struct CToolCommand {
    int command;
    const char* dialogName;
    ToolTaker taker;
    // The dialog, over owner, ready to run.
    std::unique_ptr<CDialog> (*make)(QWidget* owner, const CToolDay& day);
};

// In the order of the Tools menu, then the day's dialogs.
std::span<const CToolCommand> ToolCommands();

// The row of command as the day view and as the main frame take it, or
// nullptr when that one does not.
const CToolCommand* DayToolCommand(int command);
const CToolCommand* FrameToolCommand(int command);
