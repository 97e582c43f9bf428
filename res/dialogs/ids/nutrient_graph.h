// SPDX-License-Identifier: GPL-3.0-or-later
// The nutrient graph: the dialog's number and its controls' numbers, shared by its
// template, its class and its tests.
#pragma once

namespace figurel::ids::nutrient_graph {

inline constexpr unsigned IDD = 118;

enum : int {
    IDC_GRAPH = 181,  // Graph
    IDC_NUTRIENTLIST = 182,  // DropDownList
    IDC_PRINT = 222,  // PushButton "Print"
};

}  // namespace figurel::ids::nutrient_graph
