// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/view_layout.h"

// Turns the client rectangle and the font's measures into pixel positions for the whole view.
// Compute derives the spacing first, then the guide edges, then the controls, pictures and panel
// columns, each step reading the ones before it. The cell methods only combine the stored columns,
// row tops and margins, so they need a layout that Compute returned.
CViewLayout CViewLayout::Compute(const CViewLayoutInput& in)
{
    CViewLayout l;
    const CEdges& R = in.client;
    const int LH = in.lineHeight;
    const int CW = in.charWidth;
    l.LH = LH;
    l.M = static_cast<int>(static_cast<unsigned>(LH) / 2);
    l.BH = (3 * LH) / 2;
    l.BW = 9 * CW;  // the length of "Amt. OK" and two characters more
    // Six columns and seven margins share the width: 640 pixels with M 8 give (640 - 56) / 6 = 97,
    // and the 2 left over stay at the right.
    l.W = (R.right - R.left - (kPanelColumnCount + 1) * l.M) / kPanelColumnCount;
    l.H = R.right / 2;
    const int M = l.M, BH = l.BH, BW = l.BW, H = l.H;

    l.X1 = R.left + M;
    l.X2 = R.left + H - 2 * M - BW;
    l.X3 = H + M;
    l.X4 = 2 * H - 2 * M - BW;
    l.X5 = l.X2 + M;
    l.X6 = l.X4 + M;
    l.Y1 = 2 * M + BH;
    // With the client's top at 0 this is M + M / 2 above P; the panel's background starts M / 2
    // above P, which leaves a gap of M.
    l.Y2 = R.bottom - R.top - 2 * M - M / 2 - kPanelLines * LH;
    l.P = R.bottom - kPanelLines * LH - M;
    const int X1 = l.X1, X2 = l.X2, X3 = l.X3, X4 = l.X4, X5 = l.X5, X6 = l.X6, Y1 = l.Y1, Y2 = l.Y2;

    l.mealCombo = {X1, M, X2, R.top + 9 * LH};
    l.groupCombo = {X3, M, X4, R.top + 53 * LH};
    l.searchText = {X3, M, X4, M + BH};
    l.mealList = {X1, Y1, X2, Y2};
    l.foodList = {X3, Y1, X4, Y2};
    l.deleteButton = {X5, Y1, X5 + BW, Y1 + 2 * LH};
    // Stacked upwards from the list's bottom: two lines of OK button, a margin, then this field,
    // BH high.
    l.amount = {X5, Y2 - 2 * LH - M - BH, X5 + BW, Y2 - 2 * LH - M};
    l.amountOk = {X5, Y2 - 2 * LH, X5 + BW, Y2};
    l.iEat = {X6, Y2 - 2 * LH - M - BH, X6 + BW, Y2 - M - BH};

    l.fatWarning = {X5, Y1 + 2 * LH + M};
    l.foodGraph = {X5 + in.iconWidth, Y1 + 2 * LH + M};
    l.normalOrder = l.globalSearch = {X6, M};
    l.reverseOrder = l.localSearch = {X6 + in.iconWidth, M};
    const int B = Y2 + (in.lowResolution ? M / 3 : 0);
    l.sortAscending = {X6, B - in.iconHeight};
    l.sortDescending = {X6 + in.iconWidth, B - in.iconHeight};

    l.panelBackground = {R.left, l.P - M / 2, R.right, R.bottom};
    for (int k = 0; k < kPanelColumnCount; ++k) {
        const int left = X1 + k * (l.W + M);
        l.columns[static_cast<std::size_t>(k)] = {left, l.P, left + l.W, R.bottom - M};
        l.columnBodies[static_cast<std::size_t>(k)] = {left, l.P + M / 2 + LH, left + l.W, R.bottom - M};
    }
    // The first row starts M / 2 below the top of the column bodies, and the last ends LH - M
    // above their bottom.
    for (int r = 0; r < kNutrientCount; ++r)
        l.rowTops[static_cast<std::size_t>(r)] = l.P + LH + M + r * LH;
    return l;
}

CEdges CViewLayout::LabelCell(int row) const
{
    const int top = rowTops[static_cast<std::size_t>(row)];
    return {X1 + M, top, X1 + W - M / 4, top + LH};
}

CEdges CViewLayout::ValueCell(int column, int row) const
{
    const CEdges& c = columns[static_cast<std::size_t>(column)];
    const int top = rowTops[static_cast<std::size_t>(row)];
    return {c.left + M, top, c.right - M, top + LH};
}

CEdges CViewLayout::BarCell(int row) const
{
    const CEdges& c = columns[kBarColumn];
    const int top = rowTops[static_cast<std::size_t>(row)];
    // Two pixels short of the row, so that bars in neighbouring rows don't touch.
    return {c.left + M, top, c.right - M, top + LH - 2};
}

CEdges CViewLayout::UnitCell(int row) const
{
    const CEdges& c = columns[kUnitColumn];
    const int top = rowTops[static_cast<std::size_t>(row)];
    return {c.left + M, top, c.right - M, top + LH};
}

CEdges CViewLayout::PanelCell(int row, int column) const
{
    // The default serves the item, meal and day columns and indexes columns, so column must be
    // below kPanelColumnCount.
    switch (column) {
    case kInformationColumn:
        return LabelCell(row);
    case kBarColumn:
        return BarCell(row);
    case kUnitColumn:
        return UnitCell(row);
    default:
        return ValueCell(column, row);
    }
}
