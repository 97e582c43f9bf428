// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up banner: the dialog's number and its controls' numbers, shared by its
// template, its class and its tests.
#pragma once

namespace figurel::ids::startup_banner {

inline constexpr unsigned IDD = 129;

enum : int {
    IDC_ICON = 130,  // OwnerDrawButton
};

}  // namespace figurel::ids::startup_banner
