// SPDX-License-Identifier: GPL-3.0-or-later
// Turning bytes of unknown character set into UTF-8 for display.
#pragma once

#include <string>
#include <string_view>

// Adds bytes to the end of text: valid UTF-8 unchanged; anything else read
// as Latin-1, one character per byte, so a name typed in an older editor
// still shows.
void AppendAsUtf8(std::string& text, std::string_view bytes);

// A piece cut out of longer text, without the bytes of a character that a cut
// at its start or end split: a cut UTF-8 name would otherwise read as Latin-1.
// A piece that is not UTF-8 even so is Latin-1 and comes back whole.
std::string_view WithoutSplitCharacters(std::string_view piece, bool cutAtStart, bool cutAtEnd);
