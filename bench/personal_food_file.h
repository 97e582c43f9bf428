// SPDX-License-Identifier: GPL-3.0-or-later
// A personal food file of 100,000 lines, more than there are food numbers,
// made once per run; the benchmarks of the personal foods and of the
// search share it. And one of 2 GiB of holes, as a copy gone wrong leaves.
#pragma once

#include <cstddef>
#include <string>

inline constexpr std::size_t kLinesInPersonalFoodFile = 100000;

// The first lines of that file, as its text.
std::string PersonalFoodLines(std::size_t count);

// The path of the file, written on the first call.
const std::string& LargePersonalFoodFile();

// Opens the file as the program's personal food database, once; false when
// it did not open in full.
bool OpenLargePersonalFoods();

inline constexpr long long kSparsePersonalFoodFileSize = 2LL << 30;

// The path of the sparse file, made on the first call.
const std::string& SparsePersonalFoodFile();
