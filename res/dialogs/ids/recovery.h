// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog that offers unsaved days back at start: the dialog's number and
// its controls' numbers, shared by its template, its class and its tests.
#pragma once

namespace figurel::ids::recovery {

inline constexpr unsigned IDD = 5300;

enum : int {
    IDC_INTRO = 5301,    // Label, filled from the string table
    IDC_DAYS = 5302,     // ListBox: each unsaved day, oldest first
    IDC_RECOVER = 5303,  // DefaultPushButton
    IDC_DISCARD = 5304,  // PushButton
    IDC_LATER = 5305,    // PushButton, and Esc
    IDC_CHOICES = 5306,  // Label, filled from the string table
};

}  // namespace figurel::ids::recovery
