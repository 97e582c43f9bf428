// SPDX-License-Identifier: GPL-3.0-or-later
// The one print font both print-outs share, chosen by the user or made as a
// Times New Roman default at the first analysis print-out of the run. It
// lasts until the program ends and is never saved.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class CPrintCanvas;

// A font description in printer device units. A positive height is the cell
// height (ascent plus descent), a negative one the character height; weight
// is 100 to 900, 0 meaning the normal weight.
struct CPrintFontDesc {
    std::int32_t height = 0;
    std::int32_t weight = 0;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    std::uint8_t pitchAndFamily = 0;  // family in the high nibble: 0x10 roman, 0x20 swiss ...
    std::string faceName;
    bool operator==(const CPrintFontDesc&) const = default;
};

inline constexpr std::uint8_t kFamilyRoman = 0x10;

// The ways the analysis print-out varies the print font.
enum class PrintFontVariant {
    Base,
    Weight600,
    Weight700,
    Weight900,
    Heading,      // weight 900, five quarters high
    Italic,
    SmallItalic,  // italic, four fifths high
};

CPrintFontDesc ApplyVariant(CPrintFontDesc desc, PrintFontVariant variant);

// a * b / c rounded to the nearest integer, halves away from zero; 0 for c = 0.
std::int32_t MulDiv(std::int32_t a, std::int32_t b, std::int32_t c);

class CPrintFontState {
public:
    // The current description; all zero until a font is made or chosen.
    const CPrintFontDesc& Description() const { return m_description; }
    // The font last made from the description, in whatever variant.
    const std::optional<CPrintFontDesc>& Font() const { return m_font; }
    bool FontChosen() const { return m_chosen; }
    bool DefaultPending() const { return m_defaultPending; }

    // At the start of every analysis print-out, with the line height of the
    // printer's own font: the Times New Roman default, once per run and only
    // while the user has chosen nothing.
    void MakeDefaultFont(std::int32_t lineHeight);

    // Makes the variant the print font and selects it; returns the font
    // the canvas had selected before.
    std::optional<CPrintFontDesc> SelectVariant(CPrintCanvas& canvas, PrintFontVariant variant);
    // Selects the print font as it stands; nothing while none has been made.
    void SelectCurrent(CPrintCanvas& canvas) const;

    // Takes the user's font, described in screen units, for the printer:
    // its height is scaled by the two resolutions.
    void Choose(CPrintFontDesc screenFont, int printerDpiY, int screenDpiY);

private:
    CPrintFontDesc m_description;
    std::optional<CPrintFontDesc> m_font;
    bool m_chosen = false;
    bool m_defaultPending = true;
};

// The program's print font state.
CPrintFontState& PrintFont();
