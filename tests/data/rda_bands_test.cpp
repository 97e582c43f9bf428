// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/rda_bands.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Checks two integer functions by table: the percentage a day's amount makes of a reference, and
// the band an intake falls into between a lower and an upper bound. Each row carries its inputs,
// the expected result and a text printed when the check fails. The rows sit on the edges, such as
// a zero reference, truncation, band limits and values near the top of 32 bits.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

struct PercentCase {
    const char* what;
    std::int32_t day, reference, percent;
};

class RdaPercentTable : public testing::TestWithParam<PercentCase> {};

TEST_P(RdaPercentTable, OfTheReference)
{
    const PercentCase& c = GetParam();
    EXPECT_EQ(RdaPercent(c.day, c.reference), c.percent) << c.what;
}

// 1999 of 2000 is 99.95 %, cut to 99. 50'000'000 times 100 is already beyond 32 bits before the
// division brings it back to 2'500'000, so the product needs a wider type.
INSTANTIATE_TEST_SUITE_P(Cases, RdaPercentTable,
                         testing::Values(PercentCase{"empty day", 0, 2000, 0}, PercentCase{"truncated", 1999, 2000, 99},
                                         PercentCase{"250 %", 5000, 2000, 250},
                                         PercentCase{"reference 0", 1500, 0, 0},
                                         PercentCase{"huge day does not wrap", 50'000'000, 2000, 2'500'000},
                                         PercentCase{"beyond 32 bits stays the largest", kMax, 1, kMax}));

struct BandCase {
    const char* what;
    std::int32_t day, lower, upper;
    IntakeBand band;
};

class IntakeBandTable : public testing::TestWithParam<BandCase> {};

TEST_P(IntakeBandTable, AgainstThePreferredIntake)
{
    const BandCase& c = GetParam();
    EXPECT_EQ(IntakeBandOf(c.day, c.lower, c.upper), c.band) << c.what;
}

// The lower bound belongs to its band and the upper bound to the next one. "A little over" reaches
// half the range's width past the upper bound: for 1800 to 2200 that is 200, so 2399 is inside and
// 2400 is over. For 1 to 4 the half is 3 / 2 = 1, so 5 is over.
INSTANTIATE_TEST_SUITE_P(Cases, IntakeBandTable,
                         testing::Values(BandCase{"empty day, default bounds", 0, 1, 9999, IntakeBand::kUnder},
                                         BandCase{"1799 under", 1799, 1800, 2200, IntakeBand::kUnder},
                                         BandCase{"1800 within", 1800, 1800, 2200, IntakeBand::kWithin},
                                         BandCase{"2199 within", 2199, 1800, 2200, IntakeBand::kWithin},
                                         BandCase{"2200 a little over", 2200, 1800, 2200, IntakeBand::kALittleOver},
                                         BandCase{"2399 a little over", 2399, 1800, 2200, IntakeBand::kALittleOver},
                                         BandCase{"2400 over", 2400, 1800, 2200, IntakeBand::kOver},
                                         BandCase{"half of an odd range truncates", 5, 1, 4, IntakeBand::kOver},
                                         BandCase{"wide range does not wrap", kMax - 1, 0, kMax - 10,
                                                  IntakeBand::kALittleOver}));

}  // namespace
