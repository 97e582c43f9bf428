// SPDX-License-Identifier: GPL-3.0-or-later
// What the USDA foods window asks of the program around it: the open days
// live above it, so it reaches them here and the shell answers.
#pragma once

#include <cstdint>
#include <string>

class CUsdaFoodsHost {
public:
    virtual ~CUsdaFoodsHost() = default;

    // The personal food file foods are added to.
    virtual std::string PersonalFoodPath() const = 0;
    // The personal food file was added to: the program reads it again and
    // every open day sees the new food.
    virtual void PersonalFoodsChanged() = 0;
    // True while a day is open for Add and Eat to eat in.
    virtual bool HasActiveDay() const = 0;
    // One serving of food at the end of the current meal of the active day,
    // as I Eat adds it; false when it could not go in (the day told why).
    virtual bool EatServing(std::uint16_t food) = 0;
};
