// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/pictures/program_icon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>

#include <algorithm>

#include "controls/pictures/drawn_icon.h"

namespace {

// The sizes the window system is handed for title bars and task lists; a
// desktop that wants more reads the installed icon files.
constexpr int kWindowSizes[] = {16, 24, 32, 48};

// Works on the 32 x 32 grid that DrawProgramIcon sets up, and leaves its last pen and brush in the
// painter. The pan's top edge, y = 18.6, is where the apple's lowest points lie, so moving one
// means moving the other.
void DrawScale(QPainter& painter)
{
    // The base, with its reading window.
    QLinearGradient body(0, 21, 0, 30);
    body.setColorAt(0, QColor(76, 122, 186));
    body.setColorAt(1, QColor(33, 66, 118));
    painter.setPen(QPen(QColor(22, 44, 82), 0.8));
    painter.setBrush(body);
    painter.drawRoundedRect(QRectF(3.5, 21.5, 25, 8), 2.2, 2.2);

    painter.setPen(QPen(QColor(22, 44, 82), 0.6));
    painter.setBrush(QColor(246, 248, 242));
    painter.drawRoundedRect(QRectF(12, 23.6, 8, 4), 1, 1);
    painter.setPen(QPen(QColor(214, 38, 30), 0.9, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(16, 27.2), QPointF(17.8, 24.4));

    // The pan the apple sits on.
    QLinearGradient pan(0, 18.5, 0, 21.5);
    pan.setColorAt(0, QColor(232, 236, 242));
    pan.setColorAt(1, QColor(150, 160, 176));
    painter.setPen(QPen(QColor(96, 104, 118), 0.7));
    painter.setBrush(pan);
    painter.drawRoundedRect(QRectF(5, 18.6, 22, 2.8), 1.2, 1.2);
}

// Comes after DrawScale, so that the apple's lower outline lies over the edge of the pan. Within
// it the order counts too: the shine needs the skin beneath it, and the leaf covers part of the
// stem.
void DrawApple(QPainter& painter)
{
    // Two lobes and a dip at the stem.
    QPainterPath apple;
    // The outline starts at the dip and runs clockwise, right half first. The halves mirror each
    // other about x = 16, control points included: 25.6 on the right answers to 6.4 on the left. A
    // point moved on one side needs its partner, at 32 - x, moved as well.
    apple.moveTo(16, 7.4);
    apple.cubicTo(19.5, 4.6, 25.6, 5.8, 25.6, 11.6);
    apple.cubicTo(25.6, 15.6, 22.6, 18.6, 19.6, 18.6);
    apple.cubicTo(18.2, 18.6, 17.2, 18.0, 16, 18.0);
    apple.cubicTo(14.8, 18.0, 13.8, 18.6, 12.4, 18.6);
    apple.cubicTo(9.4, 18.6, 6.4, 15.6, 6.4, 11.6);
    apple.cubicTo(6.4, 5.8, 12.5, 4.6, 16, 7.4);
    apple.closeSubpath();

    // The light falls from the upper left. The right edge of the apple lies more than the radius
    // of 12 from the centre, so it simply takes the last, darkest colour.
    QRadialGradient skin(QPointF(12.5, 9.5), 12, QPointF(11.5, 9));
    skin.setColorAt(0, QColor(255, 110, 92));
    skin.setColorAt(0.45, QColor(222, 36, 30));
    skin.setColorAt(1, QColor(140, 14, 16));
    painter.setPen(QPen(QColor(110, 10, 12), 0.8));
    painter.setBrush(skin);
    painter.drawPath(apple);

    // A shine on the left lobe.
    painter.setPen(Qt::NoPen);
    // Partly transparent, so the red still shows through.
    painter.setBrush(QColor(255, 255, 255, 150));
    painter.drawEllipse(QRectF(9, 8.6, 2.6, 3.8));

    // Stem and leaf.
    painter.setPen(QPen(QColor(98, 62, 30), 1.3, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    QPainterPath stem;
    // Starts a little below the dip at y = 7.4, so that no gap opens between stem and skin.
    stem.moveTo(16, 8);
    stem.quadTo(16, 5, 17.6, 3.2);
    painter.drawPath(stem);

    QPainterPath leaf;
    leaf.moveTo(17.4, 5.4);
    leaf.cubicTo(18.6, 2.4, 22.4, 1.6, 24.2, 2.6);
    leaf.cubicTo(23.2, 5.4, 20.2, 6.6, 17.4, 5.4);
    leaf.closeSubpath();
    QLinearGradient green(18, 2, 23, 6);
    green.setColorAt(0, QColor(130, 200, 70));
    green.setColorAt(1, QColor(46, 130, 40));
    painter.setPen(QPen(QColor(30, 92, 30), 0.6));
    painter.setBrush(green);
    painter.drawPath(leaf);
}

}  // namespace

// The size must be at least 1: a pixmap of size 0 is null and cannot be painted on.
QPixmap DrawProgramIcon(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The shapes are given once, for 32 x 32; a size of 48 enlarges them 1.5 times, line widths
    // included.
    painter.scale(size / 32.0, size / 32.0);
    DrawScale(painter);
    DrawApple(painter);
    return pixmap;
}

QIcon ProgramIcon()
{
    QList<QSize> sizes;
    for (const int side : kWindowSizes)
        sizes.append(QSize(side, side));
    // The icon is square, so the shorter side decides: a request for 48 x 32 gets a 32 x 32
    // picture.
    return DrawnIcon([](QSize size) { return DrawProgramIcon(std::max(1, std::min(size.width(), size.height()))); },
                     sizes);
}
