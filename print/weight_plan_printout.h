// SPDX-License-Identifier: GPL-3.0-or-later
// The weight control plan on one page: a title, one line per plan day with
// that day file's totals, and the projection as the plan dialog shows it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/body_units.h"

class CPrintCanvas;
class CPrintFontState;
class QPrinter;
class QWidget;

struct CWeightPlanPrintout {
    std::vector<std::string> entries;  // the plan's day files, in the order added
    BodyUnits units = BodyUnits::us;   // of the weights
    std::uint16_t weight = 0;          // current weight
    std::uint16_t activity = 0;        // 1 to 10
    std::int16_t maintenance = 0;      // calories a day that keep the weight
    std::int32_t averageEnergy = 0;    // of the plan's average day
    std::int16_t fatPercent = 0;       // of the plan's average day
    bool gain = false;                 // the plan eats more than maintenance
    double perWeek = 0;                // weight gained or lost
    double perMonth = 0;
    double perQuarter = 0;
    double target = 0;                 // weight after days
    std::uint16_t days = 0;
};

// Draws the plan on the page canvas is on, in the print font as it stands.
// Each day file's totals are read again now. Lines below the page are left
// to the device to cut: the plan is always one page.
void DrawWeightPlan(CPrintCanvas& canvas, const CWeightPlanPrintout& plan, const CPrintFontState& font);

// The plan as a job named "WCP" on printer; false when it could not be printed.
bool PrintWeightPlanOn(QPrinter& printer, const CWeightPlanPrintout& plan);

// "&Print Plan": straight to the default printer, no dialog. Without a
// default printer the user is told so and may pick one in the print dialog.
void PrintWeightPlan(const CWeightPlanPrintout& plan, QWidget* parent);
