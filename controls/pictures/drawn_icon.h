// SPDX-License-Identifier: GPL-3.0-or-later
// Icons the program draws itself, at the size a screen asks for and only when
// it asks, so that none is blurred by scaling and none is drawn for nothing.
#pragma once

#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QSize>

#include <functional>

// `draw` returns the picture for a request of that many device pixels; it may
// be smaller than asked to keep its shape. `sizes` are the sizes the icon
// reports it has, the ones a window system is handed.
QIcon DrawnIcon(std::function<QPixmap(QSize)> draw, QList<QSize> sizes);
