// SPDX-License-Identifier: GPL-3.0-or-later
// Commands routed by number from menus, toolbar and accelerators: the active
// day view first, then the main frame, then the application.
#pragma once

#include <span>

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

// One row of a target's command table: the number, what the command does,
// and its state (enabled and not checked where state is null). Its text,
// prompt, picture and help topic are keyed by the same number in res/.
template <class Target>
struct CCommandRow {
    int command;
    void (*run)(Target& target);
    CCmdUI (*state)(const Target& target) = nullptr;
};

template <class Target>
const CCommandRow<Target>* FindCommandRow(std::span<const CCommandRow<Target>> table, int command)
{
    for (const CCommandRow<Target>& row : table)
        if (row.command == command)
            return &row;
    return nullptr;
}

// OnCommand through a table: runs command's row; false without one.
template <class Target>
bool RunCommandRow(std::span<const CCommandRow<Target>> table, Target& target, int command)
{
    const CCommandRow<Target>* row = FindCommandRow(table, command);
    if (!row)
        return false;
    row->run(target);
    return true;
}

// OnUpdateCommandUI through a table: command's state from its row; false
// without one.
template <class Target>
bool CommandRowState(std::span<const CCommandRow<Target>> table, const Target& target, int command, CCmdUI& ui)
{
    const CCommandRow<Target>* row = FindCommandRow(table, command);
    if (!row)
        return false;
    ui = row->state ? row->state(target) : CCmdUI{};
    return true;
}
