// SPDX-License-Identifier: GPL-3.0-or-later
// Caloric need and nutrient requirements: the dialog's number and its controls' numbers, shared by its
// template, its class and its tests.
#pragma once

namespace figurel::ids::caloric_need {

inline constexpr unsigned IDD = 103;

enum : int {
    IDC_TEXTAGE = 168,  // RightText "999"
    IDC_SPINAGE = 169,  // SpinButton
    IDC_TEXTWEIGHT = 167,  // RightText "999"
    IDC_SPINWEIGHT = 154,  // SpinButton
    IDC_TEXTACTIVITY = 146,  // RightText "99"
    IDC_SPINACTIVITY = 155,  // SpinButton
    IDC_ENERGY = 170,  // RightText "9999"
    IDC_PROTEIN = 172,  // RightText "N/A"
    IDC_CARBOHYDRATE = 175,  // RightText "N/A"
    IDC_FAT = 171,  // RightText "N/A"
};

}  // namespace figurel::ids::caloric_need
