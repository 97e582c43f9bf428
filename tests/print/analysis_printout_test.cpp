// SPDX-License-Identifier: GPL-3.0-or-later
// The nutritional analysis on a recording canvas: where the header, meals,
// foods and day total go, where pages break, and the texts and fonts used.
#include <QtTest>

#include "data/format.h"
#include "print/analysis_printout.h"
#include "tests/print/print_test_support.h"

namespace {

// On the 300 dpi test page with 50-high, 25-wide fonts: margins of 150,
// nutrient columns 225 wide ending at 1350, 1575 .. 2250, food names from
// 225. The body starts at 357; a first meal's first food at 456; a one-line
// entry and its gap take 58.
constexpr int kBodyTop = 357, kFirstFood = 456, kFoodStep = 58;
// Leaves room for all the short days below on one page, so only tests that pass their own bottom
// meet a page break.
constexpr int kRoomyBottom = 2850;

// Where one text lands: on which page, at what height.
struct Placement {
    QString text;
    // Counted from 0.
    int page;
    int y;
};
using Placements = QList<Placement>;
using Foods = std::vector<std::pair<int, std::uint16_t>>;

// Prints on a new canvas with a new font state each time, so no font or call is carried over from
// an earlier printout. The bottom is the height where the print area ends.
CRecordingCanvas Print(const CKesDoc& day, int bottom = kRoomyBottom)
{
    CRecordingCanvas canvas = PageCanvas(bottom);
    CPrintFontState font;
    PrintAnalysis(day, canvas, font);
    return canvas;
}

// Matches whole texts only, over all pages: "Total" does not count "TOTAL FOR DAY" or "Total Fat".
int Count(const CRecordingCanvas& canvas, const std::string& text)
{
    int count = 0;
    for (const CCanvasCall& call : canvas.Calls())
        count += call.kind == CCanvasCall::Text && call.text == text;
    return count;
}

void CheckPlacements(const CRecordingCanvas& canvas, const Placements& expected)
{
    for (const Placement& want : expected) {
        const auto call = canvas.FindText(want.text.toStdString());
        // On failure this leaves only the helper and not the test that called it. The test is
        // marked as failed but goes on.
        QVERIFY2(call, qPrintable("not printed: " + want.text));
        // Text, page and height are joined into one string, so a failure names the entry and shows
        // both positions at once.
        QCOMPARE(QString("%1 page %2 y %3").arg(want.text).arg(call->page).arg(call->y),
                 QString("%1 page %2 y %3").arg(want.text).arg(want.page).arg(want.y));
    }
}

}  // namespace

Q_DECLARE_METATYPE(Placements)
Q_DECLARE_METATYPE(Foods)

class AnalysisPrintoutTest : public QObject {
    Q_OBJECT
private slots:
    // The foods are installed once for all tests, while the fat level is set again before each one
    // because fatMarkOnlyAboveTheLevel changes it.
    void initTestCase() { m_foods.Install(); }
    void init() { SetFatWarningLevel(30); }

    void headerFollowsTheDevice();
    void headsKeepTheLongFormUpToExactlyTheColumnWidth_data();
    void headsKeepTheLongFormUpToExactlyTheColumnWidth();
    void oneMealOnOnePage();
    void pageBreaks_data();
    void pageBreaks();
    void longEntriesWrapUnderTheirFirstLine();
    void fatMarkOnlyAboveTheLevel_data();
    void fatMarkOnlyAboveTheLevel();
    void entryTexts_data();
    void entryTexts();
    void emptyDayPrintsHeaderAndZeroTotals();
    void eachTextInItsFont_data();
    void eachTextInItsFont();
    void endsWithTheDeviceFontBackAndTheLastVariantKept();
    void pageTooSmallForAnyBlockStillEnds();

private:
    TestFoods m_foods;
};

void AnalysisPrintoutTest::headerFollowsTheDevice()
{
    CKesDoc day;
    FillDay(day, PlainFoods({{0, 1}}));
    const CRecordingCanvas canvas = Print(day);
    CheckPlacements(canvas, {{"NUTRITIONAL  ANALYSIS", 0, 100}, {"Food Name", 0, 241}});
    const auto title = canvas.FindText("File name: day.fg3");
    QVERIFY(title);
    // "File name: day.fg3" has 18 characters of 25 dots each, 450 in all, so it starts at 1800.
    QCOMPARE(title->x + 18 * kCharWidth, 2250);  // right-aligned on the print area
    QCOMPARE(canvas.FindText("NUTRITIONAL  ANALYSIS")->x, 150);
    QCOMPARE(canvas.FindText("Food Name")->x, 225);

    // Heads and units right-aligned in their columns; "Carbohydrate" and
    // "(kcalorie)" are wider than a column.
    const std::vector<std::pair<std::string, int>> heads = {
        {"Weight", 1350}, {"Energy", 1575}, {"Protein", 1800}, {"Carb.", 2025}, {"Total Fat", 2250},
        {"(kcal)", 1575}};
    // Checks the right edge by adding the text's width to its x. "Weight" is 150 wide and starts
    // at 1200. "Total Fat" is exactly 225 wide, a full column, and keeps its long form.
    // "Carbohydrate" would need 300 and "(kcalorie)" 250, so their short forms are expected.
    for (const auto& [text, right] : heads) {
        const auto call = canvas.FindText(text);
        QVERIFY2(call, text.c_str());
        QCOMPARE(call->x + static_cast<int>(text.size()) * kCharWidth, right);
    }
    QCOMPARE(canvas.FindText("Weight")->y, 191);
    // One line of 50 below the heads, level with "Food Name".
    QCOMPARE(canvas.FindText("(kcal)")->y, 241);

    // Collected in the order drawn, so the first bar and the first rule are those of the header.
    std::vector<CCanvasCall> bars, rules;
    for (const CCanvasCall& call : canvas.Calls()) {
        if (call.kind == CCanvasCall::Bar)
            bars.push_back(call);
        if (call.kind == CCanvasCall::Rule)
            rules.push_back(call);
    }
    // Must come before the comparisons below, which read the first element of each list.
    QVERIFY(bars.size() >= 1 && rules.size() >= 1);
    // The bar reaches 25 dots past the print area on both sides, from 125 to 2275, and is 12 dots
    // thick. The rule below has the same ends and lies 50 above the start of the body.
    QCOMPARE(QList<int>({bars[0].x, bars[0].y, bars[0].x2, bars[0].y2}), QList<int>({125, 175, 2275, 187}));
    QCOMPARE(QList<int>({rules[0].x, rules[0].y, rules[0].x2, rules[0].y2}), QList<int>({125, 307, 2275, 307}));
}

void AnalysisPrintoutTest::headsKeepTheLongFormUpToExactlyTheColumnWidth_data()
{
    QTest::addColumn<QString>("longForm");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("printed");
    // The limit is inclusive: 225 dots fit a column of 225, and 226 call for the short form.
    QTest::newRow("name exactly a column") << "Protein" << 225 << "Protein";
    QTest::newRow("name one dot wider") << "Protein" << 226 << "Prot.";
    QTest::newRow("unit exactly a column") << "(kcalorie)" << 225 << "(kcalorie)";
    QTest::newRow("unit one dot wider") << "(kcalorie)" << 226 << "(kcal)";
}

void AnalysisPrintoutTest::headsKeepTheLongFormUpToExactlyTheColumnWidth()
{
    QFETCH(QString, longForm);
    QFETCH(int, width);
    QFETCH(QString, printed);
    CKesDoc day;
    // The header alone is of interest here, and it is printed for a day without foods too.
    FillDay(day, {});
    CRecordingCanvas canvas = PageCanvas(kRoomyBottom);
    // Gives this one text a width of its own in place of 25 dots per character. By that count
    // "Protein" would be 175 and "(kcalorie)" 250, and neither would test the limit.
    canvas.SetTextWidth(longForm.toStdString(), width);
    CPrintFontState font;
    PrintAnalysis(day, canvas, font);
    QCOMPARE(Count(canvas, printed.toStdString()), 1);
}

void AnalysisPrintoutTest::oneMealOnOnePage()
{
    CKesDoc day;
    // Each pair is a meal and a number of foods, so breakfast gets foods 1 and 2 and lunch gets
    // food 3.
    FillDay(day, PlainFoods({{0, 2}, {2, 1}}));
    const CRecordingCanvas canvas = Print(day);
    QCOMPARE(canvas.PageCount(), 1);
    // The heights follow from each other. Breakfast is 33 below the body top, at 390, and its
    // foods at 456 and 514 take up the space to 572. Total comes 25 lower, at 597, its fat line at
    // 647, and the meal ends at 734. Lunch starts 33 below that, at 767, and ends at 1053, so the
    // day total stands 50 lower, at 1103.
    CheckPlacements(canvas, {{"BREAKFAST", 0, 390},
                             {TestFoods::PlainEntry(1).c_str(), 0, kFirstFood},
                             {TestFoods::PlainEntry(2).c_str(), 0, kFirstFood + kFoodStep},
                             {"Total", 0, 597},
                             {"Calories from fat:   0%", 0, 647},
                             {"LUNCH", 0, 767},
                             {TestFoods::PlainEntry(3).c_str(), 0, 833},
                             {"TOTAL FOR DAY", 0, 1103},
                             {"Percentage of calories from fat:   0%", 0, 1153},
                             {"IMPORTANT:  Before adopting any diet, please obtain your doctor's approval.", 0, 1303}});
    // Meals without foods print nothing at all.
    QCOMPARE(Count(canvas, "SNACK - Morning"), 0);
    // Once for each of the two meals that have foods.
    QCOMPARE(Count(canvas, "Total"), 2);
    // A food's values sit on its first line; the day's on its own line.
    const auto f01 = canvas.FindText(TestFoods::PlainEntry(1));
    // Counts by height, since the same numbers appear again for the other foods.
    int valuesOnLine = 0;
    for (const CCanvasCall& call : canvas.TextsOnPage(0))
        valuesOnLine += call.y == f01->y && (call.text == "100" || call.text == "5" || call.text == "20");
    QCOMPARE(valuesOnLine, 4);  // weight and energy 100, protein 5, carbohydrate 20
    // Three foods of 100 each.
    QCOMPARE(canvas.FindText("300")->y, 1103);  // the day's weight
    // Centred between the name column's edges.
    QCOMPARE(canvas.FindText("Calories from fat:   0%")->x, 225 + (900 - 23 * kCharWidth) / 2);
    // The mark has its own place, 25 dots left of the names. A dash there means the food is not
    // above the fat level, so the footnote checked next is not printed.
    QCOMPARE(canvas.FindText("-")->x, 200);
    QVERIFY(!canvas.FindText("* Food item has more than 30% of its calories from fat."));
}

void AnalysisPrintoutTest::pageBreaks_data()
{
    QTest::addColumn<Foods>("foods");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<Placements>("expected");
    // Food numbers start at 1, so entry(4) is the last food of a meal of four.
    const auto entry = [](int n) { return QString::fromStdString(TestFoods::PlainEntry(n)); };

    // The fourth food's top is at 630, its bottom at 680.
    QTest::newRow("food ends one dot above the bottom")
        << PlainFoods({{0, 4}}) << 681 << Placements{{entry(4), 0, 630}};
    // A food has to end above the bottom, not on it: 630 plus 50 is 680, which no longer fits 680.
    // It continues at the body top at once, because the heading is not repeated.
    QTest::newRow("food ends on the bottom: next page, no heading")
        << PlainFoods({{0, 4}}) << 680 << Placements{{entry(3), 0, 572}, {entry(4), 1, kBodyTop}};
    // Two foods end at 572; a total needs 3 lines from there.
    QTest::newRow("meal total one dot short: next page")
        << PlainFoods({{0, 2}}) << 721 << Placements{{entry(2), 0, 514}, {"Total", 1, kBodyTop + 25}};
    // The half line after the total ends at 734.
    QTest::newRow("half line ends on the bottom: next meal half a line lower")
        << PlainFoods({{0, 2}, {2, 1}}) << 734 << Placements{{"Total", 0, 597}, {"LUNCH", 1, kBodyTop + 25 + 33}};
    // With the bottom at 735 the meal, which ends at 734, is finished on its page, and LUNCH
    // stands 33 below the next body top. With 734 the half line is carried over and adds another
    // 25.
    QTest::newRow("half line ends one dot above it: next meal at the top")
        << PlainFoods({{0, 2}, {2, 1}}) << 735 << Placements{{"Total", 0, 597}, {"LUNCH", 1, kBodyTop + 33}};
    // Totals follow a different rule from foods and may end exactly on the bottom: 572 plus three
    // lines is 722. The half line then runs past it to 734, so the next page starts 25 lower, and
    // the day total follows at 357 + 25 + 50 = 432.
    QTest::newRow("total exactly fits, half line past the bottom")
        << PlainFoods({{0, 2}}) << 722 << Placements{{"Total", 0, 597}, {"TOTAL FOR DAY", 1, kBodyTop + 25 + 50}};
    // The last meal ends at 734; without marks the day total needs 6 lines.
    QTest::newRow("day total one dot short of 6 lines")
        << PlainFoods({{0, 2}}) << 1033 << Placements{{"TOTAL FOR DAY", 1, kBodyTop + 50}};
    // 734 plus 6 lines of 50 is 1034, and ending exactly there is enough. The text itself stands
    // one line down, at 784.
    QTest::newRow("day total in exactly 6 lines")
        << PlainFoods({{0, 2}}) << 1034 << Placements{{"TOTAL FOR DAY", 0, 784}};
    // A plain food and one that gets the fat mark. The footnote this calls for raises the space
    // needed by the day total from 6 lines to 8.
    const Foods marked = {{0, TestFoods::Plain(1)}, {0, TestFoods::kFatty}};
    QTest::newRow("with a mark one dot short of 8 lines")
        << marked << 1133 << Placements{{"TOTAL FOR DAY", 1, kBodyTop + 50}};
    // 734 plus 8 lines of 50 is 1134. The block is kept together, so the footnote is on the same
    // page as the total.
    QTest::newRow("with a mark in exactly 8 lines")
        << marked << 1134
        << Placements{{"TOTAL FOR DAY", 0, 784}, {"* Food item has more than 30% of its calories from fat.", 0, 1059}};
    // A two-line entry as the second food: top at 514, 100 high.
    const Foods wrapped = {{0, TestFoods::Plain(1)}, {0, TestFoods::kLongName}};
    // 514 plus 100 is 614, on the bottom and so too low. Both lines move to the next page; an
    // entry is not split between pages.
    QTest::newRow("two-line entry ends on the bottom")
        << wrapped << 614 << Placements{{"A personal food with a name long", 1, kBodyTop}};
    QTest::newRow("two-line entry ends one dot above it")
        << wrapped << 615 << Placements{{"A personal food with a name long", 0, 514}};
}

void AnalysisPrintoutTest::pageBreaks()
{
    QFETCH(Foods, foods);
    QFETCH(int, bottom);
    QFETCH(Placements, expected);
    CKesDoc day;
    FillDay(day, foods);
    const CRecordingCanvas canvas = Print(day, bottom);
    CheckPlacements(canvas, expected);
    // Every page has the header; no block is printed twice.
    QCOMPARE(Count(canvas, "NUTRITIONAL  ANALYSIS"), canvas.PageCount());
    // Once even where the meal runs on to a second page.
    QCOMPARE(Count(canvas, "BREAKFAST"), 1);
    QCOMPARE(Count(canvas, "TOTAL FOR DAY"), 1);
    // The long entry is left out because it is printed as two texts, so its full wording is not
    // found in any single call.
    for (const auto& [meal, number] : foods)
        if (number != TestFoods::kLongName)
            QCOMPARE(Count(canvas, AnalysisEntryText(CFood(number, 100))), 1);
}

void AnalysisPrintoutTest::longEntriesWrapUnderTheirFirstLine()
{
    CKesDoc day;
    FillDay(day, {{0, TestFoods::kLongName}, {0, TestFoods::Plain(1)}});
    const CRecordingCanvas canvas = Print(day);
    // The second line stands 50 below the first, at 506. The gap of 8 comes after the whole entry
    // and not between its lines, so the next food is at 564.
    CheckPlacements(canvas, {{"A personal food with a name long", 0, kFirstFood},
                             {"enough to wrap [ x 1.0]", 0, kFirstFood + kFontHeight},
                             {TestFoods::PlainEntry(1).c_str(), 0, kFirstFood + 2 * kFontHeight + 8}});
    // The same x as the first line: continued lines are not indented.
    QCOMPARE(canvas.FindText("enough to wrap [ x 1.0]")->x, 225);
}

void AnalysisPrintoutTest::fatMarkOnlyAboveTheLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<bool>("footnote");
    // One cup of human milk: 9 g of fat in 172 kcal, 47% from fat.
    QTest::newRow("level equal to the percent") << 47 << "-" << false;
    // 9 g at 9 kcal each is 81 of 172 kcal, or 47.09%. The level is compared with the whole number
    // 47, so 47 gives no mark although the exact share is slightly higher, and 46 does.
    QTest::newRow("level one below") << 46 << "*" << true;
}

void AnalysisPrintoutTest::fatMarkOnlyAboveTheLevel()
{
    QFETCH(int, level);
    QFETCH(QString, mark);
    QFETCH(bool, footnote);
    // Replaces the 30 set by init(). The level has to be in place before printing, which uses it
    // both for the mark and in the wording of the footnote.
    SetFatWarningLevel(static_cast<std::int16_t>(level));
    CKesDoc day;
    day.SetTitle("day.fg3");
    // Food 0 is the human milk, and 246 g is one cup of it.
    day.Day().Add(0, CFood(0, 246));
    const CRecordingCanvas canvas = Print(day);
    const auto call = canvas.FindText(mark.toStdString());
    QVERIFY(call);
    QCOMPARE(QList<int>({call->x, call->y}), QList<int>({200, kFirstFood}));
    const std::string note = "* Food item has more than " + std::to_string(level) + "% of its calories from fat.";
    QCOMPARE(Count(canvas, note), footnote ? 1 : 0);
}

void AnalysisPrintoutTest::entryTexts_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("amount");
    QTest::addColumn<QString>("text");
    // A cup of human milk weighs 246 g.
    QTest::newRow("half a serving") << 0 << 123 << "Milk, human[1 cup x 0.5]";
    QTest::newRow("two servings") << 0 << 492 << "Milk, human[1 cup x 2.0]";
    // 2952 / 246 is 12, printed without the decimal that the smaller factors have.
    QTest::newRow("twelve servings") << 0 << 2952 << "Milk, human[1 cup x 12]";
    // An amount of 0 stands for one serving and is not printed as a factor of 0.0.
    QTest::newRow("amount 0 is one serving") << 0 << 0 << "Milk, human[1 cup x 1.0]";
    // The serving has no name here, so the bracket opens with a blank. 150 comes out as 1.5.
    QTest::newRow("personal food") << int(TestFoods::Plain(1)) << 150 << "F01 [ x 1.5]";
    // A day may still refer to a food that is gone. The entry is printed all the same, with a
    // fixed sentence in place of the name.
    QTest::newRow("deleted personal food")
        << int(TestFoods::kDeleted) << 40 << "Food has been deleted from personal database! [ x 1.0]";
}

void AnalysisPrintoutTest::entryTexts()
{
    QFETCH(int, number);
    QFETCH(int, amount);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(
                 AnalysisEntryText(CFood(static_cast<std::uint16_t>(number), static_cast<std::uint16_t>(amount)))),
             text);
}

void AnalysisPrintoutTest::emptyDayPrintsHeaderAndZeroTotals()
{
    CKesDoc day;
    FillDay(day, {});
    const CRecordingCanvas canvas = Print(day);
    QCOMPARE(canvas.PageCount(), 1);
    // With no meals before it the day total is one line below the body top, at 407. A total of 0
    // kcal is printed as 0% from fat.
    CheckPlacements(canvas, {{"TOTAL FOR DAY", 0, kBodyTop + 50}, {"Percentage of calories from fat:   0%", 0, 457}});
    // One zero for each of the five nutrient columns.
    QCOMPARE(Count(canvas, "0"), 5);
    QCOMPARE(Count(canvas, "BREAKFAST"), 0);
}

void AnalysisPrintoutTest::eachTextInItsFont_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("weight");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<int>("height");
    QTest::newRow("title") << "NUTRITIONAL  ANALYSIS" << 900 << false << 62;
    QTest::newRow("file name") << "File name: day.fg3" << 400 << false << 50;
    QTest::newRow("head") << "Weight" << 700 << false << 50;
    QTest::newRow("unit") << "(gram)" << 400 << false << 50;
    QTest::newRow("meal") << "BREAKFAST" << 600 << false << 50;
    // The food has the weight of the meal heading printed just before it, 600.
    QTest::newRow("food after its heading") << "Fatty [ x 1.0]" << 600 << false << 50;
    QTest::newRow("meal total") << "Total" << 700 << false << 50;
    QTest::newRow("meal fat") << "Calories from fat:   100%" << 400 << true << 50;
    QTest::newRow("day total") << "TOTAL FOR DAY" << 900 << false << 50;
    QTest::newRow("day fat") << "Percentage of calories from fat:   100%" << 900 << false << 50;
    QTest::newRow("notice") << "IMPORTANT:  Before adopting any diet, please obtain your doctor's approval." << 600
                            << false << 50;
    QTest::newRow("footnote") << "* Food item has more than 30% of its calories from fat." << 400 << true << 40;
}

void AnalysisPrintoutTest::eachTextInItsFont()
{
    QFETCH(QString, text);
    QFETCH(int, weight);
    QFETCH(bool, italic);
    QFETCH(int, height);
    CKesDoc day;
    // A single food above the fat level is enough to bring out every text in the table, including
    // the footnote, which needs a mark.
    FillDay(day, {{0, TestFoods::kFatty}});
    const CRecordingCanvas canvas = Print(day);
    const auto call = canvas.FindText(text.toStdString());
    QVERIFY(call);
    // The recorded font is optional. It has to be checked before the lines below look into it, and
    // an empty one would mean the device's own font.
    QVERIFY(call->font);
    QCOMPARE(call->font->faceName, std::string("Times New Roman"));
    QCOMPARE(call->font->weight, weight);
    QCOMPARE(call->font->italic, italic);
    QCOMPARE(call->font->height, height);
}

void AnalysisPrintoutTest::endsWithTheDeviceFontBackAndTheLastVariantKept()
{
    CKesDoc day;
    FillDay(day, {{0, TestFoods::kFatty}});
    CRecordingCanvas canvas = PageCanvas(kRoomyBottom);
    CPrintFontState font;
    PrintAnalysis(day, canvas, font);
    // The last thing done to the canvas is a font change with no font given, which puts the
    // device's own font back.
    const CCanvasCall& last = canvas.Calls().back();
    QCOMPARE(last.kind, CCanvasCall::Font);
    QVERIFY(!last.font);
    // The footnote's small italic, then the base font again.
    QCOMPARE(font.Font(), std::optional<CPrintFontDesc>(font.Description()));
    // The footnote is printed last at a height of 40, so finding 50 here shows that the base size
    // was restored in the caller's font state.
    QCOMPARE(font.Description().height, kFontHeight);
}

void AnalysisPrintoutTest::pageTooSmallForAnyBlockStillEnds()
{
    // The print area ends above where the body would begin.
    CKesDoc day;
    FillDay(day, PlainFoods({{0, 3}}));
    // The bottom of 300 is above the body top of 357, so no block fits even on a fresh page. Each
    // must then be printed anyway; breaking again and again would never end.
    const CRecordingCanvas canvas = Print(day, 300);
    QCOMPARE(Count(canvas, "TOTAL FOR DAY"), 1);
    for (int n = 1; n <= 3; ++n)
        QCOMPARE(Count(canvas, TestFoods::PlainEntry(n)), 1);
    // Allows about one page for each block, but no run of pages with nothing but a header.
    QVERIFY(canvas.PageCount() <= 6);
}

QTEST_MAIN(AnalysisPrintoutTest)
#include "analysis_printout_test.moc"
