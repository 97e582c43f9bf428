// SPDX-License-Identifier: GPL-3.0-or-later
// One food of a meal: a food number and an amount in grams.
#pragma once

#include <cstdint>
#include <string>

#include "data/archive.h"
#include "data/nutrients.h"

class CFood {
public:
    CFood() = default;
    CFood(std::uint16_t number, std::uint16_t amount) : m_number(number), m_amount(amount) {}

    void Set(std::uint16_t number, std::uint16_t amount)
    {
        m_number = number;
        m_amount = amount;
    }
    std::uint16_t GetNumber() const { return m_number; }
    // Grams eaten; 0 stands for one serving.
    std::uint16_t GetAmount() const { return m_amount; }

    // One serving of number, by its weight.
    static CFood Serving(std::uint16_t number);

    // The lookups take any number and amount, not only a food's own, so the
    // food list can evaluate foods that are in no meal.

    // "number;name", with "[serving" for a built-in food.
    static std::string GetName(std::uint16_t number);
    // The amount in servings; a deleted personal food counts as one.
    static double GetServings(std::uint16_t number, std::uint16_t amount);
    // Weight and nutrients of the amount, each truncated to whole units; a
    // deleted personal food weighs 1 g and has no nutrients.
    static CNutrients GetValues(std::uint16_t number, std::uint16_t amount);

    // The number, then the amount, as two 16-bit words.
    void Serialize(CArchive& archive);
    void Store(CArchive& archive) const;
    // The food that Store wrote, by value: built in a register, where one
    // read back from two separate word stores would stall every food read;
    // from an archive, or from anything else that gives its words with >>.
    template <class Words>
    static CFood Load(Words& words)
    {
        std::uint16_t number = 0;
        std::uint16_t amount = 0;
        words >> number >> amount;
        return CFood(number, amount);
    }

private:
    std::uint16_t m_number = 0;
    std::uint16_t m_amount = 100;
};
