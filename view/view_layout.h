// Where everything of a day view goes, computed from the frame's client
// rectangle and the screen font, once per run.
#pragma once

#include <QRect>

#include <array>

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
    // Spacing and sizes.
    int M = 0, BH = 0, BW = 0, W = 0, H = 0, LH = 0;
    int X1 = 0, X2 = 0, X3 = 0, X4 = 0, X5 = 0, X6 = 0, Y1 = 0, Y2 = 0, P = 0;

    // Child controls; for the combo boxes the bottom is that of the dropped list.
    CEdges mealCombo, groupCombo, searchText, mealList, foodList, deleteButton, amount, amountOk, iEat;
    // Top-left corners of the picture buttons, which take their picture's size.
    QPoint fatWarning, foodGraph, normalOrder, reverseOrder, globalSearch, localSearch, sortAscending,
        sortDescending;

    // The analysis panel.
    CEdges panelBackground;
    std::array<CEdges, 6> columns;      // Information, Food Item, Meal Total, Day Total, % RDA, Unit
    std::array<CEdges, 6> columnBodies;
    std::array<int, 5> rowTops{};       // per nutrient index; each row is LH high

    CEdges LabelCell(int row) const;
    CEdges ValueCell(int column, int row) const;  // columns 1 to 3
    CEdges BarCell(int row) const;
    CEdges UnitCell(int row) const;

    static CViewLayout Compute(const CViewLayoutInput& input);
};
