// SPDX-License-Identifier: GPL-3.0-or-later
// The graph control fills its points in runs, draws and prints them, and
// tells its dialog when it is clicked.
#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <limits>
#include <map>

#include "controls/graph_control.h"

namespace {

// One SetProperty call; the value's type picks the overload (int, float, text).
struct Assignment {
    const char* name;
    // The exact type matters: a whole number is stored as Int and a 2.5f as Float, while a double
    // would match neither number branch in Run and go out as text.
    QVariant value;
};
using Script = QList<Assignment>;

// Replays the steps in order on one control, so whatever a step leaves behind, such as the place
// reached in a run, carries over to the next.
void Run(CGraphControl& graph, const Script& script)
{
    for (const Assignment& step : script) {
        // The stored type is compared, not whether the value converts: QVariant would also turn
        // the text "5" into the number 5, and the text overload would then go untested.
        if (step.value.typeId() == QMetaType::Int)
            graph.SetProperty(step.name, step.value.toInt());
        else if (step.value.typeId() == QMetaType::Float)
            graph.SetProperty(step.name, step.value.toFloat());
        else
            graph.SetProperty(step.name, step.value.toString());
    }
}

// Repeats one property name for consecutive steps, which is what makes a run: GraphData with 1 and
// 2 gives two steps, for points 0 and 1. An empty list gives an empty script.
Script Each(const char* name, const QVariantList& values)
{
    Script script;
    for (const QVariant& value : values)
        script.append({name, value});
    return script;
}

// Taking floats turns whole constants such as 13 into 13.0f, so they reach the float overload and
// not the int one.
QVariantList Floats(std::initializer_list<float> values)
{
    QVariantList list;
    for (float value : values)
        list.append(QVariant::fromValue(value));
    return list;
}

// Each entry is stored as a QString, which Run sends through its last branch.
QVariantList Texts(const QStringList& texts)
{
    QVariantList list;
    for (const QString& text : texts)
        list.append(text);
    return list;
}

// What the body mass index dialog sends after every change.
Script BmiRefresh(float average, float obese, float you)
{
    // DataReset 1 zeroes the old values and ends any run, so the three numbers land on points 0, 1
    // and 2 each time and the chart does not grow.
    return Script{{"DataReset", 1}} + Each("GraphData", Floats({average, obese, you})) + Script{{"DrawMode", 3}};
}

// In the order in which BmiRefresh sends its values: average, obese, you.
const QStringList kBmiLabels{"Avg.", "Obese", "You"};

// Fills the caller's control and returns that same control, so the call can stand inside another
// one. The colours 1, 8 and 4 become navy, grey and maroon, which barHeightsFollowTheValues looks
// for by their RGB values.
CGraphControl& BmiChart(CGraphControl& graph)
{
    graph.resize(230, 170);
    Run(graph, Script{{"GraphTitle", QStringLiteral("Comparison BMI Values")}} + BmiRefresh(22.7f, 26.1f, 36.32f) +
                   Script{{"NumPoints", 3}} + Each("LabelText", Texts(kBmiLabels)) +
                   Each("ColorData", {1, 8, 4}) + Script{{"DrawMode", 3}});
    return graph;
}

// Paints through Paint() into an image of the given size, so the widget need not be shown and its
// own size need not match.
QImage Picture(const CGraphControl& graph, QSize size)
{
    // A new QImage holds uninitialised pixels; without the fill the colour counts could change
    // from run to run.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::magenta);  // anything the chart leaves unpainted shows up
    QPainter painter(&image);
    graph.Paint(painter, QRectF(QPointF(0, 0), size));
    return image;
}

// Counts pixels by opaque colour. Setting the alpha byte makes the keys equal to what qRgb()
// returns. Callers keep the map non-const because they look up with [], which gives 0 for a colour
// that never occurs.
std::map<QRgb, int> ColourCounts(const QImage& image)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000u];
    return counts;
}

}  // namespace

// Test columns are stored and fetched through Qt's meta-type system. The macro specialises a
// template of the global namespace, so it has to stand outside the unnamed one.
Q_DECLARE_METATYPE(Script)

class GraphControlTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls a slot ending in _data first, then runs the slot of the same name without the
    // ending once for each row.
    void fillsPointsInRuns_data();
    void fillsPointsInRuns();
    void pointCountStaysBounded();
    void colorDataIndexesTheClassicPalette_data();
    void colorDataIndexesTheClassicPalette();
    void defaultColoursAreDistinctOnWhite();
    void barHeightsFollowTheValues();
    void pieSlicesFollowTheShares();
    void oddDataStillPaints_data();
    void oddDataStillPaints();
    void printsOnePageToPdf();
    void printToAPrinterThatCannotOpenFails();
    void clickNeedsPressAndReleaseOnTheChart_data();
    void clickNeedsPressAndReleaseOnTheChart();
};

// Each row must give as many labels and legends as values, because the test reads all three lists
// with one index.
void GraphControlTest::fillsPointsInRuns_data()
{
    QTest::addColumn<Script>("script");
    QTest::addColumn<QList<float>>("values");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("legends");

    // For rows that end with three points; rows that end with two or six spell out their own
    // lists.
    const QStringList none{"", "", ""};
    const QStringList meals{"BREAKFAST", "SNACK - Morning", "LUNCH", "SNACK - Afternoon", "DINNER", "SNACK - Evening"};

    // Three refreshes in all, and the last one wins: 22.1, 25.2, 30.5. The names are sent once,
    // after the first refresh, and must survive the two resets that follow.
    QTest::newRow("body mass index: every refresh refills the same three points")
        << (BmiRefresh(22.7f, 26.1f, 36.32f) + Script{{"NumPoints", 3}} + Each("LabelText", Texts(kBmiLabels)) +
            Each("LegendText", Texts(kBmiLabels)) + Each("ColorData", {1, 8, 4}) + Script{{"DrawMode", 3}} +
            BmiRefresh(22.1f, 25.2f, 36.32f) + BmiRefresh(22.1f, 25.2f, 30.5f))
        << QList<float>{22.1f, 25.2f, 30.5f} << kBmiLabels << kBmiLabels;
    // The values create the three points themselves, so the later NumPoints 3 must leave them as
    // they are.
    QTest::newRow("caloric analysis: values come before NumPoints")
        << (Script{{"GraphTitle", QStringLiteral("2010 calories")}} + Each("GraphData", Floats({13, 42, 45})) +
            Script{{"DrawMode", 3}, {"GraphStyle", 4}, {"NumPoints", 3}})
        << QList<float>{13, 42, 45} << none << none;
    // The legends arrive once, before the first values, and must still be there for the second
    // nutrient. A value of 0 still uses up its place: 30 belongs to the third meal, not the
    // second.
    QTest::newRow("nutrient graph: legends outlive DataReset")
        << (Script{{"GraphType", 2}, {"NumPoints", 6}, {"GraphTitle", QStringLiteral("Energy")}, {"DataReset", 1}} +
            Each("LegendText", Texts(meals)) + Each("GraphData", Floats({1, 2, 3, 4, 5, 6})) +
            Script{{"DataReset", 1}, {"GraphTitle", QStringLiteral("Protein")}} +
            Each("GraphData", Floats({10, 0, 30, 0, 50, 60})) + Script{{"DrawMode", 3}})
        << QList<float>{10, 0, 30, 0, 50, 60} << QStringList(6, QString()) << meals;
    // DrawMode ends the first run, so "x" replaces "a" on point 0 while "b" and "c" stay. Labels
    // alone also create points, whose values are 0.
    QTest::newRow("a second run of the same property starts at the first point")
        << (Each("LabelText", Texts({"a", "b", "c"})) + Script{{"DrawMode", 3}} + Each("LabelText", Texts({"x"})))
        << QList<float>{0, 0, 0} << QStringList{"x", "b", "c"} << none;
    // Values 1 and 2 go to points 0 and 1, then the label starts at point 0. That ends the value
    // run, so 5 overwrites the 1 instead of becoming a third point.
    QTest::newRow("another fill property ends the run")
        << (Each("GraphData", Floats({1, 2})) + Each("LabelText", Texts({"a"})) + Each("GraphData", Floats({5})))
        << QList<float>{5, 2} << QStringList{"a", ""} << QStringList{"", ""};
    QTest::newRow("a run past the last point adds points")
        << (Script{{"NumPoints", 2}} + Each("GraphData", Floats({1, 2, 3}))) << QList<float>{1, 2, 3} << none
        << none;
    // Going down to 2 discards the value 3 and the label "c"; going back up to 3 adds a blank
    // point and does not bring them back.
    QTest::newRow("NumPoints drops and adds points at the end")
        << (Each("GraphData", Floats({1, 2, 3})) + Each("LabelText", Texts({"a", "b", "c"})) +
            Script{{"NumPoints", 2}, {"NumPoints", 3}})
        << QList<float>{1, 2, 0} << QStringList{"a", "b", ""} << none;
    QTest::newRow("DataReset 1 zeroes the values and keeps the points")
        << (Each("GraphData", Floats({1, 2, 3})) + Script{{"DataReset", 1}}) << QList<float>{0, 0, 0} << none
        << none;
    // No value is zeroed, but the next one starts over at point 0: 7 replaces 1, while 2 and 3
    // stay.
    QTest::newRow("DataReset other than 1 only ends the run")
        << (Each("GraphData", Floats({1, 2, 3})) + Script{{"DataReset", 0}} + Each("GraphData", Floats({7})))
        << QList<float>{7, 2, 3} << none << none;
    // The values give 4, 2.5 and 9, so GraphData accepts whole numbers too. NumPoints 2.7 is cut
    // to 2, not rounded to 3, which drops the 9. NumPoints sent as the text "5" has no effect, so
    // two points remain.
    QTest::newRow("whole numbers, fractions and text meet the right properties")
        << (Each("GraphData", {4, QVariant::fromValue(2.5f), 9}) +
            Script{{"NumPoints", QVariant::fromValue(2.7f)}, {"NumPoints", QStringLiteral("5")}})
        << QList<float>{4, 2.5f} << QStringList{"", ""} << QStringList{"", ""};
    // The rejected values still take up points 0 and 1, so the 1 lands on point 2.
    QTest::newRow("a value that is not finite counts as 0")
        << Each("GraphData", Floats({std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 1}))
        << QList<float>{0, 0, 1} << none << none;
}

void GraphControlTest::fillsPointsInRuns()
{
    QFETCH(Script, script);
    QFETCH(QList<float>, values);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, legends);
    CGraphControl graph;
    Run(graph, script);
    // A failed QCOMPARE leaves the test, so the loop below never asks for a point the control does
    // not have.
    QCOMPARE(graph.PointCount(), int(values.size()));
    for (int i = 0; i < values.size(); ++i) {
        QCOMPARE(graph.Data(i), values[i]);
        QCOMPARE(graph.Label(i), labels[i]);
        QCOMPARE(graph.Legend(i), legends[i]);
    }
}

void GraphControlTest::pointCountStaysBounded()
{
    CGraphControl graph;
    graph.SetProperty("NumPoints", -3);
    QCOMPARE(graph.PointCount(), 0);
    // Still fits in an int, so it is the control's own limit that is tested and not an overflow in
    // the call.
    graph.SetProperty("NumPoints", 2'000'000'000);
    QCOMPARE(graph.PointCount(), CGraphControl::kMaxPoints);
    // Starts again from no points, so that the limit is also met by a run that adds points one at
    // a time.
    graph.SetProperty("NumPoints", 0);
    for (int i = 0; i < CGraphControl::kMaxPoints + 10; ++i)
        graph.SetProperty("GraphData", static_cast<float>(i));
    QCOMPARE(graph.PointCount(), CGraphControl::kMaxPoints);
    // The last ten values are dropped: they neither overwrite the last point nor wrap round to the
    // first.
    QCOMPARE(graph.Data(CGraphControl::kMaxPoints - 1), float(CGraphControl::kMaxPoints - 1));
}

void GraphControlTest::colorDataIndexesTheClassicPalette_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QColor>("colour");  // invalid: the default for the point
    // The place in the list is the ColorData index: 1 is navy, 9 is pure blue. Reordering entries
    // changes what is expected.
    const QList<QColor> palette{{0, 0, 0},       {0, 0, 128},     {0, 128, 0},     {0, 128, 128},
                                {128, 0, 0},     {128, 0, 128},   {128, 128, 0},   {192, 192, 192},
                                {128, 128, 128}, {0, 0, 255},     {0, 255, 0},     {0, 255, 255},
                                {255, 0, 0},     {255, 0, 255},   {255, 255, 0},   {255, 255, 255}};
    for (int i = 0; i < palette.size(); ++i)
        QTest::addRow("%d", i) << i << palette[i];
    QTest::newRow("16 is no colour") << 16 << QColor();
    QTest::newRow("-1 is no colour") << -1 << QColor();
}

void GraphControlTest::colorDataIndexesTheClassicPalette()
{
    QFETCH(int, index);
    QFETCH(QColor, colour);
    CGraphControl graph;
    // Read before any ColorData is sent, so this is the default of the second point.
    const QColor fallback = graph.Colour(1);
    graph.SetProperty("GraphData", 1.0f);
    graph.SetProperty("GraphData", 2.0f);
    // Takes the first place in the run, so the index under test falls on point 1. Checking point 0
    // afterwards shows that a bad index such as 16 or -1 leaves its neighbour alone.
    graph.SetProperty("ColorData", 9);
    graph.SetProperty("ColorData", index);
    QCOMPARE(graph.Colour(0), QColor(0, 0, 255));
    QCOMPARE(graph.Colour(1), colour.isValid() ? colour : fallback);
}

void GraphControlTest::defaultColoursAreDistinctOnWhite()
{
    CGraphControl graph;
    graph.SetProperty("NumPoints", 6);
    QSet<QRgb> seen;
    for (int i = 0; i < graph.PointCount(); ++i) {
        const QColor colour = graph.Colour(i);
        // White has a grey level of 255. Pure yellow, at 215, would be refused here as too pale to
        // see on a white chart.
        QVERIFY2(qGray(colour.rgb()) < 200, qPrintable(colour.name()));
        seen.insert(colour.rgb());
    }
    // The set drops duplicates, so it reaches 6 only if no two points share a colour.
    QCOMPARE(int(seen.size()), 6);
}

void GraphControlTest::barHeightsFollowTheValues()
{
    CGraphControl graph;
    const QImage image = Picture(BmiChart(graph), {230, 170});
    auto counts = ColourCounts(image);
    // No magenta left means that Paint covered the whole rectangle, background included.
    QCOMPARE(counts[qRgb(255, 0, 255)], 0);
    QVERIFY(counts[qRgb(255, 255, 255)] > image.width() * image.height() / 3);
    const double average = counts[qRgb(0, 0, 128)];
    const double obese = counts[qRgb(128, 128, 128)];
    const double you = counts[qRgb(128, 0, 0)];
    // A missing colour counts as 0, so this also keeps the ratios below from dividing by zero.
    QVERIFY(average > 500);
    // Bars of one width, on a scale from zero: areas in the ratio of the values.
    QVERIFY2(std::abs(you / average - 36.32 / 22.7) < 0.08, qPrintable(QString::number(you / average)));
    // The expected ratios are about 1.60 for 36.32 to 22.7 and 1.15 for 26.1 to 22.7; the
    // tolerance leaves room for whole-pixel edges.
    QVERIFY2(std::abs(obese / average - 26.1 / 22.7) < 0.08, qPrintable(QString::number(obese / average)));
}

void GraphControlTest::pieSlicesFollowTheShares()
{
    CGraphControl graph;
    // The values add up to 100, so the expected shares can be read straight from them. Style 4 is
    // the pie.
    Run(graph, Each("GraphData", Floats({13, 42, 45})) + Script{{"GraphStyle", 4}, {"NumPoints", 3}});
    const QImage image = Picture(graph, {190, 190});
    auto counts = ColourCounts(image);
    const double slices[] = {double(counts[graph.Colour(0).rgb()]), double(counts[graph.Colour(1).rgb()]),
                             double(counts[graph.Colour(2).rgb()])};
    const double total = slices[0] + slices[1] + slices[2];
    // The picture has 190 x 190 = 36100 pixels, so the pie must cover more than about a quarter of
    // it. Blended edge pixels match no slice colour and are left out of the total.
    QVERIFY(total > 10000);
    const double shares[] = {0.13, 0.42, 0.45};
    for (int i = 0; i < 3; ++i)
        QVERIFY2(std::abs(slices[i] / total - shares[i]) < 0.02, qPrintable(QString::number(slices[i] / total)));
}

// Each row is a case where scaling or sharing out could divide by zero, overflow or lose a point.
void GraphControlTest::oddDataStillPaints_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<int>("visiblePoint");  // -1: no point has a mark of its own

    // The distance from -huge to huge is twice the largest float, which overflows to infinity if
    // computed in float.
    const float huge = std::numeric_limits<float>::max();
    QTest::newRow("bars, no points") << 0 << QVariantList() << -1;
    QTest::newRow("bars, all zero") << 0 << Floats({0, 0, 0}) << -1;
    QTest::newRow("bars, negative") << 0 << Floats({-5, 3}) << 0;
    QTest::newRow("bars, largest floats") << 0 << Floats({huge, -huge, 1}) << 0;
    QTest::newRow("bars, tiny") << 0 << Floats({1e-30f, 2e-30f}) << 1;
    QTest::newRow("pie, all zero") << 4 << Floats({0, 0, 0}) << -1;
    // A negative value has no share of a circle, so only the positive 30 is required to show.
    QTest::newRow("pie, one negative") << 4 << Floats({-20, 30, 10}) << 1;
    QTest::newRow("pie, one slice") << 4 << Floats({0, 100, 0}) << 1;
}

void GraphControlTest::oddDataStillPaints()
{
    QFETCH(int, style);
    QFETCH(QVariantList, values);
    QFETCH(int, visiblePoint);
    CGraphControl graph;
    Run(graph, Script{{"GraphStyle", style}, {"GraphTitle", QStringLiteral("Odd")}} + Each("GraphData", values));
    const QImage image = Picture(graph, {190, 190});
    auto counts = ColourCounts(image);
    QCOMPARE(counts[qRgb(255, 0, 255)], 0);
    QVERIFY(counts[qRgb(255, 255, 255)] > 0);
    // Rows with -1 skip this, as there is no point whose colour could be looked up.
    if (visiblePoint >= 0)
        QVERIFY(counts[graph.Colour(visiblePoint).rgb()] > 20);
}

void GraphControlTest::printsOnePageToPdf()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("bmi.pdf"));
    CGraphControl graph;
    BmiChart(graph);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    QVERIFY(graph.PrintTo(printer));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Latin-1 maps each byte to one character, so the binary parts of the PDF pass through
    // unchanged and the text between them can be searched.
    const QString pdf = QString::fromLatin1(file.readAll());
    QVERIFY(pdf.startsWith(QLatin1String("%PDF-")));
    // The (?!s) leaves out /Type /Pages, the node that lists the pages and would otherwise be
    // counted as well.
    QCOMPARE(pdf.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))), 1);
}

void GraphControlTest::printToAPrinterThatCannotOpenFails()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    CGraphControl graph;
    BmiChart(graph);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The temporary folder is new and empty, so this subfolder does not exist and the output file
    // cannot be created.
    printer.setOutputFileName(folder.filePath(QStringLiteral("no such folder/bmi.pdf")));
    // Has to be announced before the call that causes it. The test also fails if the warning never
    // comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("QPainter::begin")));
    QVERIFY(!graph.PrintTo(printer));
}

void GraphControlTest::clickNeedsPressAndReleaseOnTheChart_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<int>("clicks");
    QTest::newRow("left click") << Qt::LeftButton << QPoint(50, 50) << 1;
    // The control is 200 x 150, so x = 400 lies well outside its right edge.
    QTest::newRow("released off the chart") << Qt::LeftButton << QPoint(400, 50) << 0;
    QTest::newRow("right click") << Qt::RightButton << QPoint(50, 50) << 0;
}

void GraphControlTest::clickNeedsPressAndReleaseOnTheChart()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, release);
    QFETCH(int, clicks);
    CGraphControl graph;
    graph.resize(200, 150);
    QSignalSpy spy(&graph, &CGraphControl::Click);
    // Pressed at (40, 40) but released at (50, 50) in the good case, so a small movement within
    // the chart still counts as a click.
    QTest::mousePress(&graph, button, {}, QPoint(40, 40));
    QTest::mouseRelease(&graph, button, {}, release);
    QCOMPARE(spy.count(), clicks);
}

QTEST_MAIN(GraphControlTest)
#include "graph_control_test.moc"
