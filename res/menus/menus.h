// SPDX-License-Identifier: GPL-3.0-or-later
// The menus, the toolbar and the accelerator keys as data. The windows are
// built from these tables; every entry names its command by number.
#pragma once

#include <span>

namespace figurel::res {

// Menu 2 is shown while no day is open, menu 3 while one is.
inline constexpr unsigned kNoDayMenu = 2;
inline constexpr unsigned kDayMenu = 3;

// Command 0 marks a separator.
inline constexpr int kSeparator = 0;

struct MenuItem {
    int command;
    const char* text;  // "\t" parts off the key the accelerator table binds
};

struct MenuPopup {
    const char* title;
    std::span<const MenuItem> items;
};

// The popups of menu 2 or 3, left to right; empty for any other number.
std::span<const MenuPopup> MenuBar(unsigned menuId);

struct ToolbarButton {
    int command;      // kSeparator for a gap
    const char* tip;  // the button's short name
};

// The buttons of the toolbar, left to right.
std::span<const ToolbarButton> ToolbarButtons();

struct Accelerator {
    const char* keys;  // "Ctrl+N", "Shift+Insert", "F4"
    int command;
};

// Accelerator table 2, and the keys of the day windows and of the commands
// menus do not offer: find lowest and highest, and the day view's popups.
std::span<const Accelerator> Accelerators();

}  // namespace figurel::res
