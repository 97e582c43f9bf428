// SPDX-License-Identifier: GPL-3.0-or-later
// Fat warning level: the dialog's number and its controls' numbers, shared by its
// template, its class and its tests.
#pragma once

namespace figurel::ids::fat_warning {

inline constexpr unsigned IDD = 116;

enum : int {
    IDC_TEXTFAT = 174,  // Text "99"
    IDC_SPINFAT = 175,  // SpinButton
};

}  // namespace figurel::ids::fat_warning
