// SPDX-License-Identifier: GPL-3.0-or-later
// The toolbar's button pictures, 16 x 15 pixels each, drawn in code.
#pragma once

#include <QIcon>
#include <QPixmap>

inline constexpr int kToolbarImageWidth = 16;
inline constexpr int kToolbarImageHeight = 15;

// The picture of a toolbar command, at the given device pixel ratio; a null
// pixmap for a command that has no button.
QPixmap ToolbarImage(int command, qreal devicePixelRatio = 1.0);

// The same picture for ordinary and high-density screens.
QIcon ToolbarIcon(int command);
