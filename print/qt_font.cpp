// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/qt_font.h"

#include <QFontMetrics>
#include <QPaintDevice>

#include <algorithm>
#include <cmath>

namespace {

// The family nibble of pitchAndFamily, for the font matcher's fallback.
QFont::StyleHint StyleHintOf(std::uint8_t pitchAndFamily)
{
    // Only the high nibble is compared; pitch bits in the low nibble are ignored, so 0x12 still
    // counts as 0x10.
    switch (pitchAndFamily & 0xF0) {
    case 0x10:
        return QFont::Serif;
    case 0x20:
        return QFont::SansSerif;
    case 0x30:
        return QFont::TypeWriter;
    case 0x40:
        return QFont::Cursive;
    case 0x50:
        return QFont::Decorative;
    default:
        return QFont::AnyStyle;
    }
}

std::uint8_t FamilyOf(QFont::StyleHint hint)
{
    switch (hint) {
    case QFont::Serif:
        return 0x10;
    case QFont::SansSerif:
        return 0x20;
    case QFont::TypeWriter:
        return 0x30;
    case QFont::Cursive:
        return 0x40;
    case QFont::Decorative:
        return 0x50;
    default:
        return 0;
    }
}

}  // namespace

QFont ToQFont(const CPrintFontDesc& desc, const QPaintDevice& device)
{
    QFont font(QString::fromStdString(desc.faceName));
    font.setStyleHint(StyleHintOf(desc.pitchAndFamily));
    // Weight 0 stands for normal and becomes 400; other values are held within 1 to 1000, the
    // range Qt accepts.
    font.setWeight(static_cast<QFont::Weight>(desc.weight == 0 ? 400 : std::clamp(desc.weight, 1, 1000)));
    font.setItalic(desc.italic);
    font.setUnderline(desc.underline);
    font.setStrikeOut(desc.strikeOut);
    // A height of 0 takes neither branch and leaves the size Qt gives a new font.
    if (desc.height < 0) {
        font.setPixelSize(-desc.height);
    } else if (desc.height > 0) {
        // The pixel size sets the character height; scale it so that the
        // cell, ascent plus descent, is as high as asked.
        font.setPixelSize(desc.height);
        // Measured at the trial size on the target device: a height of 100 with a cell of 120
        // gives 100 * 100 / 120, rounded to 83 pixels.
        const int cell = QFontMetrics(font, &device).height();
        // Guards the division; the lower bound of 1 keeps a tiny result a valid pixel size.
        if (cell > 0)
            font.setPixelSize(std::max(1, static_cast<int>(std::lround(double(desc.height) * desc.height / cell))));
    }
    return font;
}

CPrintFontDesc FromScreenFont(const QFont& font, int screenDpiY)
{
    CPrintFontDesc desc;
    // Qt reports a pixel size of -1 for a font set in points. Points are then taken in tenths,
    // hence 720 rather than 72: 12 points at 96 dpi is 120 * 96 / 720 = 16, stored as -16.
    desc.height = font.pixelSize() > 0
                      ? -font.pixelSize()
                      : -MulDiv(static_cast<std::int32_t>(std::lround(font.pointSizeF() * 10)), screenDpiY, 720);
    desc.weight = font.weight();
    desc.italic = font.italic();
    desc.underline = font.underline();
    desc.strikeOut = font.strikeOut();
    // The pitch bits stay zero; only the family nibble is filled from the style hint.
    desc.pitchAndFamily = FamilyOf(font.styleHint());
    desc.faceName = font.family().toStdString();
    return desc;
}
