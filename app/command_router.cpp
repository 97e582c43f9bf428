// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_router.h"

#include <cstddef>
#include <utility>

namespace {

// The first target that decides the command's state, and that state; a
// command nobody decides has no handler, so it is disabled.
std::pair<std::size_t, CCmdUI> Decider(const std::vector<CCmdTarget*>& targets, int id)
{
    for (std::size_t i = 0; i < targets.size(); ++i) {
        CCmdUI ui;
        if (targets[i] && targets[i]->OnUpdateCommandUI(id, ui))
            return {i, ui};
    }
    return {targets.size(), CCmdUI{false, false}};
}

}  // namespace

CCmdUI CCommandRouter::Query(int id) const
{
    return Decider(m_targets(), id).second;
}

bool CCommandRouter::Dispatch(int id) const
{
    // Keys reach here without a menu having been shown, so the state is
    // asked again: a disabled command never runs.
    const std::vector<CCmdTarget*> targets = m_targets();
    const auto [first, ui] = Decider(targets, id);
    return ui.enabled && targets[first]->OnCommand(id);
}
