// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's own style, painting tall complex controls (a list's scroll
// bar) in bands a few dozen lines high, pixel for pixel as the style paints
// them whole; at a scale other than 1 they are painted whole.
//
// Qt's raster engine hands every fill of 96 lines or more to its helper
// threads in pieces and waits for them: for a scroll bar's gradients that
// hand-over costs several times the painting itself (a tall scroll bar took
// 0.65 ms whole and 0.09 ms in bands), and a list paid it once it first
// grew a scroll bar. Bands keep each fill below that size.
#pragma once

#include <QProxyStyle>

class CBandedPaintingStyle : public QProxyStyle {
public:
    // Lent to widget, which owns it from then on.
    static void LendTo(QWidget& widget);

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;

private:
    explicit CBandedPaintingStyle(QStyle* base);
};
