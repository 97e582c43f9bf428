// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/tiled_painting_style.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>

namespace {

// The most pixels a fill may have down, or a line along, and still be
// painted on the calling thread: the raster engine shares out 96 or more.
constexpr int kTileSide = 95;

// What a style paints through itself while it paints in tiles (a scroll
// bar's slider and arrows) goes straight onto the tile.
bool paintingATile = false;

// Paints with draw(painter, part), on painter's device, what draw paints over
// whole, part by part. Each tile gets a painter of its own with painter's
// pen, brush, font and hints. Tiled only where painter's units are its
// device's pixels, so that each tile lies pixel on pixel, and not again
// inside a tile.
template <typename Draw>
void PaintInTiles(QPainter& painter, const QRect& whole, Draw draw)
{
    if (paintingATile || painter.deviceTransform().type() > QTransform::TxTranslate ||
        (whole.width() <= kTileSide && whole.height() <= kTileSide)) {
        draw(painter, whole);
        return;
    }
    const QScopedValueRollback<bool> inTile(paintingATile, true);
    for (int top = whole.top(); top <= whole.bottom(); top += kTileSide) {
        for (int left = whole.left(); left <= whole.right(); left += kTileSide) {
            const QRect part(left, top, std::min(kTileSide, whole.right() + 1 - left),
                             std::min(kTileSide, whole.bottom() + 1 - top));
            QImage picture(part.size(), QImage::Format_ARGB32_Premultiplied);
            picture.fill(Qt::transparent);
            QPainter tile(&picture);
            tile.setFont(painter.font());
            tile.setPen(painter.pen());
            tile.setBrush(painter.brush());
            tile.setRenderHints(painter.renderHints());
            tile.setLayoutDirection(painter.layoutDirection());
            tile.translate(-part.topLeft());
            draw(tile, part);
            tile.end();
            painter.drawImage(part.topLeft(), picture);
        }
    }
}

}  // namespace

CTiledPaintingStyle::CTiledPaintingStyle(QStyle* base) : QProxyStyle(base) {}

void CTiledPaintingStyle::LendTo(QWidget& widget)
{
    // Another instance of the program's style: a proxy owns its base.
    QStyle* base = QStyleFactory::create(QApplication::style()->name());
    if (!base)
        return;
    auto* style = new CTiledPaintingStyle(base);
    style->setParent(&widget);
    widget.setStyle(style);
}

void CTiledPaintingStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                      const QWidget* widget) const
{
    PaintInTiles(*painter, option->rect,
                 [&](QPainter& on, const QRect&) { QProxyStyle::drawControl(element, option, &on, widget); });
}

void CTiledPaintingStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                             QPainter* painter, const QWidget* widget) const
{
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_ScrollBar || !slider) {
        PaintInTiles(*painter, option->rect, [&](QPainter& on, const QRect&) {
            QProxyStyle::drawComplexControl(control, option, &on, widget);
        });
        return;
    }
    // Each tile paints only the parts of the scroll bar that reach into it.
    PaintInTiles(*painter, option->rect, [&](QPainter& on, const QRect& part) {
        QStyleOptionSlider inTile(*slider);
        for (const SubControl sub : {SC_ScrollBarAddLine, SC_ScrollBarSubLine, SC_ScrollBarAddPage, SC_ScrollBarSubPage,
                                     SC_ScrollBarFirst, SC_ScrollBarLast, SC_ScrollBarSlider})
            if ((inTile.subControls & sub) && !subControlRect(control, slider, sub, widget).intersects(part))
                inTile.subControls &= ~sub;
        QProxyStyle::drawComplexControl(control, &inTile, &on, widget);
    });
}
