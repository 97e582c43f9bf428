// SPDX-License-Identifier: GPL-3.0-or-later
// The weight control plan print-out: its lines on a recording canvas, the
// font it takes from the analysis, and what happens without a default
// printer.
#include <QAbstractButton>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QtTest>

#include "print/analysis_printout.h"
#include "print/weight_plan_printout.h"
#include "tests/print/print_test_support.h"
#include "tests/support/dialog_test_support.h"

namespace {

// On the 300 dpi test page: left margin 240, table 1920 wide, nutrient
// columns 288 wide from 720, summary values at 1296; the first line at 180.
constexpr int kX0 = 240, kC0 = 720, kVX = 1296, kTop = 180;

// An expected text and its place. The height is counted in lines, not dots, so one table serves
// every leading.
struct Line {
    const char* text;
    int x;
    int y;  // in lines below the first
    // Half lines added to y. With lines of 60 dots, 19 lines and one half line below 180 give 180
    // + 1140 + 30 = 1350.
    int halfLines = 0;
};

}  // namespace

// Qt Test runs initTestCase once, then the other slots as cases, each _data slot supplying the
// rows of its namesake. All but the last case call DrawWeightPlan on a recording canvas; the last
// goes through PrintWeightPlan and answers the windows it opens.
class WeightPlanPrintoutTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void linesAndColumns_data();
    void linesAndColumns();
    void kilogramsPrintAsKilograms();
    void takesTheFontTheAnalysisLeft();
    void alwaysOnePage();
    void withoutDefaultPrinterTheUserIsAsked_data();
    void withoutDefaultPrinterTheUserIsAsked();

private:
    // The cases share this folder; it is deleted with the test object.
    QTemporaryDir m_folder;
};

void WeightPlanPrintoutTest::initTestCase()
{
    EnterFolderWithMonday(m_folder);
}

void WeightPlanPrintoutTest::linesAndColumns_data()
{
    QTest::addColumn<int>("leading");
    QTest::newRow("no external leading") << 0;
    QTest::newRow("external leading spaces the lines") << 10;
}

void WeightPlanPrintoutTest::linesAndColumns()
{
    QFETCH(int, leading);
    // The distance from one line to the next; the expected heights below are multiples or
    // fractions of it.
    const int L = kFontHeight + leading;
    CRecordingCanvas canvas = PageCanvas(2850, leading);
    const CPrintFontState noFontYet;
    DrawWeightPlan(canvas, SamplePlan({"mon.fg3", "gone.fg3"}), noFontYet);

    // The figures agree with each other: 1.1 lbs. a week over 60 days is about 9.4 lbs., which
    // takes 180 to 171.
    const std::vector<Line> lines = {
        {"Calvane - Weight Control Plan", kX0, 0},
        {"File name", kX0, 2},
        {"mon.fg3", kX0, 6},
        {"gone.fg3", kX0, 7},
        {"Your current weight: ", kX0, 11},
        {"180 lbs.", kVX, 11},
        {"Your activity level [ 1 to 10 ]: ", kX0, 12},
        {"5", kVX, 12},
        {"Calories needed to maintain weight: ", kX0, 14},
        {"2520 calories a day.", kVX, 14},
        {"Average caloric intake from plan: ", kX0, 15},
        {"2020 calories a day.", kVX, 15},
        {"Average fat content of plan: ", kX0, 16},
        {"31%.", kVX, 16},
        {"With this plan, on average, you will", kX0, 18},
        {"1.1 lbs. per week.", kC0, 19, 1},
        {"LOSE", kX0, 20, 1},
        {"4.7 lbs. per month.", kC0, 20, 1},
        {"14 lbs. per quarter.", kC0, 21, 1},
        {"In other words, you should weigh 171 lbs. in 60 days.", kX0, 22, 2},
    };
    for (const Line& line : lines) {
        // FindText matches the whole text and returns its first call, so an entry must not repeat
        // a text drawn earlier elsewhere.
        const auto call = canvas.FindText(line.text);
        QVERIFY2(call, line.text);
        // Comparing strings makes a failure show the text with both positions. The half lines are
        // multiplied before halving, so two of them make exactly one line even when L is odd.
        QCOMPARE(QString("%1 at %2, %3").arg(line.text).arg(call->x).arg(call->y),
                 QString("%1 at %2, %3").arg(line.text).arg(line.x).arg(kTop + line.y * L + line.halfLines * L / 2));
    }

    // Heads, units and values right-aligned in 288-wide columns: only
    // "Carbohydrate" is too wide for one.
    const std::vector<std::pair<std::string, int>> right = {
        {"Weight", 1008}, {"Carb.", 1872}, {"Total Fat", 2160}, {"(kcalorie)", 1296}, {"288", 1008}, {"282", 1296}};
    // The edges are column ends: 720 + 288 = 1008, then steps of 288 up to 2160, which is also the
    // table's right end at 240 + 1920.
    for (const auto& [text, edge] : right) {
        const auto call = canvas.FindText(text);
        QVERIFY2(call, text.c_str());
        // The canvas reports only the left corner, so the right edge is that plus the text's
        // characters at kCharWidth each.
        QCOMPARE(call->x + static_cast<int>(text.size()) * kCharWidth, edge);
    }
    QCOMPARE(canvas.FindText("288")->y, kTop + 6 * L);
    // The file that is gone counts as all zeros.
    int zerosOnGoneLine = 0;
    // Each comparison adds 1 when it holds and 0 when not.
    for (const CCanvasCall& call : canvas.TextsOnPage(0))
        zerosOnGoneLine += call.y == kTop + 7 * L && call.text == "0";
    // One zero for each nutrient column: from 720 to 2160 there is room for five of 288.
    QCOMPARE(zerosOnGoneLine, 5);

    std::vector<CCanvasCall> shapes;
    for (const CCanvasCall& call : canvas.Calls())
        if (call.kind == CCanvasCall::Bar || call.kind == CCanvasCall::Rule)
            shapes.push_back(call);
    // QCOMPARE leaves the function on failure, so the indexing below cannot run past a shorter
    // list.
    QCOMPARE(shapes.size(), std::size_t{3});
    // The bar spans the whole table one line below the title and is a quarter line high: with L =
    // 60, from 240 down to 255.
    QCOMPARE(QList<int>({shapes[0].x, shapes[0].y, shapes[0].x2, shapes[0].y2}),
             QList<int>({kX0, kTop + L, 2160, kTop + L + L / 4}));
    // The rules enclose the file lines, which stand at 6 and 7.
    QCOMPARE(QList<int>({shapes[1].kind, shapes[1].y, shapes[2].y}),
             QList<int>({CCanvasCall::Rule, kTop + 4 * L, kTop + 9 * L}));
}

void WeightPlanPrintoutTest::kilogramsPrintAsKilograms()
{
    CRecordingCanvas canvas = PageCanvas(2850, 0);
    CWeightPlanPrintout plan = SamplePlan({"mon.fg3"});
    plan.units = BodyUnits::metric;
    plan.weight = 82;
    // The expected texts round these to one decimal: 0.496 to 0.5, 2.126 to 2.1 and 6.379 to 6.4.
    // Over 60 days 0.496 a week makes about 4.3 kg, hence the target of 78.
    plan.perWeek = 0.496;
    plan.perMonth = 2.126;
    plan.perQuarter = 6.379;
    plan.target = 78;
    DrawWeightPlan(canvas, plan, CPrintFontState());
    for (const char* text : {"82 kg", "0.5 kg per week.", "2.1 kg per month.", "6.4 kg per quarter.",
                             "In other words, you should weigh 78 kg in 60 days."})
        QVERIFY2(canvas.FindText(text), text);
    // A pound unit left anywhere on the page fails, even in a text the list above does not name.
    for (const CCanvasCall& call : canvas.TextsOnPage(0))
        QVERIFY2(call.text.find("lbs.") == std::string::npos, call.text.c_str());
}

void WeightPlanPrintoutTest::takesTheFontTheAnalysisLeft()
{
    CPrintFontState font;
    CPrintFontDesc chosen;
    chosen.height = -20;  // 60 dots on the printer
    chosen.faceName = "DejaVu Sans";
    // With 300 and 100 as the two resolutions, the height becomes 20 * 300 / 100 = 60, the line
    // height checked at the end.
    font.Choose(chosen, 300, 100);
    CKesDoc day;
    CRecordingCanvas analysis = PageCanvas(2850);
    // This has to run before the plan is drawn, because font carries over what the analysis left
    // selected.
    PrintAnalysis(day, analysis, font);

    // A fresh canvas makes front() the plan's own first call, not one of the analysis.
    CRecordingCanvas canvas = PageCanvas(2850);
    DrawWeightPlan(canvas, SamplePlan({"mon.fg3"}), font);
    const CCanvasCall& first = canvas.Calls().front();
    QCOMPARE(first.kind, CCanvasCall::Font);
    QCOMPARE(first.font, font.Font());
    QCOMPARE(first.font->weight, 600);  // the analysis ended on its notice
    // Lines follow the selected font's height.
    QCOMPARE(canvas.FindText("File name")->y, kTop + 2 * 60);
}

void WeightPlanPrintoutTest::alwaysOnePage()
{
    std::vector<std::string> entries(80, "mon.fg3");
    CRecordingCanvas canvas = PageCanvas(2850);
    DrawWeightPlan(canvas, SamplePlan(entries), CPrintFontState{});
    // PageCount is one more than the number of NewPage calls, so 1 means that none was made.
    QCOMPARE(canvas.PageCount(), 1);
    // The summary lies below the page; the printer cuts it off there.
    QVERIFY(canvas.FindText("Your current weight: ")->y > canvas.DeviceMetrics().vertRes);
}

void WeightPlanPrintoutTest::withoutDefaultPrinterTheUserIsAsked_data()
{
    QTest::addColumn<bool>("wantsDialog");
    QTest::newRow("no: nothing more") << false;
    QTest::newRow("yes: the print dialog") << true;
}

void WeightPlanPrintoutTest::withoutDefaultPrinterTheUserIsAsked()
{
    QFETCH(bool, wantsDialog);
    // The question comes only when there is no default printer, so elsewhere the case is skipped
    // and not failed.
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("this machine has a default printer");
    QString asked;
    // Both answerers must exist before PrintWeightPlan is called: the windows hold up that call,
    // and only the answerers' timers, running in the nested event loop, can close them. The text
    // is copied out for checking after the box has closed.
    ModalAnswerer<QMessageBox> answer([&](QMessageBox& box, int) {
        asked = box.text();
        box.button(wantsDialog ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    // Rejecting the dialog ends the case without printing.
    ModalAnswerer<QPrintDialog> printDialog([](QPrintDialog& dialog, int) { dialog.reject(); });
    PrintWeightPlan(SamplePlan({"mon.fg3"}), nullptr);
    QCOMPARE(answer.Answered(), 1);
    QVERIFY2(asked.startsWith("There is no default printer."), qPrintable(asked));
    // After No the print dialog must not appear at all.
    QCOMPARE(printDialog.Answered(), wantsDialog ? 1 : 0);
}

// Supplies main with an application object, which the message box and the dialog need. The include
// after it brings in the meta-object code for the Q_OBJECT class declared in this source file.
QTEST_MAIN(WeightPlanPrintoutTest)
#include "weight_plan_printout_test.moc"
