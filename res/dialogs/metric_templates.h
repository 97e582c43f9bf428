// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog templates as they read in kilograms and centimetres: the same
// controls, each label that names pounds naming kilograms instead. Heights
// are shown with their unit, so no label names inches; where that needs
// more room, the text is wider.
#pragma once

#include <span>

#include "res/dialogs/dialog_templates.h"

namespace figurel::res {

const DialogTemplate* FindMetricDialogTemplate(unsigned id);
std::span<const DialogTemplate> AllMetricDialogTemplates();

}  // namespace figurel::res
