// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_router.h"

#include <algorithm>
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
    if (!ui.enabled)
        return false;
    // Targets before the decider pass the command on unseen: a day view
    // takes the numbers of its own popups, one of which is the frame's
    // caloric equivalence, only from those popups.
    return std::any_of(targets.begin() + static_cast<std::ptrdiff_t>(first), targets.end(),
                       [id](CCmdTarget* target) { return target && target->OnCommand(id); });
}
