// SPDX-License-Identifier: GPL-3.0-or-later
// Sends a command to the first target that takes it: the active day view,
// then the main frame, then the application. The target that decides a
// command's state is the one that runs it.
#pragma once

#include <functional>
#include <vector>

#include "controls/command_target.h"

class CCommandRouter {
public:
    using Targets = std::function<std::vector<CCmdTarget*>()>;

    explicit CCommandRouter(Targets targets) : m_targets(std::move(targets)) {}

    // The state the first deciding target gives; a command nobody decides
    // has no handler, so it is disabled.
    CCmdUI Query(int id) const;
    // Runs the command in the deciding target if it is enabled now; true
    // when it was handled.
    bool Dispatch(int id) const;

private:
    Targets m_targets;
};
