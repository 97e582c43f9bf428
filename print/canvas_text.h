// SPDX-License-Identifier: GPL-3.0-or-later
// Aligned and word-wrapped text on a print canvas, in the selected font.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class CPrintCanvas;

// Right edge of the text at right, top at y.
void TextOutRight(CPrintCanvas& canvas, int right, int y, std::string_view text);
// Centred between left and right, top at y.
void TextOutCentred(CPrintCanvas& canvas, int left, int right, int y, std::string_view text);

// "(text)", as units stand under their column heads.
std::string InParentheses(std::string_view text);

// longText, or shortText when longText is wider than width.
std::string FittingText(const CPrintCanvas& canvas, const std::string& longText, const std::string& shortText,
                        int width);

// The lines of text broken at blanks so that each fits width; a word wider
// than width keeps a line of its own and is not cut.
std::vector<std::string> WrapWords(const CPrintCanvas& canvas, std::string_view text, int width);
