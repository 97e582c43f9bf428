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
#include "data/personal_food_db.h"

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

// The serving weight and values of a meal's or a day's totals, as a line holds them.
std::array<std::int64_t, kNutrientCount> PersonalFoodValues(const CNutrients& totals);

// Why a food was not added, as the user is told: the reason, then that
// nothing was written.
struct PersonalFoodRefused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct AddedPersonalFood {
    std::uint16_t food = 0;  // the food number the new line reads as
    PersonalFoodLine line;
};

// Appends the line of the food to the personal food file at path, made
// where there is none (AppendPersonalFood). Throws PersonalFoodRefused,
// having written nothing, when the food cannot be a line, path is anything
// but a regular file, or the file is full, cannot be read or written.
AddedPersonalFood AddPersonalFood(const std::string& path, std::string_view name,
                                  const std::array<std::int64_t, kNutrientCount>& values);

// What to tell the user of a name shortened to fit its line; "" for none.
std::string ShortenedNameNote(const PersonalFoodLine& line);
