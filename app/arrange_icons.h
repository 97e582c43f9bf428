// SPDX-License-Identifier: GPL-3.0-or-later
// Window > Arrange Icons: the minimised day windows in rows along the
// bottom of the workspace, left to right, rows stacking upwards.
#pragma once

class QMdiArea;

void ArrangeIcons(QMdiArea& area);
