// SPDX-License-Identifier: GPL-3.0-or-later
// Turning bytes of unknown character set into UTF-8 for display.
#pragma once

#include <string>
#include <string_view>

// Adds bytes to the end of text: valid UTF-8 unchanged; anything else read
// as Latin-1, one character per byte, so a name typed in an older editor
// still shows.
void AppendAsUtf8(std::string& text, std::string_view bytes);
