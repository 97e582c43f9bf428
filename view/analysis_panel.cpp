// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/analysis_panel.h"

#include <QPoint>

#include <algorithm>
#include <initializer_list>

#include "controls/ui_text.h"
#include "data/food_table.h"
#include "res/strings/string_ids.h"

namespace {
constexpr std::int32_t kBarCap = 200;        // percent at which a bar fills its cell

const QColor kGrayPen(127, 127, 127);
const QColor kLightGray(191, 191, 191);
// The stock light gray brush of the original palette, one step off kLightGray.
const QColor kLightGrayBrush(192, 192, 192);
const QColor kHeadText(216, 35, 112);

// Labels for a screen over 600 pixels high, and shorter ones for smaller screens.
QString NutrientLabel(int nutrient, bool highResolution)
{
    return UiText((highResolution ? figurel::strings::kFirstNutrientName : figurel::strings::kFirstNutrientNameLow) +
                  static_cast<unsigned>(nutrient));
}

QColor RowColour(int row)
{
    return row == kEnergy || row == kCarbohydrate ? QColor(0, 0, 255) : QColor(Qt::black);
}

// A rectangle outlined with the pen and filled with the brush, its outline on
// its edges, right and bottom exclusive, as the panel's rectangles are measured.
void DrawBox(QPainter& painter, const CEdges& edges, const QPen& pen, const QBrush& brush)
{
    if (edges.right <= edges.left || edges.bottom <= edges.top)
        return;
    painter.setPen(pen);
    painter.setBrush(brush);
    painter.drawRect(edges.left, edges.top, edges.right - edges.left - 1, edges.bottom - edges.top - 1);
}

// Horizontal and vertical segments through the points, the last point left
// out, so that outlines drawn after one another meet without overlapping.
void Polyline(QPainter& painter, const QColor& colour, std::initializer_list<QPoint> points)
{
    painter.setPen(colour);
    const QPoint* from = points.begin();
    for (const QPoint* to = from + 1; to != points.end(); from = to++) {
        QPoint end = *to;
        if (to + 1 == points.end()) {
            const QPoint d = end - *from;
            if (d.isNull())
                break;
            end -= QPoint((d.x() > 0) - (d.x() < 0), (d.y() > 0) - (d.y() < 0));
        }
        painter.drawLine(*from, end);
    }
}

void DrawCellText(QPainter& painter, const CEdges& cell, const QString& text, const QColor& colour,
                  Qt::Alignment horizontal)
{
    const QRect rect = cell.ToRect();
    painter.save();
    // A number too wide for its cell (a day of absurd amounts, a narrow
    // window) is drawn smaller, whole and inside the cell, never over its
    // neighbours.
    constexpr int kMargin = 2;  // so a shrunk number does not touch its cell's edge
    if (QFontMetrics(painter.font()).horizontalAdvance(text) > rect.width()) {
        painter.setFont(FontToFit(painter.font(), text, rect.width() - kMargin));
        painter.setClipRect(rect, Qt::IntersectClip);
    }
    painter.setPen(colour);
    painter.drawText(rect, int(horizontal | Qt::AlignVCenter | Qt::TextSingleLine), text);
    painter.restore();
}

void PaintColumnHeads(QPainter& painter, const CViewLayout& layout)
{
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(kLightGray);
    for (int k = 0; k < kPanelColumnCount; ++k) {
        const CEdges& column = layout.columns[static_cast<std::size_t>(k)];
        const CEdges& body = layout.columnBodies[static_cast<std::size_t>(k)];
        DrawBox(painter, body, kGrayPen, Qt::NoBrush);
        DrawBox(painter, {body.left + 1, body.top + 1, body.right + 1, body.bottom + 1}, QColor(Qt::white),
                        Qt::NoBrush);

        painter.setPen(kHeadText);
        painter.drawText(column.ToRect(), int(Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine),
                         QStringLiteral("  ") + PanelColumnHead(k));

        const int headBottom = column.top + layout.LH;
        Polyline(painter, Qt::white,
                 {{column.left, headBottom}, {column.left, column.top}, {column.right, column.top}});
        Polyline(painter, kGrayPen,
                 {{column.right, column.top}, {column.right, headBottom}, {column.left, headBottom}});
    }
    painter.setBackgroundMode(Qt::TransparentMode);
}

void PaintValue(QPainter& painter, const CViewLayout& layout, const CPanelState& state, int column, int row)
{
    DrawCellText(painter, layout.ValueCell(column, row), PanelCellText(state, row, column), RowColour(row),
                 Qt::AlignRight);
}

void PaintRdaBar(QPainter& painter, const CViewLayout& layout, int nutrient, const CPanelState& state)
{
    const auto i = static_cast<std::size_t>(nutrient);
    const std::int32_t percent = RdaPercent(state.day[nutrient], state.reference[nutrient]);
    const QColor colour = RdaBarColour(IntakeBandOf(state.day[nutrient], state.lower[i], state.upper[i]));
    const CEdges cell = layout.BarCell(nutrient);

    DrawBox(painter, cell, kLightGray, kLightGrayBrush);
    const int barRight = RdaBarRight(cell.left, cell.right, percent);
    if (barRight > cell.left) {
        DrawBox(painter, {cell.left, cell.top, barRight, cell.bottom}, kGrayPen, colour);
        // A lit lower and right edge, as if the bar stood out of the cell.
        Polyline(painter, Qt::white,
                 {{cell.left, cell.bottom - 1}, {barRight - 1, cell.bottom - 1}, {barRight - 1, cell.top}});
    }

    const CEdges labelCell{cell.left, cell.top - 1, cell.right - 2, cell.bottom - 1};
    DrawCellText(painter, labelCell, PanelCellText(state, nutrient, kBarColumn), RowColour(nutrient),
                 Qt::AlignRight);
}
}  // namespace

QFont FontToFit(const QFont& font, const QString& text, int width)
{
    QFont fitted = font;
    for (int advance = QFontMetrics(fitted).horizontalAdvance(text); advance > width && width > 0;
         advance = QFontMetrics(fitted).horizontalAdvance(text)) {
        const int size = fitted.pixelSize() > 0 ? fitted.pixelSize() : QFontMetrics(fitted).height();
        if (size <= 1)
            break;
        fitted.setPixelSize(std::max(1, std::min(size - 1, size * width / advance)));
    }
    return fitted;
}

QString PanelColumnHead(int column)
{
    return UiText(figurel::strings::kFirstColumnHead + static_cast<unsigned>(column));
}

QString PanelCellText(const CPanelState& state, int row, int column)
{
    switch (column) {
    case kInformationColumn:
        return NutrientLabel(row, state.highResolution);
    case kItemColumn:
        if (!state.hasSelection)
            return {};
        return row == kWeight ? state.servingsText : QString::number(state.item[row]);
    case kMealColumn:
        return QString::number(state.meal[row]);
    case kDayColumn:
        return QString::number(state.day[row]);
    case kBarColumn:
        if (row == kWeight)
            return {};
        return QString::number(RdaPercent(state.day[row], state.reference[row])) + QLatin1Char('%');
    case kUnitColumn:
        return UiText(figurel::strings::kFirstUnitName + static_cast<unsigned>(row));
    default:
        return {};
    }
}

void PaintAnalysisPanel(QPainter& painter, const CViewLayout& layout, const CPanelState& state)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    DrawBox(painter, layout.panelBackground, kGrayPen, kLightGrayBrush);
    PaintColumnHeads(painter, layout);

    if (state.hasSelection) {
        DrawCellText(painter, layout.ValueCell(kItemColumn, kWeight), state.servingsText, Qt::black, Qt::AlignRight);
        for (int row = kEnergy; row < kNutrientCount; ++row)
            PaintValue(painter, layout, state, kItemColumn, row);
    }

    for (int row = 0; row < kNutrientCount; ++row) {
        PaintValue(painter, layout, state, kMealColumn, row);
        PaintValue(painter, layout, state, kDayColumn, row);
        DrawCellText(painter, layout.LabelCell(row), PanelCellText(state, row, kInformationColumn), RowColour(row),
                     Qt::AlignLeft);
        DrawCellText(painter, layout.UnitCell(row), PanelCellText(state, row, kUnitColumn), RowColour(row),
                     Qt::AlignLeft);
    }

    for (int nutrient = kEnergy; nutrient < kNutrientCount; ++nutrient)
        PaintRdaBar(painter, layout, nutrient, state);
    painter.restore();
}

QColor PanelFaceColour() { return kLightGrayBrush; }

QColor RdaBarColour(IntakeBand band)
{
    switch (band) {
    case IntakeBand::kUnder:
        return QColor(255, 255, 0);
    case IntakeBand::kWithin:
        return QColor(0, 255, 0);
    case IntakeBand::kALittleOver:
        return QColor(255, 0, 255);
    case IntakeBand::kOver:
        break;
    }
    return QColor(255, 0, 0);
}

int RdaBarRight(int left, int right, std::int32_t percent)
{
    // A negative total (a personal food may carry negative values) shows no bar
    // rather than one reaching out of the cell to the left.
    const std::int32_t shown = std::clamp(percent, 0, kBarCap);
    return left + static_cast<int>(std::int64_t{right - left} * shown / kBarCap);
}
