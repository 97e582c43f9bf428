// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog templates as they read in kilograms and centimetres: the same
// controls in the same places, each label that names pounds naming
// kilograms instead. Heights are shown with their unit, so no label names
// inches.
#pragma once

#include <span>

#include "res/dialogs/dialog_templates.h"

namespace figurel::res {

const DialogTemplate* FindMetricDialogTemplate(unsigned id);
std::span<const DialogTemplate> AllMetricDialogTemplates();

}  // namespace figurel::res
