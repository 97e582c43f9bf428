// SPDX-License-Identifier: GPL-3.0-or-later
// Days of built-in foods for the benchmarks, the same on every run.
#pragma once

#include <cstddef>

#include "data/day.h"

// foodCount foods spread over the six meals; seed varies foods and amounts.
CDay MakeSampleDay(std::size_t foodCount, unsigned seed);
