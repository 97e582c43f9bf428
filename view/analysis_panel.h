// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis panel at the bottom of a day view: the selected food, the
// current meal and the day against the reference intake.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QString>

#include <array>
#include <cstdint>

#include "data/nutrients.h"
#include "data/rda_bands.h"
#include "view/view_layout.h"

struct CPanelState {
    bool hasSelection = false;  // a meal food is selected: the Food Item column shows
    QString servingsText;       // the Food Item cell of row 0
    CNutrients item;            // the selected food, or the one added last
    CNutrients meal;            // the current meal
    CNutrients day;
    CNutrients reference;       // the reference daily intake
    std::array<std::int32_t, kNutrientCount> lower{};  // preferred intake, indexes 1 to 4
    std::array<std::int32_t, kNutrientCount> upper{};
    bool highResolution = false;  // which of the two label sets to use
};

// The panel's text as drawn, by PanelColumn (view/view_layout.h): the
// nutrient's label, the food, meal and day values, the percent of the
// reference, the unit. Empty where nothing is drawn.
QString PanelColumnHead(int column);
QString PanelCellText(const CPanelState& state, int row, int column);

// Paints the whole panel: background, column heads, values, labels, units, bars.
void PaintAnalysisPanel(QPainter& painter, const CViewLayout& layout, const CPanelState& state);

// The font, no larger than the given one, in which the text fits the width.
QFont FontToFit(const QFont& font, const QString& text, int width);

// The colour the panel is painted on.
QColor PanelFaceColour();

// The % RDA bars: coloured by the day's band, long by its percent.
QColor RdaBarColour(IntakeBand band);
int RdaBarRight(int left, int right, std::int32_t percent);
