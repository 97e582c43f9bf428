// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs a day view asks for, opened by the shell: the tools of the
// tool table, the first-run questions, the food item's caloric analysis,
// the name of a meal kept as a food, printing and the screen colour.
#pragma once

#include "view/day_view_shell.h"

class CDayViewDialogs : public CDayViewShell {
public:
    CNutrients AskFirstRunQuestions(QWidget& window) override;
    bool IsDayTool(int command) const override;
    bool RunTool(int command, const CToolDay& day, QWidget& window) override;
    void ShowFoodItemAnalysis(const CNutrients& values, QWidget& window) override;
    void SaveMealAsFood(const CNutrients& totals, int meal, QWidget& window) override;
    void PrintDay(const CKesDoc& document, QWidget& window) override;
    void ChoosePrinterFont(QWidget& window) override;
    bool ChooseScreenColour(QWidget& window) override;
};
