// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/print/recording_canvas.h"

#include <cstdlib>
#include <utility>

// Stands in for a printer: draws, font changes and page breaks each append a CCanvasCall to
// m_calls, stamped with the current page and a font. Measurements come from set widths or the
// selected font, so layout code under test gets predictable numbers. TextsOnPage and FindText then
// search the record and return copies.
CRecordingCanvas::CRecordingCanvas(CDeviceMetrics device, CTextMetrics deviceFont)
    : m_device(device), m_deviceFont(deviceFont)
{
}

CTextMetrics CRecordingCanvas::TextMetrics() const
{
    // A description with height 0 counts like no selection. Otherwise the sign is dropped: -60
    // gives a font 60 high and 30 wide.
    if (!m_selected || m_selected->height == 0)
        return m_deviceFont;
    // A made font is as high as its description asks, and half as wide.
    const int height = std::abs(m_selected->height);
    return {height, height / 2, 0};
}

int CRecordingCanvas::TextWidth(std::string_view text) const
{
    // The map's transparent comparison lets a string_view be looked up without building a string.
    if (const auto it = m_widths.find(text); it != m_widths.end())
        return it->second;
    // This counts bytes, so a character of two UTF-8 bytes is twice as wide.
    return static_cast<int>(text.size()) * TextMetrics().aveCharWidth;
}

void CRecordingCanvas::TextOut(int x, int y, std::string_view text)
{
    m_calls.push_back({CCanvasCall::Text, m_page, x, y, 0, 0, std::string(text), m_selected});
}

void CRecordingCanvas::FillBlack(int left, int top, int right, int bottom)
{
    m_calls.push_back({CCanvasCall::Bar, m_page, left, top, right, bottom, {}, m_selected});
}

void CRecordingCanvas::Line(int x1, int y1, int x2, int y2)
{
    m_calls.push_back({CCanvasCall::Rule, m_page, x1, y1, x2, y2, {}, m_selected});
}

std::optional<CPrintFontDesc> CRecordingCanvas::SelectFont(const std::optional<CPrintFontDesc>& font)
{
    m_calls.push_back({CCanvasCall::Font, m_page, 0, 0, 0, 0, {}, font});
    // The caller gets the previous selection back and can restore it later.
    return std::exchange(m_selected, font);
}

void CRecordingCanvas::NewPage()
{
    ++m_page;
    // The count goes up first, so the record carries the number of the page it opens.
    m_calls.push_back({CCanvasCall::NewPage, m_page, 0, 0, 0, 0, {}, m_selected});
}

std::vector<CCanvasCall> CRecordingCanvas::TextsOnPage(int page) const
{
    std::vector<CCanvasCall> texts;
    for (const CCanvasCall& call : m_calls)
        if (call.kind == CCanvasCall::Text && call.page == page)
            texts.push_back(call);
    return texts;
}

std::optional<CCanvasCall> CRecordingCanvas::FindText(const std::string& text) const
{
    for (const CCanvasCall& call : m_calls)
        if (call.kind == CCanvasCall::Text && call.text == text)
            return call;
    return std::nullopt;
}
