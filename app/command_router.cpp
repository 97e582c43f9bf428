#include "app/command_router.h"

CCmdUI CCommandRouter::Query(int id) const
{
    for (CCmdTarget* target : m_targets()) {
        CCmdUI ui;
        if (target && target->OnUpdateCommandUI(id, ui))
            return ui;
    }
    return CCmdUI{false, false};
}

bool CCommandRouter::Dispatch(int id) const
{
    // Keys reach here without a menu having been shown, so the state is
    // asked again: a disabled command never runs.
    if (!Query(id).enabled)
        return false;
    for (CCmdTarget* target : m_targets())
        if (target && target->OnCommand(id))
            return true;
    return false;
}
