// SPDX-License-Identifier: GPL-3.0-or-later
// Number and text formatting shared by every window and print-out.
#pragma once

#include <cstdint>
#include <string>

std::string IntText(std::int16_t value);
std::string LongText(std::int32_t value);

// One decimal below 10 ("0.0", ".0" for tiny values, "2.5"), whole part
// from 10 on ("12"; 9.96 rounds to 10.0 and so shows "9").
std::string OneDecimalText(double value);

// Four significant digits, trailing zeros and point dropped: "23.46", "25".
std::string FourDigitText(float value);

// 66 -> 5'6"
std::string FeetInchesText(std::uint16_t inches);

float PoundsToKilograms(std::uint16_t pounds);
float InchesToMetres(std::uint16_t inches);

// The fat warning level the day view shares with the print-out, kept in
// data/program_state.h.
std::int16_t GetFatWarningLevel();
void SetFatWarningLevel(std::int16_t percent);
