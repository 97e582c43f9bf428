// SPDX-License-Identifier: GPL-3.0-or-later
// One nutrient of the day, meal by meal: the amount in each of the six meals
// of a day view, the nutrient chosen in a drop-down list.
#pragma once

#include <array>
#include <cstdint>

#include "controls/graph_dialog.h"
#include "data/day.h"
#include "data/nutrients.h"

// The totals of the six meals, breakfast first.
using MealTotals = std::array<CNutrients, kMealCount>;

class CNutrientGraphDlg : public CGraphDialog {
    Q_OBJECT
public:
    // The day view that opens the dialog hands in its meal totals: prefs/
    // cannot reach the view, and the view cannot change while the modal
    // dialog runs, so a copy taken at opening is what the view holds.
    explicit CNutrientGraphDlg(const MealTotals& mealTotals, QWidget* parent = nullptr);

protected:
    bool OnInitDialog() override;
    // Stores the nutrient shown; Esc keeps the stored one.
    void OnOK() override;

private:
    void OnNutrientChosen(int row);
    void OnPrint();
    void ShowTitle();
    void ShowValues();

    MealTotals m_mealTotals;
    std::uint16_t m_nutrient = kEnergy;
};
