// SPDX-License-Identifier: GPL-3.0-or-later
#include "days/energy_chart.h"

#include <QFontMetricsF>

#include <algorithm>

#include "controls/graph_chart.h"
#include "controls/ui_text.h"
#include "res/strings/string_ids.h"

using namespace figurel::strings;

namespace {

// The classic colours the other charts use, on white.
constexpr int kBarColour = 1;        // dark blue
constexpr int kMarkedColour = 4;     // dark red
constexpr int kReferenceColour = 0;  // black
constexpr int kBandColour = 10;      // light green, drawn pale
constexpr int kTextColour = 0;

// The geometry that painting and EnergyBarAt share. Both get it from LayOut, so a click finds the
// bar that was drawn there; a margin changed in only one of them would break that.
struct Layout {
    QRectF plot;
    double lineHeight = 0;
    std::int32_t top = 1;  // the value at the top of the plot
};

// Rounds the scale's end up to a round number: 1850 has the step 1000 and gives 2000, 2100 gives
// 5000 and 5200 gives 10000.
std::int32_t NiceTop(std::int32_t value)
{
    // 1, 2 or 5 times a power of ten, at least the value.
    std::int64_t step = 1;
    // Ends at the largest power of ten not above the value, or at 1 for values below 10. The 64
    // bits keep step * 10 from overflowing near the top of the range.
    while (step * 10 <= value)
        step *= 10;
    for (const std::int64_t factor : {1, 2, 5, 10})
        if (step * factor >= value)
            return static_cast<std::int32_t>(std::min<std::int64_t>(step * factor, INT32_MAX));
    return value;
}

Layout LayOut(const QRectF& rect, const QFont& font, const QPaintDevice* device, const CEnergyChart& chart)
{
    // Measured for the device, so on a printer's finer resolution the margins grow along with the
    // text.
    const QFontMetricsF metrics(font, device);
    Layout layout;
    layout.lineHeight = metrics.height();
    // The reference and the band count as well as the bars, so they stay inside the plot. The 1
    // keeps top above zero, and YOf divides by it.
    std::int32_t highest = std::max({chart.reference, chart.preferredHigh, std::int32_t{1}});
    for (const CEnergyChart::Bar& bar : chart.bars)
        highest = std::max(highest, bar.energy);
    layout.top = NiceTop(highest);
    const double left = rect.left() + metrics.horizontalAdvance(QString::number(layout.top)) + layout.lineHeight;
    // Title and the legend's line above, the dates below.
    const double top = rect.top() + 2.5 * layout.lineHeight;
    const double bottom = rect.bottom() - 1.5 * layout.lineHeight;
    // In a rectangle too low for the margins the plot gets no height instead of being turned over.
    layout.plot = QRectF(QPointF(left, top), QPointF(rect.right() - layout.lineHeight, std::max(top, bottom)));
    return layout;
}

double YOf(const Layout& layout, std::int32_t value)
{
    // With top at 2000, 1850 lies at 0.925 of the height. The clamp holds values below zero on the
    // axis.
    const double share = std::clamp(static_cast<double>(value) / layout.top, 0.0, 1.0);
    return layout.plot.bottom() - share * layout.plot.height();
}

double BarWidth(const Layout& layout, const CEnergyChart& chart)
{
    // The width of a bar's whole slot, gap included; 0 without bars, which avoids dividing by
    // zero.
    return chart.bars.empty() ? 0 : layout.plot.width() / static_cast<double>(chart.bars.size());
}

QString LegendText(const CEnergyChart& chart)
{
    QStringList parts;
    // The same conditions as in PaintEnergyChart, so the legend names only what is drawn.
    if (chart.reference > 0)
        parts << UiText(kDaysChartReference).arg(chart.reference);
    if (chart.preferredHigh > chart.preferredLow)
        parts << UiText(kDaysChartPreferred).arg(chart.preferredLow).arg(chart.preferredHigh);
    return parts.join(QStringLiteral(" · "));
}

}  // namespace

void PaintEnergyChart(QPainter& painter, const QRectF& rect, const QFont& font, const CEnergyChart& chart)
{
    painter.save();
    painter.fillRect(rect, Qt::white);
    painter.setFont(font);
    const Layout layout = LayOut(rect, font, painter.device(), chart);
    const QPen text(PaletteColour(kTextColour));
    const double pixel = std::max(1.0, layout.lineHeight / 16);

    painter.setPen(text);
    painter.drawText(QRectF(rect.left(), rect.top(), rect.width(), layout.lineHeight), Qt::AlignCenter,
                     UiText(kDaysChartTitle));
    painter.drawText(QRectF(rect.left(), rect.top() + layout.lineHeight, rect.width(), layout.lineHeight),
                     Qt::AlignCenter, LegendText(chart));

    if (chart.preferredHigh > chart.preferredLow) {
        QColor band = PaletteColour(kBandColour);
        band.setAlpha(70);
        // Before the bars, which then cover it. The higher intake gives the rectangle's top, since
        // y grows downwards.
        painter.fillRect(QRectF(QPointF(layout.plot.left(), YOf(layout, chart.preferredHigh)),
                                QPointF(layout.plot.right(), YOf(layout, chart.preferredLow))),
                         band);
    }

    const double width = BarWidth(layout, chart);
    // Bars stay apart while there is room for a gap.
    const double gap = width >= 4 * pixel ? width / 5 : 0;
    for (std::size_t i = 0; i < chart.bars.size(); ++i) {
        const double x = layout.plot.left() + width * static_cast<double>(i);
        const double y = YOf(layout, chart.bars[i].energy);
        const bool marked = static_cast<int>(i) == chart.marked;
        // A slot 20 wide with a gap of 4 holds a bar from 2 to 18. With very many days the slot
        // may be narrower than a pixel, and the bar is still drawn one wide.
        const QPointF bottomRight(x + std::max(width - gap / 2, pixel), layout.plot.bottom());
        painter.fillRect(QRectF(QPointF(x + gap / 2, y), bottomRight),
                         PaletteColour(marked ? kMarkedColour : kBarColour));
    }

    // After the bars, so that tall ones do not hide the line.
    if (chart.reference > 0) {
        QPen line(PaletteColour(kReferenceColour), 2 * pixel, Qt::DashLine);
        painter.setPen(line);
        const double y = YOf(layout, chart.reference);
        painter.drawLine(QPointF(layout.plot.left(), y), QPointF(layout.plot.right(), y));
    }

    // Axes, the scale at its ends, and as many dates as fit.
    painter.setPen(QPen(text.color(), pixel));
    painter.drawLine(layout.plot.bottomLeft(), layout.plot.topLeft());
    painter.drawLine(layout.plot.bottomLeft(), layout.plot.bottomRight());
    const double labelLeft = rect.left();
    const double labelWidth = layout.plot.left() - rect.left() - layout.lineHeight / 4;
    painter.drawText(QRectF(labelLeft, layout.plot.top() - layout.lineHeight / 2, labelWidth, layout.lineHeight),
                     Qt::AlignRight | Qt::AlignVCenter, QString::number(layout.top));
    painter.drawText(QRectF(labelLeft, layout.plot.bottom() - layout.lineHeight / 2, labelWidth, layout.lineHeight),
                     Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("0"));
    if (!chart.bars.empty()) {
        const QFontMetricsF metrics(font, painter.device());
        // The first label is measured for all of them, which holds while they are dates of one
        // format.
        const double labelRoom = metrics.horizontalAdvance(chart.bars.front().label) + layout.lineHeight;
        // Labels 80 wide over slots of 30 give 80 / 30 = 2, plus 1: every third day is dated. The
        // tiny lower limit avoids dividing by a width of zero.
        const std::size_t every =
            std::max<std::size_t>(1, static_cast<std::size_t>(labelRoom / std::max(width, 1e-9)) + 1);
        for (std::size_t i = 0; i < chart.bars.size(); i += every) {
            const double centre = layout.plot.left() + width * (static_cast<double>(i) + 0.5);
            if (centre + labelRoom / 2 > rect.right())
                break;  // it would run off the chart
            painter.drawText(QRectF(centre - labelRoom / 2, layout.plot.bottom(), labelRoom, layout.lineHeight * 1.5),
                             Qt::AlignCenter, chart.bars[i].label);
        }
    }
    painter.restore();
}

int EnergyBarAt(const QRectF& rect, const QFont& font, const CEnergyChart& chart, double x)
{
    const Layout layout = LayOut(rect, font, nullptr, chart);
    const double width = BarWidth(layout, chart);
    // Also catches a chart without bars, whose width is 0, before the division below.
    if (width <= 0 || x < layout.plot.left() || x >= layout.plot.right())
        return -1;
    // Only x counts, so the space above a low bar belongs to it too. With slots of 30, 65 past the
    // left edge is bar 2; the limit catches rounding at the right edge.
    return std::min(static_cast<int>((x - layout.plot.left()) / width), static_cast<int>(chart.bars.size()) - 1);
}

QString EnergyChartText(const CEnergyChart& chart)
{
    QStringList lines;
    if (const QString legend = LegendText(chart); !legend.isEmpty())
        lines << legend;
    for (const CEnergyChart::Bar& bar : chart.bars)
        lines << UiText(kDaysChartPoint).arg(bar.label).arg(bar.energy);
    return lines.join(QLatin1Char('\n'));
}
