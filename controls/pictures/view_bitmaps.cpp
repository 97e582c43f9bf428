// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/pictures/view_bitmaps.h"

#include <QImage>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <iterator>

#include "controls/pictures/palette.h"

using namespace figurel::palette;

namespace {
// Drawn in the sixteen display colours only and without smoothing, so that a
// picture looks the same everywhere.

const QSize kSquare(30, 30);
const QSize kWide(29, 23);
const QSize kWideLow(29, 21);

// Idle pictures stand out of the view; active ones are pushed in, their face
// checkered like a latched toolbar button. Monochrome ones are black on white.
enum class Face { Raised, Active, Monochrome };

using Glyph = std::function<void(QPainter&, const QRect& inside)>;

void Line(QPainter& p, const QColor& colour, int x1, int y1, int x2, int y2)
{
    p.setPen(colour);
    p.drawLine(x1, y1, x2, y2);
}

// A black outline with cut corners, then the edges: `bevel` pixels of light
// and shade when raised, one line of shade when pushed in.
QRect DrawFace(QPainter& p, QSize size, Face face, int bevel)
{
    const int r = size.width() - 1, b = size.height() - 1;
    p.fillRect(QRect(QPoint(), size), face == Face::Monochrome ? kWhite : kSilver);
    if (face == Face::Active)
        p.fillRect(QRect(1, 1, r - 1, b - 1), QBrush(kWhite, Qt::Dense4Pattern));
    Line(p, kBlack, 1, 0, r - 1, 0);
    Line(p, kBlack, 1, b, r - 1, b);
    Line(p, kBlack, 0, 1, 0, b - 1);
    Line(p, kBlack, r, 1, r, b - 1);
    // The cut corners show whatever the button stands on.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QPoint corner : {QPoint(0, 0), QPoint(r, 0), QPoint(0, b), QPoint(r, b)})
        p.fillRect(QRect(corner, QSize(1, 1)), Qt::transparent);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);

    switch (face) {
    case Face::Raised:
        for (int i = 1; i <= bevel; ++i) {
            Line(p, kWhite, i, i, r - i, i);
            Line(p, kWhite, i, i, i, b - i);
            Line(p, kGray, r - i, i, r - i, b - i);
            Line(p, kGray, i, b - i, r - i, b - i);
        }
        return QRect(QPoint(1 + bevel, 1 + bevel), QPoint(r - 1 - bevel, b - 1 - bevel));
    case Face::Active:
        // Pushed in: shade along the top and left, the glyph one pixel down and right.
        Line(p, kGray, 1, 1, r - 1, 1);
        Line(p, kGray, 1, 1, 1, b - 1);
        return QRect(QPoint(2 + bevel, 2 + bevel), QPoint(r - bevel, b - bevel));
    case Face::Monochrome:
        // A shadow of black for the depth that the missing grays would give.
        for (int i = 1; i <= bevel; ++i) {
            Line(p, kBlack, r - i, i, r - i, b - i);
            Line(p, kBlack, i, b - i, r - i, b - i);
        }
        return QRect(QPoint(1 + bevel, 1 + bevel), QPoint(r - 1 - bevel, b - 1 - bevel));
    }
    return {};
}

QPixmap DrawPicture(QSize size, Face face, int bevel, const Glyph& glyph)
{
    QImage image(size, QImage::Format_ARGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QRect inside = DrawFace(p, size, face, bevel);
    glyph(p, inside);
    p.end();
    return QPixmap::fromImage(image);
}

// One colour of a pattern and the character that stands for it.
struct Ink {
    char key;
    QColor colour;
};

// Rows of characters, one per pixel; characters without an ink are left alone.
void DrawPattern(QPainter& p, QPoint origin, std::initializer_list<const char*> rows, std::initializer_list<Ink> inks)
{
    int y = origin.y();
    for (const char* row : rows) {
        for (int x = 0; row[x] != '\0'; ++x)
            for (const Ink& ink : inks)
                if (row[x] == ink.key) {
                    p.setPen(ink.colour);
                    p.drawPoint(origin.x() + x, y);
                }
        ++y;
    }
}

// A drop of fat, 15 x 20: outline o, body #, gleam +.
void DrawDrop(QPainter& p, QPoint at, const QColor& body, const QColor& outline, const QColor& gleam)
{
    DrawPattern(p, at,
                {".......o.......", ".......o.......", "......o#o......", "......o#o......", ".....o###o.....",
                 ".....o###o.....", "....o#####o....", "...o#######o...", "...o#######o...", "..o#########o..",
                 "..o#+#######o..", ".o#+#########o.", ".o#+#########o.", ".o#+#########o.", ".o##+########o.",
                 ".o###########o.", "..o#########o..", "..o#########o..", "...oo#####oo...", ".....ooooo....."},
                {{'o', outline}, {'#', body}, {'+', gleam}});
}

// The drop inside the warning sign, 7 x 10.
void DrawSmallDrop(QPainter& p, QPoint at, const QColor& colour)
{
    DrawPattern(p, at,
                {"...#...", "...#...", "..###..", "..###..", ".#####.", "#######", "#######", "#######", ".#####.",
                 "..###.."},
                {{'#', colour}});
}

// A warning sign: a triangle standing on its base with a thick edge.
void DrawWarningTriangle(QPainter& p, const QRect& box, const QColor& edge, const QColor& fill)
{
    const int cx = box.left() + box.width() / 2;
    p.setPen(edge);
    p.setBrush(edge);
    p.drawPolygon(QPolygon({QPoint(cx, box.top()), QPoint(box.right(), box.bottom()), QPoint(box.left(), box.bottom())}));
    p.setPen(fill);
    p.setBrush(fill);
    p.drawPolygon(QPolygon({QPoint(cx, box.top() + 5), QPoint(box.right() - 4, box.bottom() - 2),
                            QPoint(box.left() + 4, box.bottom() - 2)}));
    p.setBrush(Qt::NoBrush);
}

QRect Centred(const QRect& inside, QSize size)
{
    QRect r(QPoint(), size);
    r.moveCenter(inside.center());
    return r;
}

Glyph FatNormal(bool monochrome)
{
    return [monochrome](QPainter& p, const QRect& inside) {
        const QPoint at = Centred(inside, QSize(15, 20)).topLeft();
        if (monochrome)
            DrawDrop(p, at, kWhite, kBlack, kBlack);
        else
            DrawDrop(p, at, kGreen, kBlack, kLime);
    };
}

Glyph FatAlert(bool monochrome)
{
    return [monochrome](QPainter& p, const QRect& inside) {
        const QRect sign = inside.adjusted(0, 0, 0, -1);
        DrawWarningTriangle(p, sign, monochrome ? kBlack : kRed, monochrome ? kWhite : kYellow);
        DrawSmallDrop(p, QPoint(sign.left() + sign.width() / 2 - 3, sign.top() + 10), kBlack);
    };
}

// Calories from protein, carbohydrate and fat as slices of a pie, set pixel
// by pixel so that the disc stays round at this size.
void FoodGraph(QPainter& p, const QRect& inside)
{
    constexpr double kRadius = 9.5;
    // Slice boundaries in degrees, counter-clockwise from three o'clock.
    const struct {
        double from, to;
        QColor colour;
    } slices[] = {{90, 200, kRed}, {200, 340, kYellow}, {340, 450, kBlue}};
    // On a pixel's centre, so that the upright cut is one clean column.
    const QPointF centre = QPointF(inside.center()) + QPointF(0.5, 0.5);
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const double dx = x + 0.5 - centre.x(), dy = centre.y() - (y + 0.5);
            const double distance = std::hypot(dx, dy);
            if (distance > kRadius)
                continue;
            double angle = std::atan2(dy, dx) * 180 / M_PI;
            if (angle < 90)
                angle += 360;
            const auto& slice = *std::find_if(std::begin(slices), std::end(slices),
                                              [angle](const auto& s) { return angle < s.to; });
            // The rim and the cuts, a pixel wide, are black.
            const double fromCut = distance * std::sin(std::min(angle - slice.from, slice.to - angle) * M_PI / 180);
            const QColor colour = distance > kRadius - 1 || fromCut < 0.5 ? kBlack : slice.colour;
            p.setPen(colour);
            p.drawPoint(x, y);
        }
}

// An arrow standing on its shaft, pointing up or down; the head is
// 2 * head - 1 pixels wide, the shaft `shaft` pixels.
void DrawArrow(QPainter& p, int cx, int top, int bottom, bool up, int head, int shaft, const QColor& colour)
{
    for (int i = 0; i < head; ++i) {
        const int y = up ? top + i : bottom - i;
        Line(p, colour, cx - i, y, cx + i, y);
    }
    const int half = shaft / 2;
    p.fillRect(QRect(QPoint(cx - half, up ? top + head : top), QPoint(cx + half, up ? bottom : bottom - head)), colour);
}

// Bars rising (or falling) from left to right beside an arrow that points the
// same way. The high-resolution pictures have more and finer bars.
Glyph SortGlyph(bool ascending, bool fine, bool active)
{
    return [=](QPainter& p, const QRect& inside) {
        const int count = fine ? 5 : 3;
        const int width = fine ? 2 : 4;
        const int base = inside.bottom() - 2;
        const int tallest = inside.height() - 5;
        int x = inside.left() + 1;
        for (int i = 0; i < count; ++i) {
            const int height = tallest * (ascending ? i + 1 : count - i) / count;
            p.fillRect(QRect(x, base - height + 1, width, height), active ? kBlue : kTeal);
            if (!fine)
                Line(p, kNavy, x + width - 1, base - height + 1, x + width - 1, base);
            x += width + 1;
        }
        Line(p, kBlack, inside.left(), base + 1, x - 1, base + 1);
        DrawArrow(p, inside.right() - 3, inside.top() + 2, base, ascending, fine ? 3 : 4, fine ? 1 : 3,
                  active ? kRed : kBlack);
    };
}

void DrawLetterA(QPainter& p, QPoint at, const QColor& colour)
{
    DrawPattern(p, at, {"..#..", ".#.#.", "#...#", "#...#", "#####", "#...#", "#...#"}, {{'#', colour}});
}

void DrawLetterZ(QPainter& p, QPoint at, const QColor& colour)
{
    DrawPattern(p, at, {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}, {{'#', colour}});
}

// A list running from A down to Z, or from Z down to A.
Glyph OrderGlyph(bool reverse, bool active)
{
    return [=](QPainter& p, const QRect& inside) {
        constexpr int kWidth = 19;  // letters, arrow and rows
        const int x = inside.left() + (inside.width() - kWidth) / 2;
        const QColor letters = active ? kBlue : kBlack;
        const QPoint top(x, inside.top() + 1), bottom(x, inside.bottom() - 7);
        DrawLetterA(p, reverse ? bottom : top, letters);
        DrawLetterZ(p, reverse ? top : bottom, letters);
        DrawArrow(p, x + 8, inside.top() + 1, inside.bottom() - 1, false, 3, 1, active ? kRed : kBlack);
        const int lengths[] = {8, 6, 7, 5};
        for (int i = 0; i < 4; ++i)
            p.fillRect(QRect(x + 12, inside.top() + 2 + i * 4, lengths[i] - 1, 2), kNavy);
    };
}

// A magnifying glass whose lens is centred on the point, handle to the lower right.
void DrawMagnifier(QPainter& p, QPoint lens)
{
    p.setPen(kBlack);
    p.setBrush(kAqua);
    p.drawEllipse(lens, 4, 4);
    p.setBrush(Qt::NoBrush);
    Line(p, kWhite, lens.x() - 2, lens.y() - 1, lens.x() - 1, lens.y() - 2);
    for (int i = 0; i < 4; ++i)
        p.fillRect(QRect(lens + QPoint(3 + i, 3 + i), QSize(2, 2)), kMaroon);
}

// The whole table searched: a globe; the current list: a short page of rows.
Glyph SearchGlyph(bool global)
{
    return [global](QPainter& p, const QRect& inside) {
        if (global) {
            const QRect globe(inside.left() + 1, inside.top(), 14, 14);
            p.setPen(kNavy);
            p.setBrush(kBlue);
            p.drawEllipse(globe);
            p.setBrush(Qt::NoBrush);
            // The equator and a ring of meridians.
            const QPoint c = globe.center();
            p.setPen(kWhite);
            Line(p, kWhite, globe.left() + 1, c.y(), globe.right() - 1, c.y());
            p.drawEllipse(QRect(c.x() - 2, globe.top() + 1, 5, globe.height() - 3));
        } else {
            const QRect page(inside.left() + 2, inside.top() + 1, 11, 12);
            p.setPen(kBlack);
            p.setBrush(kWhite);
            p.drawRect(page);
            p.setBrush(Qt::NoBrush);
            for (int i = 0; i < 3; ++i)
                p.fillRect(QRect(page.left() + 2, page.top() + 3 + i * 3, i == 1 ? 5 : 7, 1), kNavy);
        }
        DrawMagnifier(p, QPoint(inside.right() - 8, inside.top() + 8));
    };
}
}  // namespace

QPixmap ViewBitmapPixmap(int id)
{
    switch (id) {
    case kFatWarningNormal:
        return DrawPicture(kSquare, Face::Raised, 2, FatNormal(false));
    case kFatWarningAlert:
        return DrawPicture(kSquare, Face::Raised, 2, FatAlert(false));
    case kFatWarningNormalMono:
        return DrawPicture(kSquare, Face::Monochrome, 1, FatNormal(true));
    case kFatWarningAlertMono:
        return DrawPicture(kSquare, Face::Monochrome, 1, FatAlert(true));
    case kFoodGraphPicture:
        return DrawPicture(kSquare, Face::Raised, 2, FoodGraph);
    case kSortAscendingIdle:
        return DrawPicture(kSquare, Face::Raised, 2, SortGlyph(true, false, false));
    case kSortDescendingIdle:
        return DrawPicture(kSquare, Face::Raised, 2, SortGlyph(false, false, false));
    case kSortAscendingIdleHigh:
        return DrawPicture(kSquare, Face::Raised, 2, SortGlyph(true, true, false));
    case kSortDescendingIdleHigh:
        return DrawPicture(kSquare, Face::Raised, 2, SortGlyph(false, true, false));
    case kSortAscendingActive:
        return DrawPicture(kSquare, Face::Active, 2, SortGlyph(true, false, true));
    case kSortDescendingActive:
        return DrawPicture(kSquare, Face::Active, 2, SortGlyph(false, false, true));
    case kSortAscendingActiveHigh:
        return DrawPicture(kSquare, Face::Active, 2, SortGlyph(true, true, true));
    case kSortDescendingActiveHigh:
        return DrawPicture(kSquare, Face::Active, 2, SortGlyph(false, true, true));
    case kNormalOrderIdle:
        return DrawPicture(kWide, Face::Raised, 2, OrderGlyph(false, false));
    case kNormalOrderActive:
        return DrawPicture(kWide, Face::Active, 2, OrderGlyph(false, true));
    case kReverseOrderIdle:
        return DrawPicture(kWide, Face::Raised, 2, OrderGlyph(true, false));
    case kReverseOrderActive:
        return DrawPicture(kWide, Face::Active, 2, OrderGlyph(true, true));
    case kNormalOrderIdleLow:
        return DrawPicture(kWideLow, Face::Raised, 1, OrderGlyph(false, false));
    case kNormalOrderActiveLow:
        return DrawPicture(kWideLow, Face::Active, 1, OrderGlyph(false, true));
    case kReverseOrderIdleLow:
        return DrawPicture(kWideLow, Face::Raised, 1, OrderGlyph(true, false));
    case kReverseOrderActiveLow:
        return DrawPicture(kWideLow, Face::Active, 1, OrderGlyph(true, true));
    case kGlobalSearchPicture:
        return DrawPicture(kWide, Face::Raised, 2, SearchGlyph(true));
    case kLocalSearchPicture:
        return DrawPicture(kWide, Face::Raised, 2, SearchGlyph(false));
    }
    return {};
}
