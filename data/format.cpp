// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/format.h"

#include <charconv>
#include <cmath>
#include <limits>

std::string IntText(std::int16_t value)
{
    return std::to_string(value);
}

std::string LongText(std::int32_t value)
{
    return std::to_string(value);
}

namespace {
std::int32_t TruncateToInt32(double value)
{
    constexpr double kLimit = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value < kLimit ? std::trunc(value) : kLimit);
}
}  // namespace

std::string OneDecimalText(double value)
{
    value = std::fabs(value);
    if (std::isnan(value) || value == 0.0)
        return "0.0";
    if (value >= 10.0)
        return LongText(TruncateToInt32(value));

    // Round half away from zero on the exact decimal expansion, as the
    // runtime's fixed-point conversion did: 0.25 shows as 0.3.
    // The C locale's conversion, whatever locale the process runs in.
    char digits[64] = {};
    std::to_chars(digits, digits + sizeof digits - 1, value, std::chars_format::fixed, 40);  // "d.ddd..."
    int tenths = (digits[0] - '0') * 10 + (digits[2] - '0');
    if (digits[3] >= '5')
        ++tenths;
    if (tenths >= 100)
        return LongText(TruncateToInt32(value));  // 9.96 rounds to 10.0 and shows "9"
    if (tenths == 0)
        return ".0";
    return {static_cast<char>('0' + tenths / 10), '.', static_cast<char>('0' + tenths % 10)};
}

std::string FourDigitText(float value)
{
    // A point as decimal separator whatever the process's locale: to_chars
    // converts as "%.4g" does in the C locale.
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, static_cast<double>(value), std::chars_format::general, 4).ptr;
    std::string result(text, end);
    if (!result.empty() && result.back() == '.')
        result.pop_back();
    return result;
}

std::string FeetInchesText(std::uint16_t inches)
{
    const auto feet = static_cast<std::int16_t>(inches / 12);
    const auto rest = static_cast<std::int16_t>(inches - 12 * feet);
    return IntText(feet) + "'" + IntText(rest) + "\"";
}

float PoundsToKilograms(std::uint16_t pounds)
{
    return static_cast<float>(pounds * 453.592 * 0.001);
}

float InchesToMetres(std::uint16_t inches)
{
    // The hundredth is the single-precision one, which the index has always used.
    return static_cast<float>(inches * 2.54 * 0.01f);
}
