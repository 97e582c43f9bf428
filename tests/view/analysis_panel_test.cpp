// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis panel: the colours and lengths of the % RDA bars, and what a
// painted panel shows where.
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <algorithm>
#include <limits>
#include <vector>

#include "tests/view/scratch_folder.h"
#include "view/analysis_panel.h"

// Checks the analysis panel in two ways: tables of inputs for the bar colour, the bar length and
// the fitted font, and pixel counts on a panel painted into an image. Layout and State give the
// usual cells and figures, which a test may alter before Paint draws them. The test then asks the
// same layout where a cell lies and counts colours there with CountPixels or CountInk. This works
// because text is drawn without smoothing, so a pixel either has the exact colour or does not.
Q_DECLARE_METATYPE(IntakeBand)

namespace {
const QColor kYellow(255, 255, 0), kGreen(0, 255, 0), kMagenta(255, 0, 255), kRed(255, 0, 0);
const QColor kBlue(0, 0, 255), kBlack(0, 0, 0);
const QColor kHeadText(216, 35, 112);
const QColor kPanelGray(192, 192, 192);

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// The right and bottom edges are excluded, so adjoining cells share no pixel and an empty cell
// counts 0. The cell must lie within the image, as pixelColor has no valid colour to give outside
// it.
int CountPixels(const QImage& image, const CEdges& cell, const QColor& colour)
{
    int count = 0;
    for (int y = cell.top; y < cell.bottom; ++y)
        for (int x = cell.left; x < cell.right; ++x)
            count += image.pixelColor(x, y) == colour;
    return count;
}

// Pixels that are neither the panel's gray nor the outlines' white and gray.
int CountInk(const QImage& image, const CEdges& cell)
{
    // The four colours differ, so no pixel is subtracted twice. What remains includes the fill of
    // a bar as well as text.
    return (cell.right - cell.left) * (cell.bottom - cell.top) - CountPixels(image, cell, kPanelGray)
           - CountPixels(image, cell, Qt::white) - CountPixels(image, cell, QColor(127, 127, 127))
           - CountPixels(image, cell, QColor(191, 191, 191));
}
}  // namespace

class AnalysisPanelTest : public QObject {
    Q_OBJECT
private slots:
    void barColour_data();
    void barColour();
    void barLength_data();
    void barLength();

    void headsBackgroundAndBarsWhereTheyBelong();
    void valuesInTheirRowColours();
    void foodItemColumnEmptyWithoutSelection();
    void barsFollowTheDayAndTheirLabelsTheRowColour();
    void fontToFit_data();
    void fontToFit();
    void hugeNumbersStayInTheirCells();

private:
    // A maximised child of a 1280 x 1024 screen, a 16-pixel line and 8-pixel characters.
    static CViewLayout Layout();
    static CPanelState State();
    static QImage Paint(const CPanelState& state);
    static QImage Paint(const CPanelState& state, const CViewLayout& layout, QSize size);

    ScratchFolder m_folder;
};

void AnalysisPanelTest::barColour_data()
{
    // A column of IntakeBand needs the type known to Qt's meta-type system, hence the
    // Q_DECLARE_METATYPE above.
    QTest::addColumn<IntakeBand>("band");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("under") << IntakeBand::kUnder << kYellow;
    QTest::newRow("within") << IntakeBand::kWithin << kGreen;
    QTest::newRow("a little over") << IntakeBand::kALittleOver << kMagenta;
    QTest::newRow("over") << IntakeBand::kOver << kRed;
}

void AnalysisPanelTest::barColour()
{
    QFETCH(IntakeBand, band);
    QFETCH(QColor, colour);
    QCOMPARE(RdaBarColour(band), colour);
}

// The cell stands for 0 to 200 %, so the bar ends at left + width * percent / 200, held within the
// cell. From 10 to 210, 100 % ends at 110 and 250 % stops at 210. From 10 to 111 the half is 50.5,
// cut to 50, which gives 60.
void AnalysisPanelTest::barLength_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("barRight");
    QTest::newRow("0 %") << 10 << 210 << 0 << 10;
    QTest::newRow("100 % is half") << 10 << 210 << 100 << 110;
    QTest::newRow("200 % is full") << 10 << 210 << 200 << 210;
    QTest::newRow("250 % is still full") << 10 << 210 << 250 << 210;
    QTest::newRow("truncated") << 10 << 111 << 100 << 60;
    QTest::newRow("negative shows nothing") << 10 << 210 << -50 << 10;
}

void AnalysisPanelTest::barLength()
{
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(int, percent);
    QFETCH(int, barRight);
    QCOMPARE(RdaBarRight(left, right, percent), barRight);
}

CViewLayout AnalysisPanelTest::Layout()
{
    CViewLayoutInput input;
    // Paint(state) makes its image the same 1280 by 1000; a larger client area here would put
    // cells outside the image.
    input.client = {0, 0, 1280, 1000};
    input.charWidth = 8;
    input.lineHeight = 16;
    return CViewLayout::Compute(input);
}

// One bar of each colour: energy under, protein within, carbohydrate a
// little over, fat over the preferred intake.
CPanelState AnalysisPanelTest::State()
{
    CPanelState state;
    state.hasSelection = true;
    state.servingsText = QStringLiteral("1.5");
    state.item = CNutrients(244, 130, 8, 12, 5);
    state.meal = CNutrients(480, 560, 22, 70, 18);
    // Against the limits below, energy 1500 is under 1800, protein 60 lies between 50 and 70,
    // carbohydrate 310 is just over 300 and fat 100 is far over 60. Against the reference the bars
    // stand at 75, 100, 124 and 250 %, the last one filling its cell.
    state.day = CNutrients(1500, 1700, 60, 310, 100);
    state.reference = CNutrients(1, 2000, 60, 250, 40);
    state.lower = {0, 1800, 50, 250, 40};
    state.upper = {0, 2200, 70, 300, 60};
    return state;
}

QImage AnalysisPanelTest::Paint(const CPanelState& state)
{
    return Paint(state, Layout(), {1280, 1000});
}

QImage AnalysisPanelTest::Paint(const CPanelState& state, const CViewLayout& layout, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    // This is also the yellow of an intake that is too low, so a bar cell the panel failed to
    // paint over would be counted as a yellow bar.
    image.fill(QColor(255, 255, 0));
    QPainter painter(&image);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    // Whole pixels of the pen's colour, so that the checks can look for it.
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);
    PaintAnalysisPanel(painter, layout, state);
    return image;
}

void AnalysisPanelTest::headsBackgroundAndBarsWhereTheyBelong()
{
    const CViewLayout layout = Layout();
    const QImage image = Paint(State());

    // The light gray background, edged in gray, and the view's yellow above it.
    const CEdges& background = layout.panelBackground;
    QCOMPARE(image.pixelColor(background.left + 2, background.top + 2), kPanelGray);
    QCOMPARE(image.pixelColor(background.left, background.top + 2), QColor(127, 127, 127));
    // One row above the panel the fill from Paint must still be there, which shows that the panel
    // does not paint beyond its top edge.
    QCOMPARE(image.pixelColor(background.left + 2, background.top - 1), QColor(255, 255, 0));

    for (std::size_t k = 0; k < layout.columns.size(); ++k) {
        const CEdges& column = layout.columns[k];
        const CEdges head{column.left, column.top, column.right, column.top + layout.LH};
        QVERIFY2(CountPixels(image, head, kHeadText) > 20, qPrintable(QStringLiteral("head %1").arg(k)));
        // The body starts exactly where the head ends, so head text that ran down by one row would
        // be found in it.
        const CEdges body{column.left, head.bottom, column.right, column.bottom};
        QCOMPARE(CountPixels(image, body, kHeadText), 0);
    }

    // In the order of the nutrients from energy to fat; the index is nutrient - 1 because the
    // weight row comes first and has no bar.
    const QColor colours[] = {kYellow, kGreen, kMagenta, kRed};
    for (int nutrient = kEnergy; nutrient <= kFat; ++nutrient) {
        const CEdges bar = layout.BarCell(nutrient);
        QVERIFY(CountPixels(image, bar, colours[nutrient - 1]) > 50);
        // A bar has one colour over its whole length. The label drawn in the same cell is blue or
        // black and does not disturb these counts.
        for (const QColor& other : colours)
            if (other != colours[nutrient - 1])
                QCOMPARE(CountPixels(image, bar, other), 0);
    }
}

void AnalysisPanelTest::valuesInTheirRowColours()
{
    const CViewLayout layout = Layout();
    const QImage image = Paint(State());
    for (int column = 1; column <= 3; ++column)
        for (int row = 0; row < kNutrientCount; ++row) {
            const CEdges cell = layout.ValueCell(column, row);
            const bool blueRow = row == kEnergy || row == kCarbohydrate;
            const QString where = QStringLiteral("column %1, row %2").arg(column).arg(row);
            QVERIFY2(CountInk(image, cell) > 10, qPrintable(where));
            // Row 0 of Food Item is the servings text, always black.
            const bool blue = blueRow && !(column == 1 && row == kWeight);
            // Each value is in one colour only: the two checks together demand that blue or black
            // is there and that the other is not.
            QVERIFY2((CountPixels(image, cell, kBlue) > 0) == blue, qPrintable(where));
            QVERIFY2((CountPixels(image, cell, kBlack) > 0) == !blue, qPrintable(where));
        }
    // Right-aligned: the cell's left half is empty.
    CEdges leftHalf = layout.ValueCell(3, kEnergy);
    leftHalf.right = (leftHalf.left + leftHalf.right) / 2;
    QCOMPARE(CountInk(image, leftHalf), 0);

    for (int row = 0; row < kNutrientCount; ++row) {
        QVERIFY(CountInk(image, layout.LabelCell(row)) > 10);
        QVERIFY(CountInk(image, layout.UnitCell(row)) > 10);
    }
}

void AnalysisPanelTest::foodItemColumnEmptyWithoutSelection()
{
    CPanelState state = State();
    // The item's figures and the servings text stay filled in, so the column can be empty only
    // because the panel heeds this flag.
    state.hasSelection = false;
    const CViewLayout layout = Layout();
    const QImage image = Paint(state);
    for (int row = 0; row < kNutrientCount; ++row) {
        QCOMPARE(CountInk(image, layout.ValueCell(1, row)), 0);
        // The neighbouring column must still be painted, or a panel that drew nothing would pass.
        QVERIFY(CountInk(image, layout.ValueCell(2, row)) > 10);
    }
}

void AnalysisPanelTest::barsFollowTheDayAndTheirLabelsTheRowColour()
{
    CPanelState state = State();
    // 250 % of energy, 50 % of protein; carbohydrate and fat at the limits.
    state.day = CNutrients(0, 5000, 30, 0, 40);
    // Carbohydrate has a reference of 0, so its percentage cannot be had by plain division; the
    // panel must take it as 0 %.
    state.reference = CNutrients(1, 2000, 60, 0, 40);
    // Limits this wide keep energy, protein and fat within, hence green. Carbohydrate at 0 is
    // under its lower limit of 1, so a bar for it would be yellow, the colour looked for below.
    state.lower = {0, 1, 1, 1, 1};
    state.upper = {0, 9999, 9999, 9999, 9999};
    const CViewLayout layout = Layout();
    const QImage image = Paint(state);

    const CEdges energy = layout.BarCell(kEnergy);
    // At 250 % the green must reach the last pixels before the cell's right edge.
    QVERIFY(CountPixels(image, {energy.right - 4, energy.top, energy.right - 1, energy.bottom}, kGreen) > 0);
    const CEdges protein = layout.BarCell(kProtein);
    // A full cell is 200 %, so 50 % ends at a quarter of it. The two samples lie 3 pixels to
    // either side, which leaves room for rounding at the bar's end.
    const int quarter = protein.left + (protein.right - protein.left) / 4;
    QCOMPARE(image.pixelColor(quarter - 3, protein.top + 2), kGreen);
    QCOMPARE(image.pixelColor(quarter + 3, protein.top + 2), kPanelGray);  // ends at a quarter
    QCOMPARE(CountPixels(image, layout.BarCell(kCarbohydrate), kYellow), 0);  // 0 %, no bar

    // The labels: blue for energy and carbohydrate, black for protein and fat.
    for (int nutrient = kEnergy; nutrient <= kFat; ++nutrient) {
        const CEdges bar = layout.BarCell(nutrient);
        // The labels sit at the right end of the cell. For energy that part is covered by the full
        // bar, so its label must be drawn after the bar to be seen.
        const CEdges labelEnd{bar.right - 40, bar.top, bar.right - 2, bar.bottom};
        const bool blue = nutrient == kEnergy || nutrient == kCarbohydrate;
        QCOMPARE(CountPixels(image, labelEnd, blue ? kBlue : kBlack) > 5, true);
        QCOMPARE(CountPixels(image, labelEnd, blue ? kBlack : kBlue), 0);
    }
    // Nothing in the weight row of % RDA.
    const CEdges weightRow = layout.BarCell(kWeight);
    QCOMPARE(CountInk(image, weightRow), 0);
}

void AnalysisPanelTest::fontToFit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("sameFont");
    QTest::addRow("fits") << QStringLiteral("117%") << 60 << true;
    QTest::addRow("percent of a huge day") << QStringLiteral("117397%") << 40 << false;
    QTest::addRow("the 32-bit extremes") << QStringLiteral("-2147483648") << 50 << false;
    QTest::addRow("a cell of one pixel") << QStringLiteral("2147483647%") << 1 << false;
}

void AnalysisPanelTest::fontToFit()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(bool, sameFont);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    const QFont fitted = FontToFit(font, text, width);
    // Text that fits gets its font back unchanged; the other rows must come back with a different
    // one.
    QCOMPARE(fitted == font, sameFont);
    // The size may not fall below 1, as QFont takes no pixel size of 0 or less.
    QVERIFY(fitted.pixelSize() >= 1 && fitted.pixelSize() <= 12);
    // In one pixel not even the smallest font fits eleven characters, so that row asks only for a
    // valid size.
    if (width > 1)
        QVERIFY(QFontMetrics(fitted).horizontalAdvance(text) <= width);
}

// A narrow panel with every number at the ends of the 32-bit range: the
// columns between the cells stay clear of text.
void AnalysisPanelTest::hugeNumbersStayInTheirCells()
{
    CViewLayoutInput input;
    input.client = {0, 0, 560, 600};
    input.charWidth = 8;
    input.lineHeight = 16;
    const CViewLayout layout = CViewLayout::Compute(input);
    CPanelState state = State();
    // -kMax - 1 is the lowest 32-bit number; negating kMax + 1 would overflow on the way.
    state.item = CNutrients(kMax, -kMax - 1, kMax, -kMax - 1, kMax);
    state.meal = state.item;
    state.day = CNutrients(kMax, kMax, kMax, kMax, kMax);
    // With a reference of 1 the percentage is 2147483647 * 100, far beyond 32 bits, so it must not
    // be worked out in 32-bit arithmetic.
    state.reference = CNutrients(1, 1, 1, 1, 1);
    const QImage image = Paint(state, layout, {560, 600});
    for (int row = 0; row < kNutrientCount; ++row) {
        // The order counts below: label and unit take places 0 and 1, the three value columns 2 to
        // 4, and the bar, if there is one, comes last.
        std::vector<CEdges> cells = {layout.LabelCell(row), layout.UnitCell(row)};
        for (int column = 1; column <= 3; ++column)
            cells.push_back(layout.ValueCell(column, row));
        if (row != kWeight)
            cells.push_back(layout.BarCell(row));
        for (const CEdges& cell : cells)
            QVERIFY(CountInk(image, cell) > 0);
        const QColor colour = row == kEnergy || row == kCarbohydrate ? kBlue : kBlack;
        // The right-aligned numbers are whole: none is cut off at its cell's left edge.
        for (std::size_t k = 2; k < cells.size(); ++k) {
            const CEdges& cell = cells[k];
            if (row == kWeight && k == 2)
                continue;  // the Food Item weight is the servings text, in black
            // A right-aligned number too wide for its cell would run into these two leftmost
            // columns, so they must hold none of the text colour. The fill of a bar has another
            // colour and does not count.
            QVERIFY2(CountPixels(image, {cell.left, cell.top, cell.left + 2, cell.bottom}, colour) == 0,
                     qPrintable(QStringLiteral("row %1, cell %2").arg(row).arg(k)));
        }
        // Ink of the row's colour beyond the cells: none.
        const CEdges& first = cells[0];
        // Goes over the full width of the image, so text that ran out beyond the outermost cells
        // is found as well as text between two cells.
        for (int x = 0; x < image.width(); ++x) {
            const bool inACell = std::any_of(cells.begin(), cells.end(), [x](const CEdges& c) {
                return x >= c.left && x < c.right;
            });
            if (inACell)
                continue;
            // The label cell gives the height for the whole row. Only the row's text colour is
            // looked for, as outlines and backgrounds may well lie between the cells.
            for (int y = first.top; y < first.bottom; ++y)
                QVERIFY2(image.pixelColor(x, y) != colour, qPrintable(QStringLiteral("row %1 at x %2").arg(row).arg(x)));
        }
    }
}

QTEST_MAIN(AnalysisPanelTest)
#include "analysis_panel_test.moc"
