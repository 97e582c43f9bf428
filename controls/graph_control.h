// SPDX-License-Identifier: GPL-3.0-or-later
// A chart its dialog fills through named properties, one value at a time.
#pragma once

#include <QAccessible>
#include <QColor>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "controls/graph_chart.h"

class QPrinter;

// Values the properties below take.
inline constexpr int kGraphResetData = 1;        // "DataReset"
inline constexpr int kGraphPieType = 1;          // "GraphType"
inline constexpr int kGraphBarType = 2;          // "GraphType"
inline constexpr int kGraphPercentPieStyle = 4;  // "GraphStyle"
inline constexpr int kGraphRedraw = 3;           // "DrawMode"
inline constexpr int kGraphPrint = 5;            // "DrawMode"
inline constexpr int kGraphColourPrint = 1;      // "PrintStyle"

// Properties, by name:
//   "GraphTitle"  text drawn bold above the chart.
//   "NumPoints"   number of points (0..kMaxPoints). Shrinking drops the last
//                 points; growing adds empty ones; the rest are kept.
//   "GraphData", "LabelText", "LegendText", "ColorData"
//                 fill the points in order. A run is an unbroken series of
//                 assignments of one of these four: the first goes to point 0,
//                 each next one to the following point, and a run that goes
//                 past the last point adds points. Any other SetProperty call,
//                 including another of the four, ends the run, so the next
//                 assignment starts at point 0 again.
//                 "GraphData" is the value (a value that is not finite counts
//                 as 0), "LabelText" the text under its bar, "LegendText" its
//                 entry in the legend (drawn only when some point has one),
//                 "ColorData" an index into the classic 16 colours (0 black,
//                 1 dark blue, ... 15 white); a point without a valid index
//                 takes a default colour for its position.
//   "DataReset"   kGraphResetData sets every value to 0 and, like any other call, ends the
//                 run. Labels, legends and colours stay: a dialog sets those
//                 once and then refreshes the values after each DataReset.
//   "GraphType"   kGraphBarType (the default) and every value but
//                 kGraphPieType: bar chart with a value scale;
//                 kGraphPieType: pie chart.
//   "GraphStyle"  kGraphPercentPieStyle: the points as slices of a pie, each
//                 labelled with its percent of the total, whatever
//                 "GraphType" says.
//   "DrawMode"    kGraphRedraw redraws; kGraphPrint prints on the program's
//                 printer, as File > Print Setup left it.
//   "PrintStyle"  accepted; every print is in colour, which is the
//                 kGraphColourPrint the program asks for.
// Every assignment schedules a repaint, so the chart on screen never lags
// its data; kGraphRedraw asks for the same. Unknown names, and a text given
// to a numeric property or a number to a text one, change nothing but end a
// run. A float given to an integer property counts by its whole part.
class CGraphControl : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxPoints = 256;

    explicit CGraphControl(QWidget* parent = nullptr);
    ~CGraphControl() override;

    void SetProperty(std::string_view name, int value);
    void SetProperty(std::string_view name, float value);
    void SetProperty(std::string_view name, const QString& text);

    // Paints the chart across the page's printable width, keeping the shape
    // it has on screen. False when the printer cannot be opened.
    bool PrintTo(QPrinter& printer) const;
    // The chart in the control's font; screen, printer and images all draw
    // through here.
    void Paint(QPainter& painter, const QRectF& rect) const;

    int PointCount() const { return static_cast<int>(m_points.size()); }
    float Data(int i) const { return Point(i).value; }
    QString Label(int i) const { return Point(i).label; }
    QString Legend(int i) const { return Point(i).legend; }
    QColor Colour(int i) const;
    QString Title() const { return m_title; }
    int Type() const { return m_type; }
    int Style() const { return m_style; }
    // Every point as the chart shows it, for assistive tools.
    QString DataText() const { return GraphText(m_points, Kind(), m_spokenNames); }
    // What the points are called when read out, where the chart draws no
    // label and tells them apart by colour.
    void SetSpokenNames(QStringList names) { m_spokenNames = std::move(names); }

    QSize sizeHint() const override { return {230, 170}; }

signals:
    // The user clicked the chart: left button pressed and released on it.
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum class Fill { none, data, label, legend, colour };

    const CGraphPoint& Point(int i) const;
    // The point the next value of this fill goes to; null past kMaxPoints.
    CGraphPoint* NextPoint(Fill fill);
    void EndRun() { m_run = Fill::none; }
    // Tells assistive tools that the title or the points changed.
    void Announce(QAccessible::Event change);
    GraphKind Kind() const;
    // kGraphPrint: the chart on the program's printer, as File > Print
    // Setup left it, without asking again.
    void Print();

    QString m_title;
    QStringList m_spokenNames;
    std::vector<CGraphPoint> m_points;
    int m_type = kGraphBarType;
    int m_style = 0;
    Fill m_run = Fill::none;
    std::size_t m_next = 0;
    bool m_pressed = false;
};
