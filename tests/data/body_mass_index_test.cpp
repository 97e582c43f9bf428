// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/body_mass_index.h"

#include <gtest/gtest.h>

#include "data/format.h"

namespace {

struct IndexCase {
    int pounds, inches;
    const char* shown;  // four digits, as every screen shows the index
};

class BodyMassIndexTable : public testing::TestWithParam<IndexCase> {};

TEST_P(BodyMassIndexTable, ShowsAsKnown)
{
    const IndexCase& c = GetParam();
    EXPECT_EQ(FourDigitText(BodyMassIndex(static_cast<std::uint16_t>(c.pounds), static_cast<std::uint16_t>(c.inches))),
              c.shown)
        << c.pounds << " lb, " << c.inches << " in";
}

INSTANTIATE_TEST_SUITE_P(Cases, BodyMassIndexTable,
                         testing::Values(IndexCase{225, 66, "36.32"}, IndexCase{180, 70, "25.83"},
                                         IndexCase{50, 85, "4.866"}, IndexCase{400, 48, "122.1"},
                                         IndexCase{257, 63, "45.53"}, IndexCase{52, 66, "8.393"},
                                         IndexCase{57, 66, "9.2"}, IndexCase{225, 85, "21.89"}));

TEST(BodyMassIndex, ReferenceIndexesOfEachSex)
{
    const ReferenceIndexes male = ReferenceIndexesOf(Sex::male);
    const ReferenceIndexes female = ReferenceIndexesOf(Sex::female);
    EXPECT_EQ(male.average, 22.7f);
    EXPECT_EQ(male.obese, 26.1f);
    EXPECT_EQ(female.average, 22.1f);
    EXPECT_EQ(female.obese, 25.2f);
}

}  // namespace
