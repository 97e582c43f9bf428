// SPDX-License-Identifier: GPL-3.0-or-later
#include "days/energy_chart_view.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QToolTip>

#include "controls/ui_text.h"
#include "res/strings/string_ids.h"

// Shows one energy chart as a widget and prints it, leaving the drawing to PaintEnergyChart.
// SetChart replaces the chart and Mark changes only its marked bar; both ask for a repaint. Clicks
// and tooltips find their bar with EnergyBarAt, which must get the same rectangle and font as
// paintEvent.
CEnergyChartView::CEnergyChartView(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(UiText(figurel::strings::kDaysChartTitle));
    setMinimumHeight(fontMetrics().height() * 8);
}

void CEnergyChartView::SetChart(CEnergyChart chart)
{
    m_chart = std::move(chart);
    // Sent after m_chart is replaced, because a tool may ask for the new description at once.
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
    update();
}

void CEnergyChartView::Mark(int bar)
{
    // Pointer moves often name the same bar again; this saves the repaint.
    if (bar == m_chart.marked)
        return;
    m_chart.marked = bar;
    update();
}

bool CEnergyChartView::PrintTo(QPrinter& printer) const
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QSizeF page = printer.pageLayout().paintRectPixels(printer.resolution()).size();
    const QSizeF shape = size().isEmpty() ? QSizeF(sizeHint()) : QSizeF(size());
    // Fills the page's width in the proportions seen on screen: a view of 600 by 200 on a page
    // 4800 wide prints 4800 by 1600. If that is too high for the page, the height decides instead.
    QSizeF chart(page.width(), page.width() * shape.height() / shape.width());
    if (chart.height() > page.height())
        chart = QSizeF(page.height() * shape.width() / shape.height(), page.height());
    PaintEnergyChart(painter, QRectF(QPointF(0, 0), chart), font(), m_chart);
    // Printing can still fail when the page is finished, so end's result is the answer.
    return painter.end();
}

void CEnergyChartView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintEnergyChart(painter, rect(), font(), m_chart);
}

void CEnergyChartView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (const int bar = EnergyBarAt(rect(), font(), m_chart, event->position().x()); bar >= 0)
        emit BarClicked(bar);
}

bool CEnergyChartView::event(QEvent* event)
{
    // The bar under the pointer, as its line of the text.
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int bar = EnergyBarAt(rect(), font(), m_chart, help->pos().x());
        if (bar >= 0) {
            const CEnergyChart::Bar& shown = m_chart.bars[static_cast<std::size_t>(bar)];
            QToolTip::showText(help->globalPos(),
                               UiText(figurel::strings::kDaysChartPoint).arg(shown.label).arg(shown.energy), this);
        } else {
            QToolTip::hideText();
        }
        // Handled in both cases, so the base class does not deal with the tooltip again.
        return true;
    }
    return QWidget::event(event);
}
