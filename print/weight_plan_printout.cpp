// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/weight_plan_printout.h"

#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "controls/shown_language.h"
#include "controls/ui_text.h"
#include "data/day_file.h"
#include "data/food_table.h"
#include "data/format.h"
#include "data/settings.h"
#include "print/canvas_text.h"
#include "print/painter_canvas.h"
#include "print/print_font.h"
#include "print/print_helpers.h"
#include "res/strings/string_ids.h"
#include "res/strings/translatable.h"

namespace {

// Printer device units; divisions truncate.
struct PlanGeometry {
    int x0;     // left margin, 0.8 inch
    int width;  // of the table
    int L;      // line step of the selected font
    int c0;     // left edge of the first nutrient column
    int cw;     // width of each nutrient column
    int VX;     // left edge of the summary's values

    // Column 0 ends one column width right of c0; headings and figures both align to this edge, so
    // they stay in line.
    int ColumnRight(int nutrient) const { return c0 + (nutrient + 1) * cw; }
};

// Measures the page and the font selected at the moment of the call, so the print font must be
// selected first.
PlanGeometry Geometry(const CPrintCanvas& canvas)
{
    const CDeviceMetrics device = canvas.DeviceMetrics();
    const CTextMetrics metrics = canvas.TextMetrics();
    PlanGeometry g{};
    // Multiplying before dividing keeps the precision: 600 dpi gives 2400 / 5 = 480 units.
    g.x0 = device.logPixelsX * 4 / 5;
    g.width = device.horzRes - 2 * g.x0;
    g.L = metrics.height + metrics.externalLeading;
    // The first quarter of the table holds the file names and the rest is shared by the nutrients.
    // A width of 3840 with x0 at 480 puts c0 at 1440 and leaves 2880 units for the columns.
    g.c0 = g.x0 + g.width / 4;
    // Truncation can only make the columns narrower, so the last one does not pass the table's
    // right edge.
    g.cw = ((3 * g.width) / 4) / kNutrientCount;
    g.VX = g.c0 + 2 * g.cw;
    return g;
}

void DrawSummaryLine(CPrintCanvas& canvas, const PlanGeometry& g, int y, const std::string& label,
                     const std::string& value)
{
    canvas.TextOut(g.x0, y, label);
    canvas.TextOut(g.VX, y, value);
}

// The lines that name the weight's unit.
struct WeightWords {
    const char* weight;
    const char* perWeek;
    const char* perMonth;
    const char* perQuarter;
    const char* target;
};

// The entries are matched to the members of WeightWords by position alone; swapping two would
// still compile but print the wrong sentence.
constexpr WeightWords kPoundWords = {
    FIGUREL_TEXT("printouts", "%1 lbs."),
    FIGUREL_TEXT("printouts", "%1 lbs. per week."),
    FIGUREL_TEXT("printouts", "%1 lbs. per month."),
    FIGUREL_TEXT("printouts", "%1 lbs. per quarter."),
    FIGUREL_TEXT("printouts", "In other words, you should weigh %1 lbs. in %2 days."),
};

// Must keep the same order and the same placeholders as the pound table, since DrawWeightPlan
// fills either one with the same arguments.
constexpr WeightWords kKilogramWords = {
    FIGUREL_TEXT("printouts", "%1 kg"),
    FIGUREL_TEXT("printouts", "%1 kg per week."),
    FIGUREL_TEXT("printouts", "%1 kg per month."),
    FIGUREL_TEXT("printouts", "%1 kg per quarter."),
    FIGUREL_TEXT("printouts", "In other words, you should weigh %1 kg in %2 days."),
};

}  // namespace

void DrawWeightPlan(CPrintCanvas& canvas, const CWeightPlanPrintout& plan, const CPrintFontState& font)
{
    // Only the wording depends on the units; the weights are printed as the plan holds them,
    // without conversion.
    const WeightWords& words = plan.units == BodyUnits::metric ? kKilogramWords : kPoundWords;
    // Comes before Geometry, which takes the line step from the selected font. If no print font
    // has been made, nothing is selected and the canvas keeps its own.
    font.SelectCurrent(canvas);
    const PlanGeometry g = Geometry(canvas);
    const int L = g.L;
    int y = canvas.DeviceMetrics().logPixelsY * 3 / 5;

    canvas.TextOut(g.x0, y, PrintedWords(FIGUREL_TEXT("printouts", "Calvane - Weight Control Plan")));
    y += L;
    canvas.FillBlack(g.x0, y, g.x0 + g.width, y + L / 4);
    y += L;
    canvas.TextOut(g.x0, y, PrintedWords(FIGUREL_TEXT("printouts", "File name")));
    // The long and the short name are both offered with the column width, as the room depends on
    // font and paper.
    for (int i = 0; i < kNutrientCount; ++i)
        TextOutRight(canvas, g.ColumnRight(i), y, FittingText(canvas, UiWords(NutrientName(i)).toStdString(), UiWords(NutrientShortName(i)).toStdString(), g.cw));
    y += L;
    for (int i = 0; i < kNutrientCount; ++i)
        TextOutRight(canvas, g.ColumnRight(i), y,
                     FittingText(canvas, InParentheses(UiWords(NutrientUnit(i)).toStdString()), InParentheses(UiWords(NutrientShortUnit(i)).toStdString()), g.cw));
    y += L;
    canvas.Line(g.x0, y, g.x0 + g.width, y);
    y += L;

    // The step comes before the text, so the first entry stands two line steps below the rule and
    // y is left on the last entry. An empty plan simply goes on to the summary.
    for (const std::string& entry : plan.entries) {
        y += L;
        // The entry serves both as the printed name and as the key for loading the day's totals.
        canvas.TextOut(g.x0, y, entry);
        // A day file that cannot be read any more counts as an empty day.
        const CNutrients totals = LoadDayTotals(entry).value_or(CNutrients{});
        for (int i = 0; i < kNutrientCount; ++i)
            TextOutRight(canvas, g.ColumnRight(i), y, LongText(totals[i]));
    }

    y += 2 * L;
    canvas.Line(g.x0, y, g.x0 + g.width, y);
    y += 2 * L;
    DrawSummaryLine(canvas, g, y, PrintedWords(FIGUREL_TEXT("printouts", "Your current weight: ")),
                    PrintedWords(words.weight, {LongText(plan.weight)}));
    y += L;
    // The bounds in the label come from the setting itself, so the text follows if that range
    // changes.
    const SettingBounds activities = SettingRange(Setting::PlanActivityLevel);
    DrawSummaryLine(canvas, g, y,
                    PrintedWords(FIGUREL_TEXT("printouts", "Your activity level [ %1 to %2 ]: "),
                                 {LongText(activities.low), LongText(activities.high)}),
                    LongText(plan.activity));
    y += 2 * L;
    DrawSummaryLine(canvas, g, y, PrintedWords(FIGUREL_TEXT("printouts", "Calories needed to maintain weight: ")),
                    PrintedWords(FIGUREL_TEXT("printouts", "%1 calories a day."), {LongText(plan.maintenance)}));
    y += L;
    DrawSummaryLine(canvas, g, y, PrintedWords(FIGUREL_TEXT("printouts", "Average caloric intake from plan: ")),
                    PrintedWords(FIGUREL_TEXT("printouts", "%1 calories a day."), {LongText(plan.averageEnergy)}));
    y += L;
    DrawSummaryLine(canvas, g, y, PrintedWords(FIGUREL_TEXT("printouts", "Average fat content of plan: ")),
                    PrintedWords(FIGUREL_TEXT("printouts", "%1%."), {LongText(plan.fatPercent)}));
    y += 2 * L;
    canvas.TextOut(g.x0, y, PrintedWords(FIGUREL_TEXT("printouts", "With this plan, on average, you will")));
    // One and a half line steps, multiplied first: a step of 25 gives 37, where 25 / 2 * 3 would
    // give 36.
    y += 3 * L / 2;
    canvas.TextOut(g.c0, y, PrintedWords(words.perWeek, {ShownNumber(OneDecimalText(plan.perWeek))}));
    y += L;
    // The direction word stands in the left margin beside the middle of the three rates, so it
    // reads as belonging to all of them.
    canvas.TextOut(g.x0, y, plan.gain ? PrintedWords(FIGUREL_TEXT("printouts", "GAIN")) : PrintedWords(FIGUREL_TEXT("printouts", "LOSE")));
    canvas.TextOut(g.c0, y, PrintedWords(words.perMonth, {ShownNumber(OneDecimalText(plan.perMonth))}));
    y += L;
    canvas.TextOut(g.c0, y, PrintedWords(words.perQuarter, {ShownNumber(OneDecimalText(plan.perQuarter))}));
    y += 3 * L / 2;
    canvas.TextOut(g.x0, y,
                   PrintedWords(words.target,
                                {ShownNumber(OneDecimalText(plan.target)), LongText(plan.days)}));
}

bool PrintWeightPlanOn(QPrinter& printer, const CWeightPlanPrintout& plan)
{
    // Covers the whole job and is undone on every return, including the early one.
    CWaitCursor wait;
    // Set before the canvas is created on the printer, because the job's name has to be known when
    // printing starts.
    printer.setDocName("WCP");
    CPainterCanvas canvas(printer);
    if (!canvas.IsActive())
        return false;
    DrawWeightPlan(canvas, plan, PrintFont());
    // The result of ending the job is passed on, so a failure there is reported like a failure to
    // start.
    return canvas.End();
}

void PrintWeightPlan(const CWeightPlanPrintout& plan, QWidget* parent)
{
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    if (!defaultPrinter.isNull()) {
        // The printer's own settings: what the print dialog set up for the
        // analysis is not used here.
        QPrinter printer(defaultPrinter, QPrinter::HighResolution);
        // The wait cursor is already gone here, since it lived inside PrintWeightPlanOn; the
        // message appears under the normal cursor.
        if (!PrintWeightPlanOn(printer, plan))
            ShowPrintMessage(parent, figurel::strings::kNoPrinterContext);
        return;
    }
    // Many systems have no default printer; printing nothing without a word
    // would look like success.
    const QString question = UiText(figurel::strings::kNoDefaultPrinterQuestion);
    // Any answer but Yes, closing the box included, leaves without printing.
    if (QMessageBox::question(parent, AppTitle(), question) != QMessageBox::Yes)
        return;
    QPrinter printer(QPrinter::HighResolution);
    // The dialog writes the user's choice into this same printer object, which must therefore
    // outlive it and be the one printed on.
    QPrintDialog dialog(&printer, parent);
    // The plan is a single page, so a page range would have no meaning.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    // The short circuit matters: a cancelled dialog neither prints nor shows the failure message.
    if (dialog.exec() == QDialog::Accepted && !PrintWeightPlanOn(printer, plan))
        ShowPrintMessage(parent, figurel::strings::kNoPrinterContext);
}
