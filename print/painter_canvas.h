// SPDX-License-Identifier: GPL-3.0-or-later
// A print canvas that paints on a printer or a PDF writer through QPainter.
#pragma once

#include <QFont>
#include <QPainter>

#include "print/print_canvas.h"

class QPagedPaintDevice;

class CPainterCanvas : public CPrintCanvas {
public:
    // Starts the job on device; IsActive tells whether it could.
    explicit CPainterCanvas(QPagedPaintDevice& device);

    bool IsActive() const { return m_painter.isActive(); }
    // Finishes the job; false when it failed.
    bool End() { return m_painter.end(); }

    CDeviceMetrics DeviceMetrics() const override;
    CTextMetrics TextMetrics() const override;
    int TextWidth(std::string_view text) const override;
    void TextOut(int x, int y, std::string_view text) override;
    void FillBlack(int left, int top, int right, int bottom) override;
    void Line(int x1, int y1, int x2, int y2) override;
    std::optional<CPrintFontDesc> SelectFont(const std::optional<CPrintFontDesc>& font) override;
    void NewPage() override;

private:
    QPagedPaintDevice& m_device;
    QPainter m_painter;
    QFont m_deviceFont;  // what the painter starts with: the printer's own font
    std::optional<CPrintFontDesc> m_selected;
};
