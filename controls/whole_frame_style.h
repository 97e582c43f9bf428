// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's own style, drawing the frames, panels and bevels of stock
// controls on the device pixels their widgets own, so that at a fractional
// scale no edge of a list, a field or a button is lost. Their texts are drawn
// as the style draws them.
#pragma once

#include <QProxyStyle>

class CWholeFrameStyle : public QProxyStyle {
public:
    // Another instance of the program's style, shared by owner's controls
    // and deleted with owner.
    explicit CWholeFrameStyle(QObject& owner);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};
