// SPDX-License-Identifier: GPL-3.0-or-later
// The nutritional analysis of a day: a page header, each meal with its foods
// and total, then the day's total, over as many pages as it takes. Page
// breaks fall between blocks, never inside one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "print/print_font.h"

class CFood;
class CNutrients;
class CKesDoc;
class CPrintCanvas;

// The text of a food's entry: its name, serving and number of servings.
std::string AnalysisEntryText(const CFood& food);

// One print job. The page loop calls BeginPrinting, then PrintPage until
// IsFinished, then EndPrinting; a new job starts from the first meal.
class CAnalysisPrintout {
public:
    CAnalysisPrintout(const CKesDoc& document, CPrintFontState& font);

    // Measures the line height and character width of the canvas's own
    // font, which space everything whatever the print font, and makes the
    // default print font when it is due.
    void BeginPrinting(CPrintCanvas& canvas);
    // The header, then the body from where the last page stopped.
    void PrintPage(CPrintCanvas& canvas);
    // The day's total has been drawn: the page just printed was the last.
    bool IsFinished() const { return m_finished; }
    // Gives the canvas back the font the last page replaced.
    void EndPrinting(CPrintCanvas& canvas);

private:
    struct Page;

    Page Geometry(const CPrintCanvas& canvas) const;
    void DrawHeader(CPrintCanvas& canvas, Page& page);
    void DrawValues(CPrintCanvas& canvas, const Page& page, const CNutrients& values);
    void DrawBody(CPrintCanvas& canvas, Page& page);
    void NextMeal();
    // Each returns false when the block does not fit and the page ends.
    bool DrawMealHeading(CPrintCanvas& canvas, Page& page);
    bool DrawFood(CPrintCanvas& canvas, Page& page, const CFood& food);
    bool DrawMealTotal(CPrintCanvas& canvas, Page& page);
    void DrawDayTotal(CPrintCanvas& canvas, Page& page);
    // A block that does not fit still goes on a page that holds nothing of
    // the body yet, so that a block taller than the page cannot make the
    // job run on for ever.
    bool Fits(bool fits) const { return fits || !m_bodyOnPage; }
    void Select(CPrintCanvas& canvas, PrintFontVariant variant) { m_font.SelectVariant(canvas, variant); }

    const CKesDoc& m_document;
    CPrintFontState& m_font;
    std::int16_t m_lineHeight = 0;  // H
    int m_charWidth = 0;            // W
    int m_gap = 0;                  // below every food entry

    // Where the job stands, from page to page.
    int m_meal = 0;  // 6 when the day's total is next
    std::size_t m_food = 0;
    bool m_headingPrinted = false;
    bool m_totalPrinted = false;
    bool m_fatMarkUsed = false;
    bool m_finished = false;
    bool m_bodyOnPage = false;
    std::optional<CPrintFontDesc> m_replacedFont;
};

// Prints the whole analysis of document on canvas.
void PrintAnalysis(const CKesDoc& document, CPrintCanvas& canvas, CPrintFontState& font = PrintFont());
