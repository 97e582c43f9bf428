// SPDX-License-Identifier: GPL-3.0-or-later
// Window > Arrange Icons: the minimised day windows in rows along the
// bottom of the workspace, left to right, rows stacking upwards, in front of
// the restored windows. Cascade, Tile and new windows keep to the space
// above the rows, so every icon stays in sight.
#pragma once

class QMdiArea;
class QRect;

void ArrangeIcons(QMdiArea& area);
// The workspace above the rows that the icons take once arranged; all of it
// while no day is minimised.
QRect SpaceAboveIcons(const QMdiArea& area);
