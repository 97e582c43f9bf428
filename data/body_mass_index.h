// SPDX-License-Identifier: GPL-3.0-or-later
// Body mass index (kg/m²) from weight in pounds and height in inches, and
// the indexes it is compared with.
#pragma once

#include <cstdint>

#include "data/sex.h"

// Each step in single precision, as the index has always been shown.
float BodyMassIndex(std::uint16_t pounds, std::uint16_t inches);

// The average and the obese index of a sex.
struct ReferenceIndexes {
    float average;
    float obese;
};
ReferenceIndexes ReferenceIndexesOf(Sex sex);
