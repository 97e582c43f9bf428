// SPDX-License-Identifier: GPL-3.0-or-later
// A meal: the foods eaten, in the order they were added.
#pragma once

#include <cstddef>
#include <vector>

#include "data/food.h"
#include "data/nutrients.h"

class CArchive;

class CMeal {
public:
    std::size_t GetSize() const { return m_foods.size(); }
    bool IsEmpty() const { return m_foods.empty(); }
    const CFood& operator[](std::size_t index) const { return m_foods[index]; }
    CFood& operator[](std::size_t index) { return m_foods[index]; }

    void Add(const CFood& food) { m_foods.push_back(food); }
    void InsertAt(std::size_t index, const CFood& food);
    void RemoveAt(std::size_t index);
    void RemoveAll() { m_foods.clear(); }

    // The sum of every food's values, each truncated before it is added.
    CNutrients GetTotals() const;

    // Adds a copy of each food of source at the end; copying a meal onto
    // itself doubles it once.
    void AppendCopies(const CMeal& source);

    // A 16-bit count, then one object record per food.
    void Serialize(CArchive& archive);
    void Store(CArchive& archive) const;

private:
    std::vector<CFood> m_foods;
};
