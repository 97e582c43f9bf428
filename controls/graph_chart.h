// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing of the graph control's chart, apart from the widget so that the
// screen, the printer and test images share it.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

// One point of a chart: its value and what is drawn with it.
struct CGraphPoint {
    float value = 0.0f;
    QString label;   // under its bar
    QString legend;  // beside its colour in the legend
    int colour = -1; // classic palette index; anything outside 0..15 takes the default
};

enum class GraphKind { bars, percentPie };

// The classic 16 colours: 0 black, 1 dark blue, ... 7 light grey, 8 dark
// grey, ... 15 white.
QColor PaletteColour(int index);
// The colour a point is drawn in: its own, or the default for its position,
// a sequence of dark, distinct colours that read well on white.
QColor PointColour(const CGraphPoint& point, std::size_t position);

// Paints the whole chart, white background included, into rect. Sizes follow
// the font and the device's resolution, so a page-wide print is as legible
// as a small dialog.
void PaintGraph(QPainter& painter, const QRectF& rect, const QFont& font, const QString& title,
                const std::vector<CGraphPoint>& points, GraphKind kind);

// The chart's data as its picture shows it, one point a line: label, then
// value (or, for a pie, percent), then legend where it says more than the
// label; for assistive tools. A point without a label is called by its name
// in names, where the picture tells it by colour alone.
QString GraphText(const std::vector<CGraphPoint>& points, GraphKind kind, const QStringList& names = {});
