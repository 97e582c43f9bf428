// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/whole_pixels.h"

#include <QPainter>
#include <QTransform>

QRect OwnedDevicePixels(const QPainter& painter, const QRect& rect)
{
    // A pixel belongs to the widget when its centre does; halves round up.
    const QRectF edges = painter.deviceTransform().mapRect(QRectF(rect));
    return QRect(QPoint(qRound(edges.left()), qRound(edges.top())),
                 QPoint(qRound(edges.right()) - 1, qRound(edges.bottom()) - 1));
}

void SnapToWholePixels(QPainter& painter, const QRect& rect, PixelGrid grid)
{
    const QTransform device = painter.deviceTransform();
    if (device.type() > QTransform::TxScale || rect.isEmpty())
        return;
    // An aliased line of width 1 at x covers x - 0.5 to x + 0.5; only at
    // scale 1 does the raster engine move it onto the pixel right of x.
    const bool scaled = device.m11() != 1.0 || device.m22() != 1.0;
    const qreal shift = grid == PixelGrid::Lines && scaled ? 0.5 : 0.0;
    const QRectF exact = device.mapRect(QRectF(rect).translated(-shift, -shift));
    const QRectF whole(OwnedDevicePixels(painter, rect));
    if (whole.isEmpty() || whole == exact)
        return;
    // In device pixels: from where rect falls to the pixels it owns.
    const QTransform onto = QTransform::fromTranslate(-exact.left(), -exact.top()) *
                            QTransform::fromScale(whole.width() / exact.width(), whole.height() / exact.height()) *
                            QTransform::fromTranslate(whole.left(), whole.top());
    painter.setWorldTransform(device * onto * device.inverted() * painter.worldTransform());
}
