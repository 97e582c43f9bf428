// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/amounts.h"

#include <gtest/gtest.h>

namespace {

struct PortionCase {
    int portion;
    std::int32_t servingWeight;
    std::uint16_t grams;
};

}  // namespace

TEST(Amounts, PortionsAreTruncatedSharesHeldToWhatAFoodHolds)
{
    const PortionCase cases[] = {
        {4, 240, 120},      // .5
        {3, 240, 79},       // .33 in single precision
        {0, 5, 1},          // half a gram is less than any amount: one gram it is
        {11, 3000, 15000},  // 5 servings, past what a user may type
        {11, 20000, 65535}, // held at the most an amount holds
        {11, 32767, 65535},
    };
    for (const PortionCase& c : cases) {
        SCOPED_TRACE(kPortionTexts[static_cast<std::size_t>(c.portion)] + std::string(" of ") +
                     std::to_string(c.servingWeight));
        EXPECT_EQ(PortionAmount(c.portion, c.servingWeight), c.grams);
    }
}

TEST(Amounts, TypedAmountsOutsideTheirBoundsFallBack)
{
    EXPECT_EQ(AcceptedTypedAmount(0), kFallbackAmount);
    EXPECT_EQ(AcceptedTypedAmount(1), 1);
    EXPECT_EQ(AcceptedTypedAmount(kMaxTypedAmount), kMaxTypedAmount);
    EXPECT_EQ(AcceptedTypedAmount(kMaxTypedAmount + 1), kFallbackAmount);
    EXPECT_EQ(AcceptedTypedAmount(65535), kFallbackAmount);  // -1 kept as 16 bits
}

TEST(Amounts, OuncesAreTruncatedGrams)
{
    EXPECT_EQ(OuncesInGrams(1), 28);
    EXPECT_EQ(OuncesInGrams(3), 85);
    EXPECT_EQ(OuncesInGrams(kOunceChoices), 226);
}
