// SPDX-License-Identifier: GPL-3.0-or-later
// The preferred daily intake ranges that colour the day view's %RDA bars:
// what the user aims for, stored in section "NIP" and shared process-wide.
#pragma once

#include <cstdint>

#include "data/nutrients.h"

class CProfileFile;

// A lower and an upper bound per nutrient index; only energy to fat are used.
struct IntakeBounds {
    CNutrients from;
    CNutrients to;

    bool operator==(const IntakeBounds& other) const = default;
};

inline constexpr int kFirstBoundedNutrient = kEnergy;
inline constexpr int kLastBoundedNutrient = kFat;

// The bounds every day view colours its bars by; zero until a day view reads
// them from the settings or the intake preference dialog is confirmed. Kept
// in data/program_state.h.
const IntakeBounds& GetPreferredIntakeBounds();
void SetPreferredIntakeBounds(const IntakeBounds& bounds);

// The "Use RDA" range around a reference intake: energy and protein 90 % to
// 110 %, carbohydrate 100 % to 150 %, fat 50 % to 100 % (truncating).
IntakeBounds RdaIntakeBounds(const CNutrients& reference);

// Whether the user has stated a preference at all: "F1" present and not empty.
bool IsIntakePreferenceStored(const CProfileFile& profile);

// The two readers give absent keys different defaults: the dialog 0 to
// 99999, the day view 1 to 9999.
enum class IntakeBoundsReader { kDialog, kDayView };

// "F1".."F4" and "T1".."T4" as whole numbers, read like atol (text that is
// not a number counts as 0; numbers beyond 32 bits are held at the nearest end).
IntakeBounds ReadIntakeBounds(const CProfileFile& profile, IntakeBoundsReader reader);

// Writes "F1".."F4", then "T1".."T4", as decimal text; false when any write
// failed.
bool WriteIntakeBounds(CProfileFile& profile, const IntakeBounds& bounds);
