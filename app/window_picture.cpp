// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window_picture.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>

// Grabs the window into an image, then paints the program's other visible top-level windows over
// it, each at its screen position mapped into the window's own coordinates. Saving encodes this
// same picture.
QImage PictureOfWindow(QWidget& window)
{
    QImage picture = window.grab().toImage();
    QPainter painter(&picture);
    QWidget* modal = QApplication::activeModalWidget();
    // The modal dialog last: it is the one on top.
    QList<QWidget*> over;
    // A grab renders a widget with its children only, so separate top-level windows are added
    // here.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != &window && top != modal && top->isVisible() && top->isWindow())
            over << top;
    if (modal && modal != &window && modal->isVisible())
        over << modal;
    for (QWidget* top : over)
        painter.drawPixmap(window.mapFromGlobal(top->geometry().topLeft()), top->grab());
    return picture;
}

bool SavePictureOfWindow(QWidget& window, const QString& path)
{
    return PictureOfWindow(window).save(path, "PNG");
}
