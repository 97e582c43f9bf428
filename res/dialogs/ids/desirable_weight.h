// SPDX-License-Identifier: GPL-3.0-or-later
// Desirable weight: the dialog's number and its controls' numbers, shared by its
// template, its class and its tests.
#pragma once

namespace figurel::ids::desirable_weight {

inline constexpr unsigned IDD = 101;

enum : int {
    IDC_TEXTHEIGHT = 160,  // RightText
    IDC_MALE = 162,  // AutoRadioButton "&Male"
    IDC_FEMALE = 163,  // AutoRadioButton "&Female"
    IDC_RECOMMENDED = 167,  // RightText "999"
    IDC_SPINHEIGHT = 161,  // SpinButton
    IDC_TEXTFRAME = 179,  // RightText "large"
    IDC_SPINFRAME = 180,  // SpinButton
};

}  // namespace figurel::ids::desirable_weight
