// SPDX-License-Identifier: GPL-3.0-or-later
// The name a template's control is read by: the text of the label the
// dialog shows beside it (or above a list).
#pragma once

#include <QString>

#include <vector>

#include "res/dialogs/dialog_templates.h"

// The leftmost label on the control's line; for a field, the label just
// before it too ("energy is from", "energy to"); for a list, the labels just
// above it; for a spin, its line's label, begun by the line above where it
// carries on that line's sentence. A button that shares its caption with
// others adds its line's label ("Use RDA energy"). Without '&' and a closing
// ':'; empty when no label fits.
QString ControlLabel(const figurel::res::DialogTemplate& dialog, const figurel::res::ControlTemplate& control);

// What shows a spin's number: the filled text nearest left of it on its line,
// then the labels between that text and the spin (its unit, "%."); empty
// when its dialog shows none.
std::vector<const figurel::res::ControlTemplate*> SpinShownTexts(const figurel::res::DialogTemplate& dialog,
                                                                 const figurel::res::ControlTemplate& spin);
