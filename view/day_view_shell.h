// SPDX-License-Identifier: GPL-3.0-or-later
// What a day view asks of the program around it. The dialogs, the first-run
// questions and printing live above the view, so it asks for them here and
// the shell that hosts it answers.
#pragma once

#include "data/day_totals.h"
#include "data/nutrients.h"

class CKesDoc;
class QWidget;

// What a day hands a tool: the meals the nutrient graph charts (those of the
// day that last had the focus) and the totals the caloric analysis charts.
struct CToolDay {
    CDayTotals::Meals meals{};
    CNutrients day;
};

class CDayViewShell {
public:
    virtual ~CDayViewShell() = default;

    // Asks what a day must know before it can be judged, until the settings
    // file holds it, and makes the stored intake preference the shared one;
    // the reference daily intake of the answers.
    virtual CNutrients AskFirstRunQuestions(QWidget& window) = 0;

    // True when command is a tool that a day view takes.
    virtual bool IsDayTool(int command) const = 0;
    // Runs that tool over day, modal over window; true when it was confirmed.
    virtual bool RunTool(int command, const CToolDay& day, QWidget& window) = 0;
    // The caloric analysis of the selected meal food's values.
    virtual void ShowFoodItemAnalysis(const CNutrients& values, QWidget& window) = 0;

    // Keeps a meal, by its totals, as a food of the personal food file,
    // asking its name over window.
    virtual void SaveMealAsFood(const CNutrients& totals, int meal, QWidget& window) = 0;

    virtual void PrintDay(const CKesDoc& document, QWidget& window) = 0;
    virtual void ChoosePrinterFont(QWidget& window) = 0;
    // True when a new colour for the day windows was chosen and stored.
    virtual bool ChooseScreenColour(QWidget& window) = 0;
};
