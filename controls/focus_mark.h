// SPDX-License-Identifier: GPL-3.0-or-later
// The mark of keyboard focus that dialogs' controls draw while they have it,
// however the desktop's style shows focus (some only after a key was
// pressed, some not at all on a default button): a ring two pixels wide in
// the palette's highlight, taken towards its text colour as far as it needs
// to stand out from the control's face.
#pragma once

#include <QPalette>
#include <QRect>

class QPainter;

void DrawFocusMark(QPainter& painter, const QRect& ring, const QPalette& palette, QPalette::ColorRole face,
                   QPalette::ColorRole text);
