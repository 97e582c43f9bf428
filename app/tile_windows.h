// SPDX-License-Identifier: GPL-3.0-or-later
// Window > Tile: the shown day windows side by side in rows and columns that
// fill the space above the icons, in the order they were opened; a last row
// with fewer windows shares the whole width.
#pragma once

class QMdiArea;

void TileWindows(QMdiArea& area);
