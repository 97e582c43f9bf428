// SPDX-License-Identifier: GPL-3.0-or-later
// Whether Caps Lock, Num Lock and Scroll Lock are on, for the status bar.
#pragma once

struct CLockKeys {
    bool caps = false;
    bool num = false;
    bool scroll = false;
    bool operator==(const CLockKeys&) const = default;
};

// Read from the X server's keyboard indicators; all off where the program
// does not run on X (the window system then does not tell).
CLockKeys CurrentLockKeys();
