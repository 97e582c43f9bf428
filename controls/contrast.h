// SPDX-License-Identifier: GPL-3.0-or-later
// How well one colour reads against another, as accessibility guidelines
// measure it: the ratio of their relative luminances, each plus 0.05, from
// 1 (the same) to 21 (black on white).
#pragma once

#include <QColor>

double ContrastRatio(const QColor& a, const QColor& b);

// Text needs 4.5 : 1 against what it is drawn on; marks and outlines 3 : 1.
inline constexpr double kTextContrast = 4.5;
inline constexpr double kMarkContrast = 3.0;
