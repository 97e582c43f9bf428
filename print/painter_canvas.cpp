// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/painter_canvas.h"

#include <QFontMetrics>
#include <QPagedPaintDevice>

#include <algorithm>
#include <utility>

#include "print/qt_font.h"

namespace {
QString Text(std::string_view text)
{
    // A string_view need not end in a null character, so the length is passed along. The bytes are
    // read as UTF-8.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
}  // namespace

CPainterCanvas::CPainterCanvas(QPagedPaintDevice& device) : m_device(device)
{
    // If the painter cannot start, it stays inactive, which is what IsActive reports.
    if (m_painter.begin(&device))
        m_deviceFont = m_painter.font();
}

CDeviceMetrics CPainterCanvas::DeviceMetrics() const
{
    return {m_device.logicalDpiX(), m_device.logicalDpiY(), m_device.width(), m_device.height()};
}

CTextMetrics CPainterCanvas::TextMetrics() const
{
    const QFontMetrics metrics = m_painter.fontMetrics();
    return {metrics.height(), metrics.averageCharWidth(), std::max(0, metrics.leading())};
}

int CPainterCanvas::TextWidth(std::string_view text) const
{
    return m_painter.fontMetrics().horizontalAdvance(Text(text));
}

void CPainterCanvas::TextOut(int x, int y, std::string_view text)
{
    // drawText takes the baseline, while callers give the top of the line. With y = 100 and an
    // ascent of 40 the baseline is 140.
    m_painter.drawText(x, y + m_painter.fontMetrics().ascent(), Text(text));
}

void CPainterCanvas::FillBlack(int left, int top, int right, int bottom)
{
    // fillRect wants a width and a height: left 10 and right 30 fill 20 dots, 10 to 29.
    m_painter.fillRect(left, top, right - left, bottom - top, Qt::black);
}

void CPainterCanvas::Line(int x1, int y1, int x2, int y2)
{
    m_painter.drawLine(x1, y1, x2, y2);
}

std::optional<CPrintFontDesc> CPainterCanvas::SelectFont(const std::optional<CPrintFontDesc>& font)
{
    m_painter.setFont(font ? ToQFont(*font, m_device) : m_deviceFont);
    // Stores the new selection and returns the old one in one step; an empty value stands for the
    // device's own font.
    return std::exchange(m_selected, font);
}

void CPainterCanvas::NewPage()
{
    m_device.newPage();
}
