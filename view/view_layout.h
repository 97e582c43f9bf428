// SPDX-License-Identifier: GPL-3.0-or-later
// Where everything of a day view goes, computed from the frame's client
// rectangle and the screen font, once per run.
#pragma once

#include <QRect>

#include <array>

#include "data/nutrients.h"

// The analysis panel's columns, left to right.
enum PanelColumn : int {
    kInformationColumn,
    kItemColumn,
    kMealColumn,
    kDayColumn,
    kBarColumn,  // % RDA
    kUnitColumn,
    kPanelColumnCount
};
// The panel's lines: the column heads, a row per nutrient, a line of margin.
inline constexpr int kPanelLines = kNutrientCount + 2;

// A rectangle by its edges, right and bottom exclusive.
struct CEdges {
    int left = 0, top = 0, right = 0, bottom = 0;
    QRect ToRect() const { return QRect(left, top, right - left, bottom - top); }
    bool operator==(const CEdges&) const = default;
};

struct CViewLayoutInput {
    CEdges client;          // R: the maximised child frame's client rectangle
    int charWidth = 0;      // CW: average character width of the screen font
    int lineHeight = 0;     // LH: character height plus external leading
    int iconWidth = 32;     // CXICON
    int iconHeight = 32;    // CYICON
    bool lowResolution = false;  // screen under 480 pixels high
};

struct CViewLayout {
    // Spacing and sizes, in pixels.
    int M = 0;   // margin: half a line
    int BH = 0;  // height of a push button and the search text: a line and a half
    int BW = 0;  // width of a push button
    int W = 0;   // width of a panel column
    int H = 0;   // half the client width, where the right (food) half starts
    int LH = 0;  // height of a line of the screen font
    // Edges of the two halves: the meal half left, the food half right.
    int X1 = 0;  // left edge of the meal combo and list, and of the panel's first column
    int X2 = 0;  // right edge of the meal combo and list
    int X3 = 0;  // left edge of the group combo, search text and food list
    int X4 = 0;  // right edge of the group combo, search text and food list
    int X5 = 0;  // left edge of the buttons beside the meal list
    int X6 = 0;  // left edge of the buttons beside the food list
    int Y1 = 0;  // top of both lists
    int Y2 = 0;  // bottom of both lists
    int P = 0;   // top of the panel's columns

    // Child controls; for the combo boxes the bottom is that of the dropped list.
    CEdges mealCombo, groupCombo, searchText, mealList, foodList, deleteButton, amount, amountOk, iEat;
    // Top-left corners of the picture buttons, which take their picture's size.
    QPoint fatWarning, foodGraph, normalOrder, reverseOrder, globalSearch, localSearch, sortAscending,
        sortDescending;

    // The analysis panel.
    CEdges panelBackground;
    std::array<CEdges, kPanelColumnCount> columns;
    std::array<CEdges, kPanelColumnCount> columnBodies;
    std::array<int, kNutrientCount> rowTops{};  // per nutrient index; each row is LH high

    CEdges LabelCell(int row) const;
    CEdges ValueCell(int column, int row) const;  // kItemColumn to kDayColumn
    CEdges BarCell(int row) const;
    CEdges UnitCell(int row) const;
    // The cell of any PanelColumn.
    CEdges PanelCell(int row, int column) const;

    static CViewLayout Compute(const CViewLayoutInput& input);
};
