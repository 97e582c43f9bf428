// SPDX-License-Identifier: GPL-3.0-or-later
// Writing one food as a line of the personal food file, so that the file's
// reader gives back exactly that name and those values.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "data/nutrients.h"

struct PersonalFoodLine {
    std::string text;  // '"', the name, '"', five numbers after commas, a line feed
    std::string name;  // as it was written
    bool shortened = false;
};

// The line for a food with a serving weight and its energy, protein,
// carbohydrate and fat. A '"' of the name, which would end it, becomes two
// apostrophes, control characters blanks; a name too long for one entry is
// cut at a word boundary. Throws std::invalid_argument when the name is empty
// or a value does not fit an entry (weight 1, the others 0, up to the largest
// entry value).
PersonalFoodLine BuildPersonalFoodLine(std::string_view name, const std::array<std::int64_t, kNutrientCount>& values);
