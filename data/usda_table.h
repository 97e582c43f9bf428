// SPDX-License-Identifier: GPL-3.0-or-later
// Every food of the USDA Standard Reference, release 24, with its household
// measures: the table figurel-cli searches and adds personal foods from.
#pragma once

#include <array>
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/nutrients.h"

// SR gives grams and values with at most two decimals; held as whole
// hundredths, the arithmetic on them is exact.
using Hundredths = std::int64_t;

struct UsdaMeasure {
    std::string amount;       // as SR gives it: "1", "0.5"
    std::string description;  // "cup, chopped"
    Hundredths grams = 0;     // of the whole measure

    // The description, after the amount unless that is 1: "cup", "0.5 cup".
    std::string Name() const;
};

struct UsdaFood {
    std::uint32_t ndb = 0;
    std::string description;
    // 100 g of the food, weight first like every row of values: energy
    // (kcal), protein, carbohydrate and fat; none where SR gives no value.
    std::array<std::optional<Hundredths>, kNutrientCount> per100g;
    std::vector<UsdaMeasure> measures;
};

// "6.89" -> 689; nothing unless it is digits with at most two decimals.
std::optional<Hundredths> ParseHundredths(std::string_view text);
// "01107"
std::string NdbText(std::uint32_t ndb);
// Without trailing zeros: "6.89", "70", "0.5".
std::string HundredthsText(Hundredths value);

// Where the table is installed, from the folder of the running program (the
// desktop program and figurel-cli lie in one folder); throws
// std::runtime_error when the program cannot tell where it is.
std::string InstalledUsdaTablePath();

class CUsdaTable {
public:
    // Lines of the generated table; throws std::runtime_error naming the
    // line that is not one.
    static CUsdaTable Read(std::istream& in);
    // Throws std::runtime_error when the file cannot be read or is no table.
    static CUsdaTable ReadFile(const std::string& path);

    // In NDB order.
    const std::vector<UsdaFood>& Foods() const { return m_foods; }
    const UsdaFood* Find(std::uint32_t ndb) const;

private:
    std::vector<UsdaFood> m_foods;
};

// Weight and values of grams of the food, each rounded half up to a whole
// unit; nothing when SR gives no value for one of them.
std::optional<std::array<std::int64_t, kNutrientCount>> UsdaValuesOf(const UsdaFood& food, Hundredths grams);

struct AddedPersonalFood;

// Adds grams of the food to the personal food file at path, under name
// (none: the food's own description), as AddPersonalFood
// (data/personal_food_line.h) does, refusing too a food SR gives no value
// of energy, protein, carbohydrate or fat for.
AddedPersonalFood AddUsdaFood(const std::string& path, const UsdaFood& food, Hundredths grams,
                              std::optional<std::string_view> name = std::nullopt);
