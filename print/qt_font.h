// SPDX-License-Identifier: GPL-3.0-or-later
// Print font descriptions as Qt fonts and back.
#pragma once

#include <QFont>

#include "print/print_font.h"

class QPaintDevice;

// The font for device, sized in its units: a positive height is matched to
// the font's cell height on that device.
QFont ToQFont(const CPrintFontDesc& desc, const QPaintDevice& device);

// A font picked on a screen of screenDpiY dots per inch, its height the
// negative character height in that screen's units.
CPrintFontDesc FromScreenFont(const QFont& font, int screenDpiY);
