// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/focus_mark.h"

#include <QPainter>

#include "controls/contrast.h"

namespace {

constexpr int kRingWidth = 2;

// The highlight, darkened or lightened towards the text colour until it
// stands out from the face with room to spare: styles shade a face, and a
// focused default button is tinted with the highlight itself.
QColor RingColour(const QPalette& palette, QPalette::ColorRole face, QPalette::ColorRole text)
{
    const QColor highlight = palette.color(QPalette::Highlight);
    const QColor towards = palette.color(text);
    const QColor behind = palette.color(face);
    constexpr int kSteps = 8;
    for (int step = 0; step < kSteps; ++step) {
        const double t = double(step) / kSteps;
        const QColor mixed = QColor::fromRgbF(float(highlight.redF() * (1 - t) + towards.redF() * t),
                                              float(highlight.greenF() * (1 - t) + towards.greenF() * t),
                                              float(highlight.blueF() * (1 - t) + towards.blueF() * t));
        if (ContrastRatio(mixed, behind) >= kTextContrast)
            return mixed;
    }
    return towards;
}

}  // namespace

void DrawFocusMark(QPainter& painter, const QRect& ring, const QPalette& palette, QPalette::ColorRole face,
                   QPalette::ColorRole text)
{
    const QColor colour = RingColour(palette, face, text);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colour, kRingWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // A pen two pixels wide covers a pixel on either side of its line.
    const int half = kRingWidth / 2;
    painter.drawRect(ring.adjusted(half, half, -half, -half));
    painter.restore();
}
