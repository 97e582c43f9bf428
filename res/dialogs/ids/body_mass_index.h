// SPDX-License-Identifier: GPL-3.0-or-later
// Body mass index: the dialog's number and its controls' numbers, shared by its
// template, its class and its tests.
#pragma once

namespace figurel::ids::body_mass_index {

inline constexpr unsigned IDD = 113;

enum : int {
    IDC_SPINWEIGHT = 154,  // SpinButton
    IDC_SPINHEIGHT = 161,  // SpinButton
    IDC_TEXTBMI = 173,  // Text "bmi"
    IDC_GRAPHBMI = 138,  // Graph
    IDC_MALE = 162,  // AutoRadioButton "&Male"
    IDC_FEMALE = 163,  // AutoRadioButton "&Female"
    IDC_TEXTWEIGHT = 167,  // RightText "999"
    IDC_TEXTHEIGHT = 160,  // RightText "5'10\"
    IDC_PRINT = 222,  // PushButton "Print"
    IDC_INDEXLABEL = 174,  // Text
};

}  // namespace figurel::ids::body_mass_index
