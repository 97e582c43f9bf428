// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/graph_chart.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "controls/pictures/palette.h"
#include "controls/shown_language.h"

namespace {

using namespace figurel::palette;

// The order in which charts number the colours.
constexpr std::array<QColor, 16> kPalette = {kBlack, kNavy, kGreen, kTeal, kMaroon, kPurple, kOlive, kSilver,
                                             kGray, kBlue, kLime, kAqua, kRed, kFuchsia, kYellow, kWhite};

// Blue, red and dark green first, so that two charts of the same three
// nutrients side by side colour them alike. White, yellow, light grey and
// bright green are left out: they vanish on white.
constexpr std::array<int, 12> kDefaultColours = {9, 12, 2, 5, 3, 6, 1, 4, 13, 8, 11, 0};

const QColor kGrid(222, 222, 222);

// Lengths of one drawing, taken from the font on the device being painted.
struct Metrics {
    QFontMetricsF font;
    qreal line;  // height of a line of text
    qreal gap;   // space between the parts of the chart
    qreal pen;   // width of a thin line
};

Metrics MetricsOf(const QPainter& painter)
{
    const QFontMetricsF font(painter.font(), painter.device());
    const qreal dpi = painter.device() ? painter.device()->logicalDpiY() : 96;
    return {font, font.height(), font.height() * 0.35, std::max<qreal>(1.0, dpi / 96.0)};
}

// At most two decimals, fewer for large numbers, no trailing zeros; numbers
// too long or too small for that in powers of ten.
QString FormatValue(double value)
{
    const double magnitude = std::abs(value);
    if (magnitude >= 1e7 || (magnitude > 0 && magnitude < 0.005))
        return QString::number(value, 'g', 3);
    const int decimals = magnitude < 100 ? 2 : magnitude < 1000 ? 1 : 0;
    QString text = QString::number(value, 'f', decimals);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text == QLatin1String("-0") ? QStringLiteral("0") : ShownNumber(text);
}

QColor TextOn(const QColor& fill)
{
    return qGray(fill.rgb()) < 140 ? Qt::white : Qt::black;
}

struct Scale {
    double bottom;
    double top;
    double step;
};

// A scale from lo to hi in steps of 1, 2, 2.5 or 5 times a power of ten,
// with about the given number of steps.
Scale ScaleFor(double lo, double hi, int steps)
{
    if (hi - lo <= 0)
        hi = lo + 1;
    const double raw = (hi - lo) / steps;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    double step = 10 * power;
    for (double multiple : {1.0, 2.0, 2.5, 5.0}) {
        if (raw <= multiple * power * (1 + 1e-9)) {
            step = multiple * power;
            break;
        }
    }
    return {std::floor(lo / step + 1e-9) * step, std::ceil(hi / step - 1e-9) * step, step};
}

QRectF DrawTitle(QPainter& painter, QRectF area, const QString& title, const Metrics& m)
{
    if (title.isEmpty())
        return area;
    painter.save();
    QFont bold = painter.font();
    bold.setBold(true);
    painter.setFont(bold);
    const QFontMetricsF font(bold, painter.device());
    const QRectF band(area.left(), area.top(), area.width(), font.height());
    painter.drawText(band, Qt::AlignCenter, font.elidedText(title, Qt::ElideRight, band.width()));
    painter.restore();
    area.setTop(band.bottom() + m.gap);
    return area;
}

// A column of colour boxes and legend texts at the right; returns what is left.
QRectF DrawLegend(QPainter& painter, QRectF area, const std::vector<CGraphPoint>& points, const Metrics& m)
{
    qreal textWidth = 0;
    int rows = 0;
    for (const CGraphPoint& point : points) {
        if (!point.legend.isEmpty()) {
            textWidth = std::max(textWidth, m.font.horizontalAdvance(point.legend));
            ++rows;
        }
    }
    if (rows == 0)
        return area;
    const qreal box = m.font.ascent() * 0.8;
    // The pen's width of slack keeps rounding from eliding the widest text.
    const qreal width = std::min(area.width() * 0.45, box + m.gap + textWidth + m.pen);
    const qreal x = area.right() - width;
    qreal y = std::max(area.top(), area.center().y() - rows * m.line / 2);
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (points[i].legend.isEmpty())
            continue;
        const QColor colour = PointColour(points[i], i);
        const QRectF swatch(x, y + (m.line - box) / 2, box, box);
        painter.fillRect(swatch, colour);
        painter.setPen(QPen(colour.darker(160), m.pen));
        painter.drawRect(swatch);
        const QRectF text(swatch.right() + m.gap, y, width - box - m.gap, m.line);
        painter.setPen(Qt::black);
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                         m.font.elidedText(points[i].legend, Qt::ElideRight, text.width()));
        y += m.line;
    }
    area.setRight(x - 2 * m.gap);
    return area;
}

// Where the parts of a bar chart go in its area.
struct BarLayout {
    QRectF plot;
    Scale scale;
    std::vector<std::pair<double, QString>> ticks;
    qreal axisWidth = 0;
    int labelRows = 0;
    qreal slot = 0;

    qreal YOf(double value) const
    {
        return plot.bottom() - (value - scale.bottom) / (scale.top - scale.bottom) * plot.height();
    }
};

BarLayout LayOutBars(const QRectF& area, const std::vector<CGraphPoint>& points, int labelRows, const Metrics& m)
{
    BarLayout layout;
    layout.labelRows = labelRows;
    // The line above the plot keeps the tallest bar's value inside the chart.
    layout.plot = area.adjusted(0, m.line, 0, -labelRows * m.line);
    double lo = 0;
    double hi = 0;
    for (const CGraphPoint& point : points) {
        lo = std::min(lo, double{point.value});
        hi = std::max(hi, double{point.value});
    }
    const int steps = std::clamp(static_cast<int>(layout.plot.height() / (m.line * 1.8)), 1, 5);
    layout.scale = ScaleFor(lo, hi, steps);
    const int tickCount =
        static_cast<int>(std::lround((layout.scale.top - layout.scale.bottom) / layout.scale.step));
    for (int i = 0; i <= tickCount; ++i) {
        const double value = layout.scale.bottom + i * layout.scale.step;
        layout.ticks.emplace_back(value, FormatValue(value));
        layout.axisWidth = std::max(layout.axisWidth, m.font.horizontalAdvance(layout.ticks.back().second));
    }
    layout.plot.setLeft(area.left() + layout.axisWidth + m.gap);
    layout.slot = layout.plot.width() / static_cast<qreal>(std::max<std::size_t>(points.size(), 1));
    return layout;
}

// Labels go on one line under their bars; when one is wider than its bar's
// share of the width, they alternate between two lines and may take two.
BarLayout LayOutBars(const QRectF& area, const std::vector<CGraphPoint>& points, const Metrics& m)
{
    const bool labelled = std::any_of(points.begin(), points.end(),
                                      [](const CGraphPoint& point) { return !point.label.isEmpty(); });
    if (!labelled)
        return LayOutBars(area, points, 0, m);
    BarLayout layout = LayOutBars(area, points, 1, m);
    const bool crowded = std::any_of(points.begin(), points.end(), [&](const CGraphPoint& point) {
        return m.font.horizontalAdvance(point.label) > layout.slot;
    });
    return crowded && points.size() > 1 ? LayOutBars(area, points, 2, m) : layout;
}

void DrawBars(QPainter& painter, const QRectF& area, const std::vector<CGraphPoint>& points, const Metrics& m)
{
    const BarLayout layout = LayOutBars(area, points, m);
    const QRectF& plot = layout.plot;
    if (plot.height() <= 0 || plot.width() <= 0)
        return;

    for (const auto& [value, text] : layout.ticks) {
        const qreal y = layout.YOf(value);
        painter.setPen(QPen(kGrid, m.pen));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(area.left(), y - m.line / 2, layout.axisWidth, m.line),
                         Qt::AlignRight | Qt::AlignVCenter, text);
    }

    const qreal zero = layout.YOf(0);
    const qreal slot = layout.slot;
    const qreal barWidth = std::max(slot * 0.6, m.pen);
    const qreal labelWidth = layout.labelRows > 1 ? 2 * slot - m.gap : slot;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const CGraphPoint& point = points[i];
        const qreal left = plot.left() + slot * static_cast<qreal>(i);
        const qreal middle = left + slot / 2;
        const QColor colour = PointColour(point, i);
        const QRectF bar =
            QRectF(QPointF(middle - barWidth / 2, layout.YOf(point.value)), QPointF(middle + barWidth / 2, zero))
                .normalized();
        painter.fillRect(bar, colour);
        painter.setPen(QPen(colour.darker(160), m.pen));
        painter.drawRect(bar);

        painter.setPen(Qt::black);
        // A negative bar hangs below the zero line; its value sits above it.
        const QString value = FormatValue(point.value);
        if (m.font.horizontalAdvance(value) <= slot)
            painter.drawText(QRectF(left, std::min(bar.top(), zero) - m.line, slot, m.line),
                             Qt::AlignHCenter | Qt::AlignBottom, value);
        if (layout.labelRows > 0) {
            const qreal top = plot.bottom() + static_cast<qreal>(layout.labelRows > 1 ? i % 2 : 0) * m.line;
            painter.drawText(QRectF(middle - labelWidth / 2, top, labelWidth, m.line),
                             Qt::AlignHCenter | Qt::AlignVCenter,
                             m.font.elidedText(point.label, Qt::ElideRight, labelWidth));
        }
    }

    painter.setPen(QPen(Qt::black, m.pen));
    painter.drawLine(plot.topLeft(), plot.bottomLeft());
    painter.drawLine(QPointF(plot.left(), zero), QPointF(plot.right(), zero));
}

QString PercentText(double share)
{
    return QStringLiteral("%1%").arg(std::lround(share * 100));
}

// Slices clockwise from twelve o'clock, each labelled with its percent of the
// whole: inside when it fits, else just outside the rim. Negative values
// have no slice.
void DrawPie(QPainter& painter, const QRectF& area, const std::vector<CGraphPoint>& points, const Metrics& m)
{
    double total = 0;
    for (const CGraphPoint& point : points)
        total += std::max(0.0, double{point.value});
    const auto shareOf = [&](const CGraphPoint& point) { return std::max(0.0, double{point.value}) / total; };

    const qreal wide = m.font.horizontalAdvance(QStringLiteral("100%"));
    const auto radiusFor = [&](qreal sideMargin) {
        return std::max<qreal>(0, std::min(area.width() / 2 - sideMargin, area.height() / 2 - m.line));
    };
    const auto fitsInside = [&](double share, qreal pieRadius) {
        const qreal arc = pieRadius * 0.62 * share * 2 * std::numbers::pi;
        return share > 0.999 || (arc >= wide && pieRadius * 0.38 >= m.line);
    };
    qreal radius = radiusFor(m.gap);
    if (total > 0 && std::any_of(points.begin(), points.end(), [&](const CGraphPoint& point) {
            return shareOf(point) > 0 && !fitsInside(shareOf(point), radius);
        }))
        radius = radiusFor(wide + m.gap);
    const QPointF centre = area.center();
    const QRectF disc(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (total <= 0) {
        painter.setPen(QPen(kGrid.darker(115), m.pen));
        painter.drawEllipse(disc);
        painter.restore();
        return;
    }

    constexpr int kFullCircle = 360 * 16;
    constexpr int kTwelveOClock = 90 * 16;
    double before = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double share = shareOf(points[i]);
        if (share <= 0)
            continue;
        // Angles from the running sum, so the slices close the circle exactly.
        const int start = kTwelveOClock - static_cast<int>(std::lround(before * kFullCircle));
        before += share;
        const int end = kTwelveOClock - static_cast<int>(std::lround(before * kFullCircle));
        painter.setPen(QPen(Qt::white, m.pen));
        painter.setBrush(PointColour(points[i], i));
        if (share > 0.999)
            painter.drawEllipse(disc);  // a pie's edges would draw a seam at twelve o'clock
        else
            painter.drawPie(disc, start, end - start);
    }

    // Outside labels start at the rim and run away from the pie, so the two
    // small slices either side of twelve o'clock keep their labels apart;
    // neighbours on the same side step away from each other.
    std::vector<QRectF> outside;
    before = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double share = shareOf(points[i]);
        if (share <= 0)
            continue;
        const double angle = std::numbers::pi / 2 - (before + share / 2) * 2 * std::numbers::pi;
        before += share;
        const QString text = PercentText(share);
        const qreal width = m.font.horizontalAdvance(text);
        const QPointF direction(std::cos(angle), -std::sin(angle));
        const bool inside = fitsInside(share, radius);
        QRectF box(0, 0, width, m.line);
        if (share > 0.999) {
            box.moveCenter(centre);
        } else if (inside) {
            box.moveCenter(centre + direction * radius * 0.62);
        } else {
            const QPointF rim = centre + direction * (radius + m.gap);
            box.moveCenter(QPointF(rim.x() + (direction.x() >= 0 ? width / 2 : -width / 2),
                                   rim.y() + direction.y() * m.line / 2));
            for (const QRectF& earlier : outside) {
                if (box.intersects(earlier))
                    box.moveTop(direction.y() < 0 ? earlier.top() - m.line : earlier.bottom());
            }
            outside.push_back(box);
        }
        painter.setPen(inside ? TextOn(PointColour(points[i], i)) : QColor(Qt::black));
        painter.drawText(box, Qt::AlignCenter | Qt::TextDontClip, text);
    }
    painter.restore();
}

}  // namespace

QColor PaletteColour(int index)
{
    return kPalette[static_cast<std::size_t>(std::clamp(index, 0, 15))];
}

QColor PointColour(const CGraphPoint& point, std::size_t position)
{
    if (point.colour >= 0 && point.colour < static_cast<int>(kPalette.size()))
        return PaletteColour(point.colour);
    return PaletteColour(kDefaultColours[position % kDefaultColours.size()]);
}

void PaintGraph(QPainter& painter, const QRectF& rect, const QFont& font, const QString& title,
                const std::vector<CGraphPoint>& points, GraphKind kind)
{
    painter.save();
    painter.setClipRect(rect);
    painter.fillRect(rect, Qt::white);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    const Metrics m = MetricsOf(painter);
    QRectF area = rect.adjusted(m.gap, m.gap, -m.gap, -m.gap);
    area = DrawTitle(painter, area, title, m);
    area = DrawLegend(painter, area, points, m);
    if (kind == GraphKind::percentPie)
        DrawPie(painter, area, points, m);
    else
        DrawBars(painter, area, points, m);
    painter.restore();
}

QString GraphText(const std::vector<CGraphPoint>& points, GraphKind kind, const QStringList& names)
{
    double total = 0;
    for (const CGraphPoint& point : points)
        total += std::max(0.0, double{point.value});
    QStringList lines;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const CGraphPoint& point = points[i];
        const QString label = point.label.isEmpty() ? names.value(static_cast<qsizetype>(i)) : point.label;
        QStringList parts;
        if (!label.isEmpty())
            parts << label;
        if (kind == GraphKind::percentPie)
            parts << PercentText(total > 0 ? std::max(0.0, double{point.value}) / total : 0.0);
        else
            parts << FormatValue(point.value);
        if (!point.legend.isEmpty() && point.legend != label)
            parts << point.legend;
        lines << parts.join(QStringLiteral(": "));
    }
    return lines.join(QLatin1Char('\n'));
}
