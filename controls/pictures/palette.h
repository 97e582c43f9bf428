// SPDX-License-Identifier: GPL-3.0-or-later
// The sixteen colours every display the program runs on can show, by name.
// The pictures are drawn in them, and the charts number them.
#pragma once

#include <QColor>

namespace figurel::palette {

inline constexpr QColor kBlack(0, 0, 0);
inline constexpr QColor kMaroon(128, 0, 0);
inline constexpr QColor kGreen(0, 128, 0);
inline constexpr QColor kOlive(128, 128, 0);
inline constexpr QColor kNavy(0, 0, 128);
inline constexpr QColor kPurple(128, 0, 128);
inline constexpr QColor kTeal(0, 128, 128);
inline constexpr QColor kSilver(192, 192, 192);
inline constexpr QColor kGray(128, 128, 128);
inline constexpr QColor kRed(255, 0, 0);
inline constexpr QColor kLime(0, 255, 0);
inline constexpr QColor kYellow(255, 255, 0);
inline constexpr QColor kBlue(0, 0, 255);
inline constexpr QColor kFuchsia(255, 0, 255);
inline constexpr QColor kAqua(0, 255, 255);
inline constexpr QColor kWhite(255, 255, 255);

}  // namespace figurel::palette
