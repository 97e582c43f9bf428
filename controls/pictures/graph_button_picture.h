// SPDX-License-Identifier: GPL-3.0-or-later
// The picture on the weight control plan's graph button.
#pragma once

#include <QPixmap>

// A 32 x 32 bar chart in the classic 16 colours: three bars, for protein,
// carbohydrate and fat, on a pair of axes.
QPixmap CaloricGraphPicture();
