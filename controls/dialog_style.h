// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's own style, as dialogs' stock controls are drawn: frames,
// panels and bevels on the device pixels their widgets own, so that at a
// fractional scale no edge of a list, a field or a button is lost (texts are
// drawn as the style draws them), and a button that has the focus shows it.
#pragma once

#include <QProxyStyle>

class CDialogStyle : public QProxyStyle {
public:
    // Another instance of the program's style, for a dialog's controls.
    CDialogStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};
