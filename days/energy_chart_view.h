// SPDX-License-Identifier: GPL-3.0-or-later
// The energy chart on screen: a click on a bar picks its day, and assistive
// tools read the chart's points as text.
#pragma once

#include <QWidget>

#include "days/energy_chart.h"

class QPrinter;

class CEnergyChartView : public QWidget {
    Q_OBJECT
public:
    explicit CEnergyChartView(QWidget* parent = nullptr);

    void SetChart(CEnergyChart chart);
    void Mark(int bar);
    const CEnergyChart& Chart() const { return m_chart; }

    // The chart across the page's printable width, keeping its shape on
    // screen; false when the printer cannot be opened.
    bool PrintTo(QPrinter& printer) const;

    QSize sizeHint() const override { return {480, 200}; }

signals:
    void BarClicked(int bar);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    CEnergyChart m_chart;
};
