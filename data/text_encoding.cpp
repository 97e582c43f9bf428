// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/text_encoding.h"

#include <cstddef>
#include <cstdint>

namespace {

// Bytes of the form 10xxxxxx, which only continue a character and never start one.
bool IsContinuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

// How many bytes a sequence starting with this byte has; 1 for a byte that
// starts none.
std::size_t AnnouncedLength(unsigned char lead)
{
    // Looks at the bit pattern only: 0xC0 announces 2 although no valid sequence starts with it.
    // SequenceLength does the checking.
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 1;
}

// Length of the well-formed sequence starting at bytes[i], or 0 when there is
// none there: overlong forms, surrogates and code points above U+10FFFF are
// rejected as the Unicode standard requires.
std::size_t SequenceLength(std::string_view bytes, std::size_t i)
{
    // Requires i to be less than the size, as the loop in IsValidUtf8 ensures.
    const auto lead = static_cast<unsigned char>(bytes[i]);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    std::uint32_t codePoint = 0;
    std::uint32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codePoint = lead & 0x1Fu;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codePoint = lead & 0x0Fu;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codePoint = lead & 0x07u;
        smallest = 0x10000;
    } else {
        return 0;
    }
    if (bytes.size() - i < length)
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto c = static_cast<unsigned char>(bytes[i + k]);
        if (!IsContinuation(c))
            return 0;
        // Each continuation byte adds six bits: E2 82 AC starts at 2, becomes 0x82 and ends as
        // 0x20AC.
        codePoint = (codePoint << 6) | (c & 0x3Fu);
    }
    // The smallest value allowed for the length catches overlong forms: C0 AF decodes to 0x2F,
    // below 0x80.
    if (codePoint < smallest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}

bool IsValidUtf8(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = SequenceLength(bytes, i);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

void AppendLatin1AsUtf8(std::string& text, std::string_view bytes)
{
    text.reserve(text.size() + bytes.size() * 2);
    for (const char byte : bytes) {
        const auto c = static_cast<unsigned char>(byte);
        if (c < 0x80) {
            text += byte;
        } else {
            // The top two bits go into the lead byte and the other six into the second: E9 becomes
            // C3 A9.
            text += static_cast<char>(0xC0 | (c >> 6));
            text += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
}

}  // namespace

void AppendAsUtf8(std::string& text, std::string_view bytes)
{
    // All or nothing: a single invalid byte makes the whole piece count as Latin-1, and its valid
    // multi-byte characters are then converted byte by byte. Pieces cut from a longer text
    // therefore need WithoutSplitCharacters first.
    if (IsValidUtf8(bytes))
        text += bytes;
    else
        AppendLatin1AsUtf8(text, bytes);
}

std::string_view WithoutSplitCharacters(std::string_view piece, bool cutAtStart, bool cutAtEnd)
{
    // A character has at most four bytes, so a cut leaves no more than three continuation bytes at
    // either end.
    constexpr std::size_t kMostContinuations = 3;
    std::string_view whole = piece;
    for (std::size_t i = 0; cutAtStart && i < kMostContinuations && !whole.empty() &&
                            IsContinuation(static_cast<unsigned char>(whole.front()));
         ++i)
        whole.remove_prefix(1);
    if (cutAtEnd) {
        std::size_t lead = whole.size();
        // Stops with lead one past the byte that may start the last character.
        while (lead > 0 && whole.size() - lead < kMostContinuations &&
               IsContinuation(static_cast<unsigned char>(whole[lead - 1])))
            --lead;
        // Drops the last character only if it is incomplete: for a piece ending in E2 82, the lead
        // announces 3 bytes, 2 are there, and both go.
        if (lead > 0 && AnnouncedLength(static_cast<unsigned char>(whole[lead - 1])) > whole.size() - lead + 1)
            whole = whole.substr(0, lead - 1);
    }
    // If the trimmed piece is still not UTF-8, the bytes removed were not parts of split
    // characters, so the piece is returned uncut and loses nothing.
    return IsValidUtf8(whole) ? whole : piece;
}
