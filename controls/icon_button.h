// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program's icon at twice its size, in a black frame with a dark
// shadow, on a dialog's disabled owner-drawn button (the about box and the
// start-up banner).
#pragma once

#include <QIcon>
#include <QObject>
#include <QSize>

class CDialog;
class QPainter;
class QWidget;

class CIconButton : public QObject {
    Q_OBJECT
public:
    // Takes over the drawing of the dialog's control id and sizes it to
    // (2 × icon width + 8) × (2 × icon height + 8) pixels, keeping its
    // top-left corner and stacking order. False when there is no such control.
    bool SubclassDlgItem(int id, CDialog& dialog);

    // The button's picture for a button of the given size; draws nothing
    // when the icon is null.
    static void DrawItem(QPainter& painter, QSize size, const QIcon& icon);

    // The system's standard icon size.
    static QSize IconSize(const QWidget& widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_button = nullptr;
};
