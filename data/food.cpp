// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/food.h"

#include <optional>

#include "data/archive.h"
#include "data/food_table.h"
#include "data/personal_food_db.h"
#include "data/text_encoding.h"
#include "res/strings/string_ids.h"
#include "res/strings/string_table.h"

namespace {

// What a food's values are scaled from: the serving weight and the nutrients
// of `grams` grams (100 g in the built-in table, one serving in the file).
struct ValueBasis {
    CNutrients values;
    std::int32_t grams;
};

std::optional<std::uint16_t> PersonalIndex(std::uint16_t number)
{
    if (IsBuiltInFood(number) || number - kFirstPersonalFood >= PersonalFoods().Count())
        return std::nullopt;
    return static_cast<std::uint16_t>(number - kFirstPersonalFood);
}

// Nothing for a personal food that is no longer in the file.
std::optional<ValueBasis> FindValueBasis(std::uint16_t number)
{
    if (IsBuiltInFood(number)) {
        const auto& words = BuiltInFoodRow(number).words;
        CNutrients values;
        for (int i = 0; i < kNutrientCount; ++i)
            values[i] = words[i];
        return ValueBasis{values, 100};
    }
    if (const auto index = PersonalIndex(number)) {
        const CNutrients& values = PersonalFoods().Values(*index);
        return ValueBasis{values, values[kWeight]};
    }
    return std::nullopt;
}

}  // namespace

std::string CFood::GetName(std::uint16_t number)
{
    if (IsBuiltInFood(number)) {
        std::string name = LoadString(figurel::strings::kFirstFoodName + number);
        return name.empty() ? LoadString(figurel::strings::kNameMissing) : name;
    }
    if (const auto index = PersonalIndex(number)) {
        // Built in place, at its size: a long list asks for tens of
        // thousands of them.
        const std::string& personal = PersonalFoods().Name(*index);
        std::string name;
        name.reserve(6 + personal.size());
        name += std::to_string(number);
        name += ';';
        AppendAsUtf8(name, personal);
        return name;
    }
    return LoadString(figurel::strings::kDeletedFood);
}

double CFood::GetServings(std::uint16_t number, std::uint16_t amount)
{
    const auto basis = FindValueBasis(number);
    if (!basis)
        return 1.0;
    return static_cast<double>(amount) / basis->values[kWeight];
}

CNutrients CFood::GetValues(std::uint16_t number, std::uint16_t amount)
{
    const auto basis = FindValueBasis(number);
    if (!basis)
        return CNutrients(1, 0, 0, 0, 0);
    const std::int32_t weight = amount != 0 ? amount : basis->values[kWeight];
    CNutrients values;
    values[kWeight] = weight;
    // Product first, then a truncating division, each value on its own.
    for (int i = kEnergy; i < kNutrientCount; ++i)
        values[i] = basis->values[i] * weight / basis->grams;
    return values;
}

CFood CFood::Serving(std::uint16_t number)
{
    // Amount 0 stands for one serving, so its weight is the serving's.
    return CFood(number, static_cast<std::uint16_t>(GetValues(number, 0)[kWeight]));
}

void CFood::Store(CArchive& archive) const
{
    archive << m_number << m_amount;
}

void CFood::Serialize(CArchive& archive)
{
    if (archive.IsStoring())
        Store(archive);
    else
        *this = Load(archive);
}
