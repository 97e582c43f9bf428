// SPDX-License-Identifier: GPL-3.0-or-later
// The caloric analysis: the dialog's number and its controls' numbers, shared by its
// template, its class and its tests.
#pragma once

namespace figurel::ids::caloric_analysis {

inline constexpr unsigned IDD = 120;

enum : int {
    IDC_GRAPHDAYINFO = 183,  // Graph
    IDC_GRAPHFATPERCENT = 184,  // Graph
};

}  // namespace figurel::ids::caloric_analysis
