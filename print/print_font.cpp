// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/print_font.h"

#include <cstdlib>

#include "print/print_canvas.h"

// Keeps the font of the print-outs and derives its variants. CPrintFontState holds the plain
// description and, apart from it, the font selected last. SelectVariant starts from the plain
// description each time, so heights and weights do not build up from one variant to the next.
// PrintFont hands out one state shared by the whole program.
CPrintFontDesc ApplyVariant(CPrintFontDesc desc, PrintFontVariant variant)
{
    switch (variant) {
    case PrintFontVariant::Base:
        break;
    case PrintFontVariant::Weight600:
        desc.weight = 600;
        break;
    case PrintFontVariant::Weight700:
        desc.weight = 700;
        break;
    case PrintFontVariant::Weight900:
        desc.weight = 900;
        break;
    case PrintFontVariant::Heading:
        desc.height = desc.height * 5 / 4;
        desc.weight = 900;
        break;
    case PrintFontVariant::Italic:
        desc.italic = true;
        break;
    case PrintFontVariant::SmallItalic:
        desc.italic = true;
        desc.height = desc.height * 4 / 5;
        break;
    }
    return desc;
}

// Gives a * b / c rounded to the nearest whole number, halves away from zero, and 0 when c is 0.
// The product is formed in 64 bits so that it cannot overflow. For -7, 1 and 2, (7 + 1) / 2 is 4,
// and the sign makes it -4.
std::int32_t MulDiv(std::int32_t a, std::int32_t b, std::int32_t c)
{
    if (c == 0)
        return 0;
    const std::int64_t product = std::int64_t{a} * b;
    const std::int64_t half = std::llabs(c) / 2;
    const bool negative = (product < 0) != (c < 0);
    const std::int64_t magnitude = (std::llabs(product) + half) / std::llabs(c);
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

void CPrintFontState::MakeDefaultFont(std::int32_t lineHeight)
{
    if (m_defaultPending && !m_chosen) {
        m_description = CPrintFontDesc{};
        m_description.height = lineHeight;
        m_description.weight = 400;
        m_description.pitchAndFamily = kFamilyRoman;
        m_description.faceName = "Times New Roman";
        m_font = m_description;
    }
    // Cleared even when a font was chosen, so later jobs keep the description they find.
    m_defaultPending = false;
}

std::optional<CPrintFontDesc> CPrintFontState::SelectVariant(CPrintCanvas& canvas, PrintFontVariant variant)
{
    m_font = ApplyVariant(m_description, variant);
    return canvas.SelectFont(m_font);
}

void CPrintFontState::SelectCurrent(CPrintCanvas& canvas) const
{
    if (m_font)
        canvas.SelectFont(m_font);
}

void CPrintFontState::Choose(CPrintFontDesc screenFont, int printerDpiY, int screenDpiY)
{
    // Keeps the size on paper equal to that on screen: 16 at 96 dots per inch becomes 100 at 600.
    screenFont.height = MulDiv(screenFont.height, printerDpiY, screenDpiY);
    m_description = screenFont;
    m_font = m_description;
    m_chosen = true;
}

CPrintFontState& PrintFont()
{
    static CPrintFontState state;
    return state;
}
