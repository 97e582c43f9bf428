// SPDX-License-Identifier: GPL-3.0-or-later
// Which day window takes over when the active one is closed or minimised.
#pragma once

class QMdiArea;
class QMdiSubWindow;

// The most recently active of the other windows that is shown, neither
// hidden nor minimised; nullptr when there is none, and an icon stays the
// active day: the keys act on a day the user can see.
QMdiSubWindow* NextActiveWindow(const QMdiArea& area, const QMdiSubWindow* leaving);
