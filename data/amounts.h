// SPDX-License-Identifier: GPL-3.0-or-later
// The amounts a meal food can have: what a food's amount holds, what a
// typed amount may be, and the portions, gram sizes and ounces the day
// view's popups offer.
#pragma once

#include <array>
#include <cstdint>
#include <limits>

// A food's amount is one 16-bit word of the day file.
inline constexpr std::int32_t kMaxFoodAmount = std::numeric_limits<std::uint16_t>::max();

// A typed amount is read from its first kTypedAmountDigits characters; 0 and
// anything above kMaxTypedAmount stand for kFallbackAmount.
inline constexpr int kTypedAmountDigits = 4;
inline constexpr std::uint16_t kMaxTypedAmount = 10000;
inline constexpr std::uint16_t kFallbackAmount = 100;
std::uint16_t AcceptedTypedAmount(std::uint16_t typed);

// Portions of one serving, with the texts the popup shows them by.
inline constexpr int kPortionCount = 12;
extern const std::array<const char*, kPortionCount> kPortionTexts;
// The portion's share of the serving weight, truncated; never 0 grams, and
// never more than a food's amount holds.
std::uint16_t PortionAmount(int portion, std::int32_t servingWeight);

// Common serving sizes in grams.
inline constexpr std::array<std::uint16_t, 10> kServingGrams = {10, 25, 50, 75, 100, 150, 200, 250, 300, 500};

// 1 to kOunceChoices ounces, in grams truncated: 3 oz. are 85 g.
inline constexpr int kOunceChoices = 8;
std::uint16_t OuncesInGrams(int ounces);
