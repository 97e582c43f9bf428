// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/graph_control.h"

#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>

#include "controls/focus_mark.h"
#include "controls/program_printer.h"
#include "controls/ui_text.h"
#include "res/strings/string_ids.h"

// Collects a chart's points and settings by name and draws them on screen or paper. The value's
// type picks the SetProperty overload. The four fill properties go through NextPoint, which picks
// the point from m_run and m_next, so the order of calls matters. Screen and printer both draw
// through Paint, which reads whatever is stored at that moment.
CGraphControl::CGraphControl(QWidget* parent) : QWidget(parent)
{
    // Qt no longer clears the background before paintEvent, so Paint has to cover the whole
    // widget; PaintGraph's white background does that.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

CGraphControl::~CGraphControl() = default;

void CGraphControl::SetProperty(std::string_view name, int value)
{
    if (name == "GraphData") {
        SetProperty(name, static_cast<float>(value));
        return;
    }
    if (name == "ColorData") {
        if (CGraphPoint* point = NextPoint(Fill::colour))
            point->colour = value;
        update();
        return;
    }
    EndRun();
    if (name == "NumPoints") {
        // Clamping comes before the cast, since -1 as size_t would be a huge count; 300 becomes
        // 256.
        m_points.resize(static_cast<std::size_t>(std::clamp(value, 0, kMaxPoints)));
    } else if (name == "DataReset") {
        if (value == kGraphResetData)
            for (CGraphPoint& point : m_points)
                point.value = 0.0f;
    } else if (name == "GraphType") {
        m_type = value;
    } else if (name == "GraphStyle") {
        m_style = value;
    } else if (name == "DrawMode" && value == kGraphPrint) {
        Print();
    } else if (name == "DrawMode" && value == kGraphRedraw) {
        Announce(QAccessible::DescriptionChanged);  // the points as text changed with the picture
    }
    update();
}

void CGraphControl::SetProperty(std::string_view name, float value)
{
    if (name == "GraphData") {
        if (CGraphPoint* point = NextPoint(Fill::data))
            point->value = std::isfinite(value) ? value : 0.0f;
        update();
    } else if (value >= -2147483648.0f && value < 2147483648.0f) {
        // The range check keeps this cast defined: 2.9 becomes 2, while NaN fails both comparisons
        // and just ends the run.
        SetProperty(name, static_cast<int>(value));
    } else {
        EndRun();
    }
}

void CGraphControl::SetProperty(std::string_view name, const QString& text)
{
    if (name == "LabelText") {
        if (CGraphPoint* point = NextPoint(Fill::label))
            point->label = text;
    } else if (name == "LegendText") {
        if (CGraphPoint* point = NextPoint(Fill::legend))
            point->legend = text;
    } else {
        EndRun();
        if (name != "GraphTitle")
            return;
        m_title = text;
        Announce(QAccessible::NameChanged);
    }
    update();
}

void CGraphControl::Announce(QAccessible::Event change)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(this, change);
    QAccessible::updateAccessibility(&event);
}

// A change of fill, or the none left by EndRun, restarts at point 0. With 3 points, the fourth
// value of a run finds m_next at 3 and grows the vector to 4. The pointer holds only until
// m_points is next resized, so callers use it at once.
CGraphPoint* CGraphControl::NextPoint(Fill fill)
{
    if (m_run != fill) {
        m_run = fill;
        m_next = 0;
    }
    if (m_next >= static_cast<std::size_t>(kMaxPoints))
        return nullptr;
    if (m_next >= m_points.size())
        m_points.resize(m_next + 1);
    return &m_points[m_next++];
}

const CGraphPoint& CGraphControl::Point(int i) const
{
    static const CGraphPoint kNone;
    return i >= 0 && i < PointCount() ? m_points[static_cast<std::size_t>(i)] : kNone;
}

QColor CGraphControl::Colour(int i) const
{
    // A negative i would wrap to a huge position if cast as it is.
    return PointColour(Point(i), static_cast<std::size_t>(std::max(i, 0)));
}

GraphKind CGraphControl::Kind() const
{
    return m_style == kGraphPercentPieStyle || m_type == kGraphPieType ? GraphKind::percentPie : GraphKind::bars;
}

void CGraphControl::Paint(QPainter& painter, const QRectF& rect) const
{
    PaintGraph(painter, rect, font(), m_title, m_points, Kind());
}

bool CGraphControl::PrintTo(QPrinter& printer) const
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;

    const QSizeF page = printer.pageLayout().paintRectPixels(printer.resolution()).size();
    // An empty size would lead to a division by zero below, so sizeHint gives the shape then.
    const QSizeF shape = size().isEmpty() ? QSizeF(sizeHint()) : QSizeF(size());
    QSizeF chart(page.width(), page.width() * shape.height() / shape.width());
    // A 230 by 170 widget on a 4600 by 3000 page would need a height of 3400, so the height is
    // held at 3000 and the width becomes about 4059.
    if (chart.height() > page.height())
        chart = QSizeF(page.height() * shape.width() / shape.height(), page.height());
    Paint(painter, QRectF(QPointF(0, 0), chart));
    return painter.end();
}

void CGraphControl::Print()
{
    // The job is named after the chart, or the window it is in.
    const CPrintJob job(m_title.isEmpty() ? window()->windowTitle() : m_title);
    if (!PrintTo(job.Printer()))
        QMessageBox::warning(this, AppTitle(), UiText(figurel::strings::kNoPrinterContext));
}

void CGraphControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Paint(painter, rect());
    // Drawn here and not in Paint, which keeps the mark out of prints.
    if (hasFocus()) {
        // The chart is painted on white whatever the desktop's colours.
        QPalette onChart = palette();
        onChart.setColor(QPalette::Base, Qt::white);
        onChart.setColor(QPalette::Text, Qt::black);
        DrawFocusMark(painter, rect(), onChart, QPalette::Base, QPalette::Text);
    }
}

void CGraphControl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
}

void CGraphControl::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const bool clicked = m_pressed && rect().contains(event->position().toPoint());
    // Cleared wherever the button comes up, so a press dragged off the chart does not count
    // towards a later release.
    m_pressed = false;
    if (clicked)
        emit Click();
}
