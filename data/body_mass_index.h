// SPDX-License-Identifier: GPL-3.0-or-later
// Body mass index (kg/m²) from weight and height, and
// the indexes it is compared with.
#pragma once

#include <cstdint>

#include "data/body_units.h"
#include "data/sex.h"

// Each step in single precision, as the index has always been shown: from
// pounds and inches, or from kilograms and centimetres.
float BodyMassIndex(std::uint16_t weight, std::uint16_t height, BodyUnits units);

// The average and the obese index of a sex.
struct ReferenceIndexes {
    float average;
    float obese;
};
ReferenceIndexes ReferenceIndexesOf(Sex sex);
