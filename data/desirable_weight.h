// SPDX-License-Identifier: GPL-3.0-or-later
// Recommended weight in pounds from height, sex and body frame.
#pragma once

#include <string_view>

#include "data/body_units.h"
#include "data/sex.h"

// Frames are numbered 0 small, 1 medium, 2 large; the height is in inches.
inline constexpr int kFrameCount = 3;

// "small", "medium" or "large"; "" for any other frame.
std::string_view FrameWord(int frame);

// Grows linearly, in whole pounds, from the weight at the shortest height the
// dialog offers to the weight at the tallest. Height and frame must lie in
// the dialog's ranges; outside them it throws std::out_of_range.
int RecommendedWeight(int height, Sex sex, int frame);
// The same in the given units: for a height in centimetres, the weight at
// the nearest inch, in whole kilograms.
int RecommendedWeight(int height, Sex sex, int frame, BodyUnits units);
