// SPDX-License-Identifier: GPL-3.0-or-later
// The weight control plan: the dialog's number and its controls' numbers, shared by its
// template, its class and its tests.
#pragma once

namespace figurel::ids::weight_plan {

inline constexpr unsigned IDD = 111;

enum : int {
    IDC_TEXTWEIGHT = 145,  // RightText
    IDC_SPINWEIGHT = 154,  // SpinButton
    IDC_TEXTACTIVITY = 146,  // RightText
    IDC_SPINACTIVITY = 155,  // SpinButton
    IDC_MAINTENANCE = 147,  // RightText
    IDC_AVERAGEENERGY = 156,  // Text
    IDC_AVERAGEFAT = 157,  // Text "99"
    IDC_PERWEEK = 148,  // RightText
    IDC_DIRECTION = 159,  // Text "LOSE"
    IDC_PERMONTH = 149,  // RightText
    IDC_PERQUARTER = 150,  // RightText
    IDC_DAYCOUNT = 158,  // RightText "99"
    IDC_LISTPLAN = 142,  // ListBox
    IDC_CMDGRAPH = 218,  // Command3D
    IDC_LISTFILES = 129,  // SortedListBox
    IDC_REMOVE = 130,  // PushButton "&Remove from Plan"
    IDC_ADD = 131,  // PushButton "&Add to Plan"
    IDC_TARGET = 151,  // Text
    IDC_TEXTDAYS = 152,  // Text
    IDC_SPINDAY = 134,  // SpinButton
    IDC_PRINTPLAN = 136,  // PushButton "&Print Plan"
};

}  // namespace figurel::ids::weight_plan
