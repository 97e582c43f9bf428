// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/body_mass_index.h"

#include <gtest/gtest.h>

#include "data/format.h"

namespace {

// Computes the index from weights and heights in both unit systems and compares it as
// FourDigitText shows it, so only the displayed digits count, not the last bits of the result. A
// separate test holds the average and obese reference indexes of each sex.
struct IndexCase {
    BodyUnits units;
    int weight, height;
    const char* shown;  // four digits, as every screen shows the index
};

class BodyMassIndexTable : public testing::TestWithParam<IndexCase> {};

TEST_P(BodyMassIndexTable, ShowsAsKnown)
{
    const IndexCase& c = GetParam();
    EXPECT_EQ(FourDigitText(BodyMassIndex(static_cast<std::uint16_t>(c.weight), static_cast<std::uint16_t>(c.height),
                                          c.units)),
              c.shown)
        << c.weight << ", " << c.height << (c.units == BodyUnits::metric ? " metric" : " US");
}

// In metric units 102 kg at 168 cm give 102 / (1.68 * 1.68) = 36.14. The four digits are counted
// across the decimal point, as in 4.866, 36.32 and 122.1, and a trailing zero is dropped, as in
// 9.2.
INSTANTIATE_TEST_SUITE_P(Cases, BodyMassIndexTable,
                         testing::Values(IndexCase{BodyUnits::us, 225, 66, "36.32"}, IndexCase{BodyUnits::us, 180, 70, "25.83"},
                                         IndexCase{BodyUnits::us, 50, 85, "4.866"}, IndexCase{BodyUnits::us, 400, 48, "122.1"},
                                         IndexCase{BodyUnits::us, 257, 63, "45.53"}, IndexCase{BodyUnits::us, 52, 66, "8.393"},
                                         IndexCase{BodyUnits::us, 57, 66, "9.2"}, IndexCase{BodyUnits::us, 225, 85, "21.89"},
                                         // kg / m², not the pounds and inches they are stored as
                                         IndexCase{BodyUnits::metric, 102, 168, "36.14"},
                                         IndexCase{BodyUnits::metric, 70, 175, "22.86"},
                                         IndexCase{BodyUnits::metric, 23, 215, "4.976"},
                                         IndexCase{BodyUnits::metric, 181, 122, "121.6"}));

TEST(BodyMassIndex, ReferenceIndexesOfEachSex)
{
    const ReferenceIndexes male = ReferenceIndexesOf(Sex::male);
    const ReferenceIndexes female = ReferenceIndexesOf(Sex::female);
    // The f suffix matters: 22.7 as a double is not the same number as 22.7f, and the comparison
    // is exact.
    EXPECT_EQ(male.average, 22.7f);
    EXPECT_EQ(male.obese, 26.1f);
    EXPECT_EQ(female.average, 22.1f);
    EXPECT_EQ(female.obese, 25.2f);
}

}  // namespace
