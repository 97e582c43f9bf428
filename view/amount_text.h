// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of a meal food's amount: the amount field and the servings cell.
#pragma once

#include <QString>

#include <cstdint>

// "240g"
QString AmountText(std::int32_t grams);

// What the amount field holds as an amount: its first characters read like
// atoi (leading blanks, a sign, digits; none give 0), kept as 16 bits, then
// the bounds of a typed amount (data/amounts.h); negative numbers fall
// outside them.
std::uint16_t ParseTypedAmount(const QString& text);

// "1.5 units"
QString ServingsText(double servings);

// What the servings cell says right after a food is added: "1 unit ".
QString AddedServingText();
