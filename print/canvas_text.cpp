// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/canvas_text.h"

#include "print/print_canvas.h"

void TextOutRight(CPrintCanvas& canvas, int right, int y, std::string_view text)
{
    canvas.TextOut(right - canvas.TextWidth(text), y, text);
}

void TextOutCentred(CPrintCanvas& canvas, int left, int right, int y, std::string_view text)
{
    canvas.TextOut(left + (right - left - canvas.TextWidth(text)) / 2, y, text);
}

std::string InParentheses(std::string_view text)
{
    std::string result(1, '(');
    result += text;
    result += ')';
    return result;
}

std::string FittingText(const CPrintCanvas& canvas, const std::string& longText, const std::string& shortText,
                        int width)
{
    return canvas.TextWidth(longText) > width ? shortText : longText;
}

namespace {

std::size_t SkipBlanks(std::string_view text, std::size_t at)
{
    while (at < text.size() && text[at] == ' ')
        ++at;
    return at;
}

// The end of the word that starts at or after at, past its leading blanks.
std::size_t WordEnd(std::string_view text, std::size_t at)
{
    at = SkipBlanks(text, at);
    while (at < text.size() && text[at] != ' ')
        ++at;
    return at;
}

}  // namespace

std::vector<std::string> WrapWords(const CPrintCanvas& canvas, std::string_view text, int width)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    do {
        // Whole words are added while the line still fits; the blanks at a
        // break belong to neither line.
        std::size_t end = WordEnd(text, start);
        for (std::size_t next = WordEnd(text, end); next > end; next = WordEnd(text, end)) {
            if (canvas.TextWidth(text.substr(start, next - start)) > width)
                break;
            end = next;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = SkipBlanks(text, end);
    } while (start < text.size());
    return lines;
}
