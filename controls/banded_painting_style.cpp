// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/banded_painting_style.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>

namespace {

// The most lines a fill may have and still be painted on the calling
// thread: the raster engine shares out a fill of 96 lines or more.
constexpr int kMostLinesPainted = 95;

// Band height in the painter's own units; 0 unless the painter's units are
// the device's pixels: then a band's picture lies pixel on pixel, and the
// style's antialiased edges come out as the style paints them whole.
int BandHeight(const QPainter& painter)
{
    return painter.deviceTransform().type() <= QTransform::TxTranslate ? kMostLinesPainted : 0;
}

}  // namespace

CBandedPaintingStyle::CBandedPaintingStyle(QStyle* base) : QProxyStyle(base) {}

void CBandedPaintingStyle::LendTo(QWidget& widget)
{
    // Another instance of the program's style: a proxy owns its base.
    QStyle* base = QStyleFactory::create(QApplication::style()->name());
    if (!base)
        return;
    auto* style = new CBandedPaintingStyle(base);
    style->setParent(&widget);
    widget.setStyle(style);
}

void CBandedPaintingStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                              QPainter* painter, const QWidget* widget) const
{
    const int band = BandHeight(*painter);
    const QRect whole = option->rect;
    if (band == 0 || whole.height() <= band) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // Each band on a picture of its own, so that no fill the style makes,
    // whatever clip it sets, is taller than the band.
    for (int top = whole.top(); top <= whole.bottom(); top += band) {
        const QRect part(whole.left(), top, whole.width(), std::min(band, whole.bottom() + 1 - top));
        QImage picture(part.size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        {
            QPainter bandPainter(&picture);
            bandPainter.translate(-part.topLeft());
            QProxyStyle::drawComplexControl(control, option, &bandPainter, widget);
        }
        painter->drawImage(part.topLeft(), picture);
    }
}
