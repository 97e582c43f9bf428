// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's own style, painting long controls (a list's scroll bar, the
// main window's toolbar) in tiles a few dozen pixels across; at a scale
// other than 1 they are painted whole.
//
// Qt's raster engine hands every fill of 96 lines or more, and every line of
// 96 pixels or more, to its helper threads in pieces and waits for them: for
// a scroll bar's gradients and a toolbar's edges that hand-over costs
// several times the painting itself (a tall scroll bar took 0.65 ms whole
// and 0.09 ms in tiles; a screen-wide toolbar 1 ms whole), and the first one
// starts the threads. Tiles keep those fills and lines below it.
//
// The pictures are the same pixel for pixel only where no gradient or
// slanting line runs across a tile's side and end (a gradient is stepped
// along each line from where the line starts, one level apart at most):
// the tests show it for the controls lent this style, and nothing else is.
#pragma once

#include <QProxyStyle>

class CTiledPaintingStyle : public QProxyStyle {
public:
    // Lent to widget, which owns it from then on; its children keep theirs.
    static void LendTo(QWidget& widget);

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;

private:
    explicit CTiledPaintingStyle(QStyle* base);
};
