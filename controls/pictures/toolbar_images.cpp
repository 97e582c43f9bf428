// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/pictures/toolbar_images.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>

#include "controls/pictures/drawn_icon.h"
#include "controls/pictures/palette.h"
#include "res/menus/commands.h"

using namespace figurel::palette;
using namespace figurel::res;

namespace {

// A folder's warm yellows, softer than the display's own.
const QColor kFolderFront(255, 220, 64);
const QColor kFolderBack(196, 140, 0);

// Lines one pixel wide run through pixel centres, hence the half pixels.
QPen Pen(const QColor& colour, qreal width = 1.0)
{
    // Square caps carry a line half a pixel past both ends, so one from 2.5 to 13.5 covers pixels
    // 2 to 13 whole. The mitre join keeps corners sharp.
    return QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

// A white sheet whose upper right corner is cut off by `fold`, then the turned-down corner as a
// silver triangle over the cut. With right = 12.5, top = 1.5 and fold = 3 the cut runs from (9.5,
// 1.5) to (12.5, 4.5). The black pen and silver brush stay set afterwards.
void Page(QPainter& p, qreal left, qreal top, qreal right, qreal bottom, qreal fold)
{
    QPolygonF page;
    page << QPointF(left, top) << QPointF(right - fold, top) << QPointF(right, top + fold) << QPointF(right, bottom)
         << QPointF(left, bottom);
    p.setPen(Pen(kBlack));
    p.setBrush(kWhite);
    p.drawPolygon(page);
    QPolygonF corner;
    corner << QPointF(right - fold, top) << QPointF(right - fold, top + fold) << QPointF(right, top + fold);
    p.setBrush(kSilver);
    p.drawPolygon(corner);
}

// Rows of text, two units apart: top = 4.5 and count = 3 give lines at 4.5, 6.5 and 8.5. The pen
// is left grey, so a caller that goes on drawing outlines must set its own again.
void Lines(QPainter& p, qreal left, qreal right, qreal top, int count)
{
    p.setPen(Pen(kGray));
    for (int i = 0; i < count; ++i)
        p.drawLine(QPointF(left, top + 2 * i), QPointF(right, top + 2 * i));
}

void DrawNew(QPainter& p)
{
    Page(p, 3.5, 1.5, 12.5, 14.5, 3);
}

void DrawOpen(QPainter& p)
{
    // The back of the folder, then its front flap swung open.
    QPolygonF back;
    back << QPointF(1.5, 3.5) << QPointF(5.5, 3.5) << QPointF(6.5, 4.5) << QPointF(11.5, 4.5) << QPointF(11.5, 13.5)
         << QPointF(1.5, 13.5);
    p.setPen(Pen(kBlack));
    p.setBrush(kFolderBack);
    p.drawPolygon(back);
    QPolygonF front;
    // The flap shares the back's lower left corner and is drawn second, so it hides the lower part
    // of the back.
    front << QPointF(3.5, 7.5) << QPointF(15.5, 7.5) << QPointF(12.5, 13.5) << QPointF(1.5, 13.5);
    p.setBrush(kFolderFront);
    p.drawPolygon(front);
    // An arrow: what is opened comes out.
    p.setPen(Pen(kNavy));
    p.drawLine(QPointF(11.5, 1.5), QPointF(14.5, 1.5));
    p.drawLine(QPointF(14.5, 1.5), QPointF(14.5, 4.5));
    p.drawLine(QPointF(13.5, 3.5), QPointF(15.5, 3.5));
}

void DrawSave(QPainter& p)
{
    QPolygonF disk;
    disk << QPointF(1.5, 1.5) << QPointF(13.5, 1.5) << QPointF(14.5, 2.5) << QPointF(14.5, 13.5) << QPointF(1.5, 13.5);
    p.setPen(Pen(kBlack));
    p.setBrush(QColor(40, 64, 140));
    p.drawPolygon(disk);
    // The label and the metal shutter.
    p.setBrush(kWhite);
    p.drawRect(QRectF(3.5, 1.5, 9, 5));
    Lines(p, 5, 11, 3.5, 2);
    // Lines() left the pen grey.
    p.setPen(Pen(kBlack));
    p.setBrush(kSilver);
    p.drawRect(QRectF(4.5, 9.5, 7, 4));
    p.fillRect(QRectF(9, 10, 1.5, 3), kNavy);
}

void DrawPrint(QPainter& p)
{
    p.setPen(Pen(kBlack));
    p.setBrush(kWhite);
    p.drawRect(QRectF(4.5, 0.5, 7, 6));
    p.setBrush(kSilver);
    p.drawRect(QRectF(1.5, 6.5, 13, 5));
    p.setBrush(kGray);
    p.drawRect(QRectF(3.5, 11.5, 9, 2));
    p.setPen(Pen(QColor(0, 160, 0)));
    p.drawPoint(QPointF(12.5, 8.5));
    // A highlight just inside the top edge of the printer's body, which lies at 6.5.
    p.setPen(Pen(kWhite));
    p.drawLine(QPointF(2.5, 7.5), QPointF(13.5, 7.5));
    Lines(p, 6, 10, 2.5, 2);
}

// The letter i is built from a dot, a stem and two bars, not from text, so it does not depend on a
// font.
void DrawAbout(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Pen(kNavy));
    p.setBrush(QColor(40, 96, 200));
    p.drawEllipse(QRectF(1.5, 1, 13, 13));
    p.setPen(Qt::NoPen);
    p.setBrush(kWhite);
    p.drawEllipse(QRectF(7, 3.2, 2, 2));
    p.drawRect(QRectF(7, 6.2, 2, 5.6));
    p.drawRect(QRectF(6, 11, 4, 1));
    p.drawRect(QRectF(6, 6.2, 2, 1));
}

// Fills the lower left and leaves the upper right corner for Arrow(). It switches smoothing on and
// leaves it on, which also smooths the arrow drawn after it.
void Magnifier(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(100, 70, 40), 2.4, Qt::SolidLine, Qt::RoundCap));
    // The handle goes first, so that the lens covers its rounded upper end.
    p.drawLine(QPointF(8.8, 9.8), QPointF(12.6, 13.6));
    p.setPen(Pen(kBlack, 1.1));
    p.setBrush(QColor(200, 230, 255));
    p.drawEllipse(QPointF(5.6, 6.6), 4.4, 4.4);
    p.setPen(Pen(kWhite));
    // Qt counts arcs in sixteenths of a degree, counter-clockwise from three o'clock: this one
    // runs from twelve to nine o'clock, a gleam at the upper left.
    p.drawArc(QRectF(3, 4, 4, 4), 90 * 16, 90 * 16);
}

void Arrow(QPainter& p, bool up, const QColor& colour)
{
    QPolygonF arrow;
    if (up)
        arrow << QPointF(12.5, 0.5) << QPointF(16, 5) << QPointF(9, 5);
    else
        arrow << QPointF(9, 1) << QPointF(16, 1) << QPointF(12.5, 5.5);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(arrow);
}

void DrawFindLowest(QPainter& p)
{
    Magnifier(p);
    Arrow(p, false, QColor(0, 120, 0));
}

void DrawFindHighest(QPainter& p)
{
    Magnifier(p);
    Arrow(p, true, QColor(210, 0, 0));
}

void DrawCut(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    // Blades crossing above the handles.
    p.setPen(QPen(QColor(64, 64, 64), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(5, 1), QPointF(10, 9.5));
    p.drawLine(QPointF(11, 1), QPointF(6, 9.5));
    p.setPen(QPen(kNavy, 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(4.5, 11.5), 2.4, 2.4);
    p.drawEllipse(QPointF(11.5, 11.5), 2.4, 2.4);
    p.setPen(Pen(kBlack));
    // The pivot, close to where the blades cross at about (8, 6.1).
    p.drawPoint(QPointF(8, 6.5));
}

void DrawCopy(QPainter& p)
{
    Page(p, 1.5, 0.5, 9.5, 10.5, 2);
    Lines(p, 3, 7, 4.5, 3);
    // The second sheet must follow the first one's lines: it covers the lower right of that sheet,
    // and with it the ends of the lines that run to x = 7.
    Page(p, 6.5, 4.5, 14.5, 14.5, 2);
    Lines(p, 8, 12, 8.5, 3);
}

void DrawPaste(QPainter& p)
{
    p.setPen(Pen(kBlack));
    p.setBrush(QColor(160, 110, 50));
    p.drawRect(QRectF(1.5, 2.5, 10, 12));
    p.setBrush(kSilver);
    p.drawRect(QRectF(4.5, 0.5, 4, 3));
    // Drawn last, so the sheet lies over the lower right of the board.
    Page(p, 6.5, 5.5, 14.5, 14.5, 2);
    Lines(p, 8, 12, 9.5, 2);
}

void DrawClear(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    // An empty plate, struck out.
    p.setPen(Pen(kBlack));
    p.setBrush(QColor(236, 242, 250));
    p.drawEllipse(QRectF(1, 3.5, 14, 9));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(4, 5.5, 8, 5));
    p.setPen(QPen(QColor(210, 0, 0), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3.5, 2), QPointF(12.5, 13));
    p.drawLine(QPointF(12.5, 2), QPointF(3.5, 13));
}

void DrawContextHelp(QPainter& p)
{
    // The arrow pointer, then the question mark beside it.
    QPolygonF arrow;
    arrow << QPointF(1.5, 0.5) << QPointF(1.5, 11.5) << QPointF(4.5, 8.5) << QPointF(6.5, 13.5)
          << QPointF(8.5, 12.5) << QPointF(6.5, 7.5) << QPointF(10.5, 7.5);
    p.setPen(Pen(kBlack));
    p.setBrush(kWhite);
    p.drawPolygon(arrow);
    // Switched on only now: the pointer above keeps hard pixel edges, while the curved question
    // mark is smoothed.
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath question;
    question.moveTo(10.5, 2.5);
    question.cubicTo(10.5, 0.5, 14.5, 0.5, 14.5, 2.5);
    question.cubicTo(14.5, 4, 12.5, 4.5, 12.5, 6.5);
    p.setPen(QPen(kNavy, 1.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(question);
    p.setPen(Qt::NoPen);
    p.setBrush(kNavy);
    p.drawEllipse(QPointF(12.5, 9), 1, 1);
}

using Drawing = void (*)(QPainter&);

// The one place that decides which commands have a picture. ToolbarImage and ToolbarIcon both ask
// it and return an empty result on null, so a new button needs its case here.
Drawing DrawingOf(int command)
{
    switch (command) {
    case ID_FILE_NEW: return DrawNew;
    case ID_FILE_OPEN: return DrawOpen;
    case ID_FILE_SAVE: return DrawSave;
    case ID_FILE_PRINT: return DrawPrint;
    case ID_APP_ABOUT: return DrawAbout;
    case ID_FIND_LOWEST: return DrawFindLowest;
    case ID_FIND_HIGHEST: return DrawFindHighest;
    case ID_EDIT_CUT: return DrawCut;
    case ID_EDIT_COPY: return DrawCopy;
    case ID_EDIT_PASTE: return DrawPaste;
    case ID_EDIT_CLEAR: return DrawClear;
    case ID_CONTEXT_HELP: return DrawContextHelp;
    default: return nullptr;
    }
}

// A rim of white `width` device pixels wide around the picture's shape,
// under it: its dark lines stand out from a light bar, the rim from a dark
// one.
QImage WithRim(QImage picture, int width)
{
    const qreal ratio = picture.devicePixelRatio();
    // With a ratio of 2 left on it, the picture would be drawn at half size onto the rim below. It
    // was passed by value, so the caller's image keeps its ratio.
    picture.setDevicePixelRatio(1.0);  // pixel on pixel
    QImage rim(picture.size(), QImage::Format_ARGB32_Premultiplied);
    rim.fill(Qt::transparent);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            // The rim takes the strongest alpha in the square around the pixel, 3 x 3 for a width
            // of 1 and 5 x 5 for 2. Soft edges thus get a soft rim, and neighbours beyond the
            // image's edge are skipped.
            int alpha = 0;
            for (int dy = -width; dy <= width; ++dy)
                for (int dx = -width; dx <= width; ++dx)
                    if (picture.valid(x + dx, y + dy))
                        alpha = std::max(alpha, qAlpha(picture.pixel(x + dx, y + dy)));
            // setPixel stores the value as it is, and this format wants colours already multiplied
            // by alpha: white at alpha 128 becomes 128 in all four channels.
            rim.setPixel(x, y, qPremultiply(qRgba(255, 255, 255, alpha)));
        }
    QPainter painter(&rim);
    painter.drawImage(0, 0, picture);
    // Painting has to end before the image is changed and returned.
    painter.end();
    rim.setDevicePixelRatio(ratio);
    return rim;
}

}  // namespace

QPixmap ToolbarImage(int command, qreal devicePixelRatio)
{
    const Drawing draw = DrawingOf(command);
    if (!draw)
        return {};
    // QSize rounds when multiplied: at a ratio of 1.5, 16 x 15 becomes 24 x 23 pixels.
    QImage picture(QSize(kToolbarImageWidth, kToolbarImageHeight) * devicePixelRatio,
                   QImage::Format_ARGB32_Premultiplied);
    // Set before the painter is opened, so that the drawing functions can keep to 16 x 15 units at
    // any ratio.
    picture.setDevicePixelRatio(devicePixelRatio);
    picture.fill(Qt::transparent);
    {
        // The inner block ends the painter before WithRim reads the pixels.
        QPainter painter(&picture);
        draw(painter);
    }
    // The rim stays about one unit wide as the picture grows: 1 pixel at a ratio of 1, 2 at 1.5 or
    // 2, and never less than 1.
    return QPixmap::fromImage(WithRim(picture, std::max(1, qRound(devicePixelRatio))));
}

QIcon ToolbarIcon(int command)
{
    // Asked here so that an unknown command gives a null icon, not an icon whose every picture is
    // null.
    if (!DrawingOf(command))
        return {};
    // As large as fits what is asked for, keeping its shape; never smaller
    // than its plain size.
    const auto draw = [command](QSize size) {
        // The tighter side decides: 48 x 48 allows 3 across and 3.2 down, so the ratio is 3 and
        // the picture 48 x 45. A request for 8 x 8 still gets 16 x 15.
        const qreal ratio = std::max(1.0, std::min(qreal(size.width()) / kToolbarImageWidth,
                                                   qreal(size.height()) / kToolbarImageHeight));
        return ToolbarImage(command, ratio);
    };
    // The icon keeps the function and calls it after this one has returned, which is why the
    // command is captured by copy. The two sizes are those the icon reports; others are drawn when
    // asked for.
    return DrawnIcon(draw, {QSize(kToolbarImageWidth, kToolbarImageHeight),
                            QSize(kToolbarImageWidth, kToolbarImageHeight) * 2});
}
