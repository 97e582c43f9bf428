// SPDX-License-Identifier: GPL-3.0-or-later
// Options > Choose Printer Font: the font both print-outs use.
#pragma once

class QWidget;

// The font dialog; the font picked there becomes the print font, scaled
// from the screen to the program's printer. Cancel changes nothing.
void ChoosePrinterFont(QWidget* parent);
