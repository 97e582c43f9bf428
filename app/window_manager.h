// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a window manager looks after the program's windows.
#pragma once

// On X, whether a window manager that follows the desktop conventions runs
// (it then maximises the main window and decides its size). Elsewhere the
// window system always places windows, so the answer is yes.
bool WindowManagerRunning();
