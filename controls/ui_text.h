// SPDX-License-Identifier: GPL-3.0-or-later
// The program's numbered texts as the widgets take them.
#pragma once

#include <QString>

// The text with this number, or "" when there is none.
QString UiText(unsigned id);
