// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/program_state.h"

#include "data/format.h"

// Keeps the run's shared values in one object, built on the first call. The accessors below all go
// through it, so a value set in one place is what the next get returns.
CProgramState& ProgramState()
{
    static CProgramState state;
    return state;
}

std::int16_t GetFatWarningLevel() { return ProgramState().fatWarningLevel; }
void SetFatWarningLevel(std::int16_t percent) { ProgramState().fatWarningLevel = percent; }

const IntakeBounds& GetPreferredIntakeBounds() { return ProgramState().preferredIntakeBounds; }
void SetPreferredIntakeBounds(const IntakeBounds& bounds) { ProgramState().preferredIntakeBounds = bounds; }

CPersonalFoodDb& PersonalFoods() { return ProgramState().personalFoods; }
