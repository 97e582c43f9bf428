// SPDX-License-Identifier: GPL-3.0-or-later
// The chart of energy per day: a bar a day in date order, the reference
// intake as a line and the preferred intake as a band. One painting for the
// screen, the printer and test images.
#pragma once

#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <vector>

struct CEnergyChart {
    struct Bar {
        QString label;  // the day's date
        std::int32_t energy = 0;
    };
    std::vector<Bar> bars;
    std::int32_t reference = 0;  // kcal; 0 draws no line
    std::int32_t preferredLow = 0, preferredHigh = 0;  // no band when equal
    int marked = -1;  // the bar drawn apart, -1 for none
};

// Paints the chart, white background included, into rect; sizes follow the
// font and the device's resolution.
void PaintEnergyChart(QPainter& painter, const QRectF& rect, const QFont& font, const CEnergyChart& chart);

// The bar under x of a chart painted into rect, -1 where there is none.
int EnergyBarAt(const QRectF& rect, const QFont& font, const CEnergyChart& chart, double x);

// The chart as text, for assistive tools: the reference, the band, then a
// line a day ("2027-01-02: 1850 kcal").
QString EnergyChartText(const CEnergyChart& chart);
