// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon, drawn in code: a red apple on a weighing scale.
#pragma once

#include <QIcon>
#include <QPixmap>

QIcon ProgramIcon();

// The icon drawn at one size, for sizes the window system is not handed,
// such as the desktop's icon files.
QPixmap DrawProgramIcon(int size);
