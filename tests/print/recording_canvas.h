// SPDX-License-Identifier: GPL-3.0-or-later
// A print canvas that draws nothing and keeps every call, for tests to read
// back: texts with their corners, bars, rules, font changes and page breaks.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "print/print_canvas.h"

struct CCanvasCall {
    enum Kind { Text, Bar, Rule, Font, NewPage };
    Kind kind;
    int page;  // 0 for the first
    int x = 0, y = 0, x2 = 0, y2 = 0;
    std::string text;
    // The font selected when the call was made; for a Font call, the one it selects.
    std::optional<CPrintFontDesc> font;
};

class CRecordingCanvas : public CPrintCanvas {
public:
    // The device and its own font: height and average width of that font.
    CRecordingCanvas(CDeviceMetrics device, CTextMetrics deviceFont);

    // A text is as wide as its characters times the average width of the
    // selected font, unless a width is set for it here.
    void SetTextWidth(const std::string& text, int width) { m_widths[text] = width; }

    const std::vector<CCanvasCall>& Calls() const { return m_calls; }
    int PageCount() const { return m_page + 1; }
    // The texts of one page, in drawing order.
    std::vector<CCanvasCall> TextsOnPage(int page) const;
    // The first text call that reads exactly text, or nothing.
    std::optional<CCanvasCall> FindText(const std::string& text) const;

    CDeviceMetrics DeviceMetrics() const override { return m_device; }
    CTextMetrics TextMetrics() const override;
    int TextWidth(std::string_view text) const override;
    void TextOut(int x, int y, std::string_view text) override;
    void FillBlack(int left, int top, int right, int bottom) override;
    void Line(int x1, int y1, int x2, int y2) override;
    std::optional<CPrintFontDesc> SelectFont(const std::optional<CPrintFontDesc>& font) override;
    void NewPage() override;

private:
    CDeviceMetrics m_device;
    CTextMetrics m_deviceFont;
    std::optional<CPrintFontDesc> m_selected;
    std::map<std::string, int, std::less<>> m_widths;
    std::vector<CCanvasCall> m_calls;
    int m_page = 0;
};
