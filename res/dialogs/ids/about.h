// SPDX-License-Identifier: GPL-3.0-or-later
// The about box: the dialog's number and its controls' numbers, shared by its
// template, its class and its tests.
#pragma once

namespace figurel::ids::about {

inline constexpr unsigned IDD = 100;

enum : int {
    IDC_ICON = 130,  // OwnerDrawButton
    IDC_FREE_MEMORY = 131,  // Label "(Avail mem)"
    IDC_COPROCESSOR = 134,  // Label "(Math coprocessor)"
    IDC_DISK_SPACE = 135,  // Label "(Disk space)"
};

}  // namespace figurel::ids::about
