// SPDX-License-Identifier: GPL-3.0-or-later
// Commands routed by number from menus, toolbar and accelerators: the active
// day view first, then the main frame, then the application.
#pragma once

// What a command target says about a command before a menu shows it.
struct CCmdUI {
    bool enabled = true;
    bool checked = false;
};

class CCmdTarget {
public:
    virtual ~CCmdTarget() = default;
    // True when the command was handled here.
    virtual bool OnCommand(int id) = 0;
    // True when this target decides the command's state.
    virtual bool OnUpdateCommandUI(int id, CCmdUI& ui) = 0;
};
