// SPDX-License-Identifier: GPL-3.0-or-later
// Nutrient intake preference: the dialog's number and its controls' numbers, shared by its
// template, its class and its tests.
#pragma once

namespace figurel::ids::intake_preference {

inline constexpr unsigned IDD = 137;

enum : int {
    IDC_FROMENERGY = 224,  // Edit
    IDC_TOENERGY = 231,  // Edit
    IDC_FROMPROTEIN = 225,  // Edit
    IDC_TOPROTEIN = 232,  // Edit
    IDC_FROMCARBOHYDRATE = 226,  // Edit
    IDC_TOCARBOHYDRATE = 233,  // Edit
    IDC_FROMFAT = 227,  // Edit
    IDC_TOFAT = 234,  // Edit
    IDC_RDAENERGY = 238,  // Command3D
    IDC_RDAPROTEIN = 239,  // Command3D
    IDC_RDACARBOHYDRATE = 240,  // Command3D
    IDC_RDAFAT = 241,  // Command3D
};

}  // namespace figurel::ids::intake_preference
