// SPDX-License-Identifier: GPL-3.0-or-later
// Window > Cascade: the day windows staggered down and to the right from the
// top-left corner, each as large as the workspace allows after the offsets.
#pragma once

class QMdiArea;

void CascadeWindows(QMdiArea& area);
