// SPDX-License-Identifier: GPL-3.0-or-later
// Caloric expenditure: the dialog's number and its controls' numbers, shared by its
// template, its class and its tests.
#pragma once

namespace figurel::ids::caloric_expenditure {

inline constexpr unsigned IDD = 260;

enum : int {
    IDC_SETFAVORITE = 253,  // PushButton "Set Favorite Activity"
    IDC_ACTIVITIES = 261,  // ListBox
    IDC_TEXTWEIGHT = 167,  // RightText "999"
    IDC_TEXTDURATION = 254,  // RightText "999"
    IDC_ENERGY = 255,  // RightText "9999"
    IDC_SPINWEIGHT = 154,  // SpinButton
    IDC_SPINDURATION = 155,  // SpinButton
    IDC_REPEATCOUNT = 147,  // Text "x.x times!"
};

}  // namespace figurel::ids::caloric_expenditure
