// SPDX-License-Identifier: GPL-3.0-or-later
// What the print commands share: the program's printer, their messages and
// the wait cursor.
#pragma once

#include "controls/program_printer.h"

class QWidget;

// A numbered message in a plain box with an OK button.
void ShowPrintMessage(QWidget* parent, unsigned stringId);

// The wait cursor from construction to destruction.
class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    // The normal cursor for a dialog, until the wait cursor ends.
    void Restore();
};
