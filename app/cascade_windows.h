// SPDX-License-Identifier: GPL-3.0-or-later
// Window > Cascade: the shown day windows staggered down and to the right
// from the top-left corner of the space above the icons, each as large as
// that space allows after the offsets, the active one in front. A new day
// window takes a step of the same staircase.
#pragma once

class QMdiArea;
class QMdiSubWindow;
class QRect;

void CascadeWindows(QMdiArea& area);
// Where window, new in area, goes: fully inside the space above the icons,
// three quarters of it each way, on the step after the days already open,
// or the next one that no restored day holds.
QRect NewWindowPlace(const QMdiArea& area, const QMdiSubWindow& window);
