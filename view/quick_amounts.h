// SPDX-License-Identifier: GPL-3.0-or-later
// The amounts the day view's popups offer for the selected meal food.
#pragma once

#include <QString>

#include <array>
#include <cstdint>

// Portions of one serving, with their menu texts (kPortionCommands).
inline constexpr int kPortionCount = 12;
extern const std::array<const char*, kPortionCount> kPortionTexts;
// The portion's share of the serving weight, truncated; never 0 grams.
std::int32_t PortionAmount(int portion, std::int32_t servingWeight);

// Common serving sizes in grams (kGramCommands).
inline constexpr std::array<std::uint16_t, 10> kServingGrams = {10, 25, 50, 75, 100, 150, 200, 250, 300, 500};
QString ServingGramsText(int size);  // "10 g"

// 1 to 8 ounces (kOunceCommands).
inline constexpr int kOunceChoices = 8;
std::uint16_t OuncesInGrams(int ounces);  // truncated: 3 oz. are 85 g
QString OuncesText(int ounces);           // "3 oz."
