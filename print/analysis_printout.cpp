// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/analysis_printout.h"

#include <vector>

#include "controls/shown_language.h"
#include "controls/ui_text.h"
#include "data/day.h"
#include "data/document.h"
#include "data/fat_warning.h"
#include "data/food.h"
#include "data/food_table.h"
#include "data/format.h"
#include "print/canvas_text.h"
#include "print/print_canvas.h"
#include "res/strings/translatable.h"

// All of it in the printer's device units; divisions truncate.
struct CAnalysisPrintout::Page {
    int mx;      // half an inch across: the left margin
    int top;     // of the header
    int right;   // of the print area
    int bottom;  // of the print area, half an inch up from the page's
    int mid;     // where the food names end and the nutrient columns begin
    int cw;      // width of each nutrient column
    int nameLeft;
    int y = 0;   // top of the next line

    // Nutrients count from 0, so the first column ends at mid + cw. Numbers and column heads are
    // both set flush right to this edge.
    int ColumnRight(int nutrient) const { return mid + (nutrient + 1) * cw; }
};

// With servings shown as 1.5, a built-in "Bread [slice" becomes "Bread [slice x 1.5]" and a
// personal "Stew" becomes "Stew [ x 1.5]".
std::string AnalysisEntryText(const CFood& food)
{
    const std::uint16_t number = food.GetNumber();
    // The servings of the weight the values are for, so an amount of 0
    // counts as the one serving it stands for.
    const std::int32_t grams = CFood::GetValues(number, food.GetAmount())[kWeight];
    const std::string servings = ShownNumber(OneDecimalText(CFood::GetServings(number, static_cast<std::uint16_t>(grams))));
    std::string text = CFood::GetName(number);
    // A built-in food's name ends in "[serving"; personal foods have none.
    text += (IsBuiltInFood(number) ? " x " : " [ x ") + servings + "]";
    // Drops everything up to the first semicolon. Without one, find returns npos, and npos + 1
    // wraps round to 0, so the whole text is kept.
    return text.substr(text.find(';') + 1);
}

CAnalysisPrintout::CAnalysisPrintout(const CKesDoc& document, CPrintFontState& font)
    : m_document(document), m_font(font)
{
}

void CAnalysisPrintout::BeginPrinting(CPrintCanvas& canvas)
{
    // Measured before any print font is selected, and kept for the whole job: by the second page
    // the canvas no longer has its own font selected.
    const CTextMetrics metrics = canvas.TextMetrics();
    m_lineHeight = static_cast<std::int16_t>(metrics.height);
    m_charWidth = metrics.aveCharWidth;
    m_gap = m_lineHeight / 6;
    m_font.MakeDefaultFont(m_lineHeight);
}

CAnalysisPrintout::Page CAnalysisPrintout::Geometry(const CPrintCanvas& canvas) const
{
    // For example, 600 dots per inch both ways on an area of 4800 by 6400 gives mx 300, right
    // 4500, bottom 6100 and mid 2250.
    const CDeviceMetrics device = canvas.DeviceMetrics();
    Page page{};
    page.mx = device.logPixelsX / 2;
    page.top = 2 * m_lineHeight;
    page.right = device.horzRes - page.mx;
    page.bottom = device.vertRes - device.logPixelsY / 2;
    page.mid = page.right / 2;
    page.cw = (page.right - page.mid) / kNutrientCount;
    page.nameLeft = page.mx + 3 * m_charWidth;
    return page;
}

void CAnalysisPrintout::PrintPage(CPrintCanvas& canvas)
{
    m_replacedFont = m_font.SelectVariant(canvas, PrintFontVariant::Base);
    m_bodyOnPage = false;
    // One Page is passed by reference through header and body: DrawHeader leaves y where the first
    // block goes, so it must run first.
    Page page = Geometry(canvas);
    DrawHeader(canvas, page);
    DrawBody(canvas, page);
}

void CAnalysisPrintout::EndPrinting(CPrintCanvas& canvas)
{
    canvas.SelectFont(m_replacedFont);
}

void CAnalysisPrintout::DrawValues(CPrintCanvas& canvas, const Page& page, const CNutrients& values)
{
    for (int i = 0; i < kNutrientCount; ++i)
        TextOutRight(canvas, page.ColumnRight(i), page.y, LongText(values[i]));
}

void CAnalysisPrintout::DrawHeader(CPrintCanvas& canvas, Page& page)
{
    // With H = 60, top is 120, the bar fills 210 to 225, the nutrient names stand at 230, the
    // units at 290, the rule at 370, and the body starts at 430.
    const int H = m_lineHeight;
    const int W = m_charWidth;
    Select(canvas, PrintFontVariant::Heading);
    canvas.TextOut(page.mx, page.top, PrintedWords(FIGUREL_TEXT("printouts", "NUTRITIONAL  ANALYSIS")));
    Select(canvas, PrintFontVariant::Base);
    TextOutRight(canvas, page.right, page.top, PrintedWords(FIGUREL_TEXT("printouts", "File name: %1"), {m_document.GetTitle()}));

    page.y = page.top + 3 * H / 2;
    canvas.FillBlack(page.mx - W, page.y, page.right + W, page.y + H / 4);

    page.y += H / 3;
    // Selected before the names are measured, since FittingText decides between long and short
    // name by their width in the current font.
    Select(canvas, PrintFontVariant::Weight700);
    for (int i = 0; i < kNutrientCount; ++i)
        TextOutRight(canvas, page.ColumnRight(i), page.y,
                     FittingText(canvas, UiWords(NutrientName(i)).toStdString(), UiWords(NutrientShortName(i)).toStdString(), page.cw));

    page.y += H;
    Select(canvas, PrintFontVariant::Base);
    canvas.TextOut(page.nameLeft, page.y, PrintedWords(FIGUREL_TEXT("printouts", "Food Name")));
    for (int i = 0; i < kNutrientCount; ++i)
        TextOutRight(canvas, page.ColumnRight(i), page.y,
                     FittingText(canvas, InParentheses(UiWords(NutrientUnit(i)).toStdString()), InParentheses(UiWords(NutrientShortUnit(i)).toStdString()), page.cw));

    page.y += 4 * H / 3;
    canvas.Line(page.mx - W, page.y, page.right + W, page.y);
    page.y += H;
}

void CAnalysisPrintout::NextMeal()
{
    // The per-meal progress is reset together with the index. m_fatMarkUsed is left alone, because
    // the footnote it calls for covers the whole day.
    ++m_meal;
    m_food = 0;
    m_headingPrinted = false;
    m_totalPrinted = false;
}

void CAnalysisPrintout::DrawBody(CPrintCanvas& canvas, Page& page)
{
    // The loop has no start value: it goes on from the members. A return skips NextMeal, so the
    // block that did not fit is the first one tried on the next page.
    for (; m_meal < kMealCount; NextMeal()) {
        const CMeal& meal = m_document.Meal(m_meal);
        if (meal.IsEmpty())
            continue;
        if (!m_headingPrinted && !DrawMealHeading(canvas, page))
            return;
        // m_food moves on only after a food is drawn, so a food refused here is neither lost nor
        // printed twice.
        for (; m_food < meal.GetSize(); ++m_food)
            if (!DrawFood(canvas, page, meal[m_food]))
                return;
        if (!m_totalPrinted && !DrawMealTotal(canvas, page))
            return;
        // A meal that ends at the very bottom stays current, so the next
        // page takes this half line again before it goes on.
        page.y += m_lineHeight / 2;
        if (!Fits(page.y < page.bottom))
            return;
    }
    // Reached when no meal is left, also on a further page that holds just this block, where the
    // loop does not run at all.
    DrawDayTotal(canvas, page);
}

bool CAnalysisPrintout::DrawMealHeading(CPrintCanvas& canvas, Page& page)
{
    const int H = m_lineHeight;
    // The steps below add up to these two lines: 40, 20 and 60 for H = 60. Truncation can make
    // them one dot shorter, never longer.
    if (!Fits(page.y + 2 * H <= page.bottom))
        return false;
    page.y += 2 * H / 3;
    // The foods that follow keep this weight, as they always have.
    Select(canvas, PrintFontVariant::Weight600);
    canvas.TextOut(page.mx, page.y, UiWords(MealName(m_meal)).toStdString());
    page.y += H / 3;
    page.y += H;
    m_headingPrinted = true;
    m_bodyOnPage = true;
    return true;
}

bool CAnalysisPrintout::DrawFood(CPrintCanvas& canvas, Page& page, const CFood& food)
{
    // Wrapped and measured in the font selected at this moment, so the line height is asked for
    // again instead of using m_lineHeight, which belongs to the canvas's own font.
    const std::vector<std::string> lines = WrapWords(canvas, AnalysisEntryText(food), page.mid - page.nameLeft);
    const int lineHeight = canvas.TextMetrics().height;
    const int h = static_cast<int>(lines.size()) * lineHeight;
    if (!Fits(page.y + h < page.bottom))
        return false;
    for (std::size_t i = 0; i < lines.size(); ++i)
        canvas.TextOut(page.nameLeft, page.y + static_cast<int>(i) * lineHeight, lines[i]);
    const CNutrients values = CFood::GetValues(food.GetNumber(), food.GetAmount());
    // y has not moved yet, so the values and the mark stand beside the first line of a wrapped
    // name.
    DrawValues(canvas, page, values);
    const bool marked = PrintsFatMark(values, GetFatWarningLevel());
    canvas.TextOut(page.mx + 2 * m_charWidth, page.y, marked ? "*" : "-");
    // Once set it stays set for the rest of the job, so a mark on an early page still brings the
    // footnote on the last one.
    m_fatMarkUsed = m_fatMarkUsed || marked;
    page.y += h + m_gap;
    m_bodyOnPage = true;
    return true;
}

bool CAnalysisPrintout::DrawMealTotal(CPrintCanvas& canvas, Page& page)
{
    const int H = m_lineHeight;
    // The steps below take 2 3/4 lines, within the three asked for: 30, 60 and 75 make 165 of 180
    // for H = 60.
    if (!Fits(page.y + 3 * H <= page.bottom))
        return false;
    const CNutrients& totals = m_document.Day().Totals().Meal(m_meal);
    Select(canvas, PrintFontVariant::Weight700);
    page.y += H / 2;
    canvas.TextOut(page.mx, page.y, PrintedWords(FIGUREL_TEXT("printouts", "Total")));
    DrawValues(canvas, page, totals);
    page.y += H;
    Select(canvas, PrintFontVariant::Italic);
    TextOutCentred(canvas, page.nameLeft, page.mid, page.y,
                   PrintedWords(FIGUREL_TEXT("printouts", "Calories from fat:   %1%"), {LongText(totals.PercentFromFat())}));
    Select(canvas, PrintFontVariant::Base);
    page.y += 5 * H / 4;
    canvas.Line(page.mx - m_charWidth, page.y, page.right + m_charWidth, page.y);
    m_totalPrinted = true;
    m_bodyOnPage = true;
    return true;
}

void CAnalysisPrintout::DrawDayTotal(CPrintCanvas& canvas, Page& page)
{
    const int H = m_lineHeight;
    // With H = 60 the notice starts 300 below y, and a line of H ends at 360, which is 6 * H. The
    // footnote starts at 390, hence the larger reserve.
    const int need = m_fatMarkUsed ? 8 * H : 6 * H;
    // Leaving m_finished false makes PrintAnalysis open another page, where the block is accepted
    // whatever its height.
    if (!Fits(page.y + need <= page.bottom))
        return;
    m_finished = true;
    const CNutrients& totals = m_document.Day().Totals().Day();
    page.y += H;
    Select(canvas, PrintFontVariant::Weight900);
    canvas.TextOut(page.mx, page.y, PrintedWords(FIGUREL_TEXT("printouts", "TOTAL FOR DAY")));
    DrawValues(canvas, page, totals);
    page.y += H;
    canvas.TextOut(page.mx, page.y, PrintedWords(FIGUREL_TEXT("printouts", "Percentage of calories from fat:   %1%"), {LongText(totals.PercentFromFat())}));

    Select(canvas, PrintFontVariant::Base);
    page.y += 3 * H / 2;
    canvas.FillBlack(page.mx - m_charWidth, page.y, page.right + m_charWidth, page.y + H / 8);
    page.y += 3 * H / 2;
    Select(canvas, PrintFontVariant::Weight600);
    canvas.TextOut(page.mx, page.y, PrintedWords(FIGUREL_TEXT("printouts", "IMPORTANT:  Before adopting any diet, please obtain your doctor's approval.")));
    if (m_fatMarkUsed) {
        page.y += 3 * H / 2;
        Select(canvas, PrintFontVariant::SmallItalic);
        canvas.TextOut(page.mx, page.y,
                       PrintedWords(FIGUREL_TEXT("printouts", "* Food item has more than %1% of its calories from fat."), {LongText(GetFatWarningLevel())}));
        Select(canvas, PrintFontVariant::Base);
    }
}

void PrintAnalysis(const CKesDoc& document, CPrintCanvas& canvas, CPrintFontState& font)
{
    CAnalysisPrintout printout(document, font);
    printout.BeginPrinting(canvas);
    // The loop ends because each page draws at least one block: PrintPage clears m_bodyOnPage, and
    // Fits then accepts the first block.
    for (;;) {
        printout.PrintPage(canvas);
        if (printout.IsFinished())
            break;
        // Asked for only when more is to come, so no blank page follows the day's total.
        canvas.NewPage();
    }
    printout.EndPrinting(canvas);
}
