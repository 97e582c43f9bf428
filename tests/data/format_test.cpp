// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/format.h"

#include <gtest/gtest.h>

namespace {

// Checks how numbers are turned into display text and how pounds and inches are converted. The
// one-decimal rule has the most special cases, so each pair of value and expected text runs as a
// test of its own; the other formats are checked in plain tests.
struct OneDecimalCase {
    double value;
    const char* text;
};

class FormatOneDecimal : public testing::TestWithParam<OneDecimalCase> {};

TEST_P(FormatOneDecimal, FollowsTheRule)
{
    EXPECT_EQ(OneDecimalText(GetParam().value), GetParam().text) << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(Cases, FormatOneDecimal,
                         testing::Values(OneDecimalCase{0.0, "0.0"}, OneDecimalCase{0.02, ".0"},
                                         OneDecimalCase{0.05, "0.1"}, OneDecimalCase{0.44, "0.4"},
                                         OneDecimalCase{0.5, "0.5"}, OneDecimalCase{0.25, "0.3"},
                                         OneDecimalCase{0.96, "1.0"}, OneDecimalCase{1.0, "1.0"},
                                         OneDecimalCase{2.46, "2.5"}, OneDecimalCase{9.94, "9.9"},
                                         OneDecimalCase{9.96, "9"}, OneDecimalCase{10.0, "10"},
                                         OneDecimalCase{12.96, "12"}, OneDecimalCase{123.9, "123"},
                                         OneDecimalCase{100.0 / 246.0, "0.4"}, OneDecimalCase{1e12, "2147483647"}));

TEST(Format, FourSignificantDigits)
{
    // Trailing zeros are dropped, and the decimal point with them: 25 gives "25".
    const std::pair<float, const char*> cases[] = {
        {23.456f, "23.46"}, {25.0f, "25"}, {18.5f, "18.5"}, {100.0f, "100"}, {0.125f, "0.125"}, {0.0f, "0"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(FourDigitText(value), text) << value;
}

TEST(Format, FeetAndInches)
{
    EXPECT_EQ(FeetInchesText(66), "5'6\"");
    EXPECT_EQ(FeetInchesText(60), "5'0\"");
    EXPECT_EQ(FeetInchesText(71), "5'11\"");
    EXPECT_EQ(FeetInchesText(0), "0'0\"");
}

TEST(Format, IntegersAndUnits)
{
    EXPECT_EQ(IntText(-1), "-1");
    EXPECT_EQ(IntText(32767), "32767");
    // Written as a subtraction because 2147483648 does not fit an int.
    EXPECT_EQ(LongText(-2147483647 - 1), "-2147483648");
    EXPECT_FLOAT_EQ(PoundsToKilograms(180), 81.64656f);
    EXPECT_FLOAT_EQ(InchesToMetres(66), 1.6764f);
}

}  // namespace
