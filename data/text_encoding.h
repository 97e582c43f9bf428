// SPDX-License-Identifier: GPL-3.0-or-later
// Turning bytes of unknown character set into UTF-8 for display.
#pragma once

#include <string>
#include <string_view>

// Valid UTF-8 is returned unchanged; anything else is read as Latin-1, one
// character per byte, so a name typed in an older editor still shows.
std::string BytesToUtf8(std::string_view bytes);
