// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/pictures/drawn_icon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <map>
#include <memory>
#include <utility>

namespace {

// Gives a QIcon its pictures by calling a supplied drawing function for the size wanted. paint()
// converts its rectangle to device pixels and goes through pixmap(), which takes the drawing from
// Drawn() and has the application's style grey it for a disabled icon. Drawn() keeps a result per
// size and never drops one, so the function must depend on nothing but the size.
class CDrawnIconEngine : public QIconEngine {
public:
    CDrawnIconEngine(std::function<QPixmap(QSize)> draw, QList<QSize> sizes)
        : m_draw(std::move(draw)), m_sizes(std::move(sizes))
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        // A 16 x 16 rectangle on a screen of ratio 2 asks for 32 x 32 pixels; tagged with that
        // ratio, the picture covers 16 x 16 again.
        QPixmap picture = pixmap(rect.size() * ratio, mode, state);
        picture.setDevicePixelRatio(ratio);
        // The drawing may be smaller than the rectangle, so it is centred at its own size and not
        // stretched.
        QRect target(QPoint(), picture.deviceIndependentSize().toSize());
        target.moveCenter(rect.center());
        painter->drawPixmap(target, picture);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        const QPixmap& drawn = Drawn(size);
        if (mode != QIcon::Disabled || drawn.isNull())
            return drawn;
        QStyleOption option;
        option.palette = QApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, drawn, &option);
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return Drawn(size).size(); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return m_sizes; }

    QIconEngine* clone() const override { return new CDrawnIconEngine(*this); }
    QString key() const override { return QStringLiteral("CDrawnIconEngine"); }

private:
    // Each size is drawn once; a pixmap shares its pixels when copied.
    const QPixmap& Drawn(QSize size)
    {
        const std::pair key(size.width(), size.height());
        auto found = m_drawn.find(key);
        if (found == m_drawn.end()) {
            // An empty size never reaches the drawing function; its null pixmap is stored like any
            // other result.
            QPixmap drawn = size.isEmpty() ? QPixmap() : m_draw(size);
            // A drawing may come tagged with a ratio of its own, as ToolbarImage's does. Sizes
            // here count device pixels, and paint() sets the ratio it needs.
            drawn.setDevicePixelRatio(1.0);
            found = m_drawn.emplace(key, std::move(drawn)).first;
        }
        // The reference stays good while further sizes are added, since a std::map does not move
        // its entries.
        return found->second;
    }

    std::function<QPixmap(QSize)> m_draw;
    QList<QSize> m_sizes;
    std::map<std::pair<int, int>, QPixmap> m_drawn;
};

}  // namespace

QIcon DrawnIcon(std::function<QPixmap(QSize)> draw, QList<QSize> sizes)
{
    // The QIcon takes ownership of the engine and deletes it.
    return QIcon(new CDrawnIconEngine(std::move(draw), std::move(sizes)));
}
