// SPDX-License-Identifier: GPL-3.0-or-later
// What the print-outs draw on: a printer's pages in its own device units,
// one unit per printer dot, the origin at the top left of the printable area.
#pragma once

#include <optional>
#include <string_view>

#include "print/print_font.h"

struct CDeviceMetrics {
    int logPixelsX = 0;  // dots per inch across
    int logPixelsY = 0;  // and down
    int horzRes = 0;     // width of the printable area
    int vertRes = 0;     // and its height
};

// Of the font selected in the context.
struct CTextMetrics {
    int height = 0;  // ascent plus descent: the height of one line
    int aveCharWidth = 0;
    int externalLeading = 0;  // the space the font asks for between lines
};

class CPrintCanvas {
public:
    virtual ~CPrintCanvas() = default;

    virtual CDeviceMetrics DeviceMetrics() const = 0;
    virtual CTextMetrics TextMetrics() const = 0;
    // The advance of text on one line in the selected font.
    virtual int TextWidth(std::string_view text) const = 0;

    // One line of text with its top left corner at (x, y).
    virtual void TextOut(int x, int y, std::string_view text) = 0;
    // A black bar, right and bottom edges excluded.
    virtual void FillBlack(int left, int top, int right, int bottom) = 0;
    // A rule in the context's pen.
    virtual void Line(int x1, int y1, int x2, int y2) = 0;

    // Selects a font made from font, or the context's own font for nothing;
    // returns what was selected before.
    virtual std::optional<CPrintFontDesc> SelectFont(const std::optional<CPrintFontDesc>& font) = 0;

    // The context starts on its first page; NewPage moves to the next one.
    virtual void NewPage() = 0;
};
