// SPDX-License-Identifier: GPL-3.0-or-later
#include "res/strings/string_table.h"

#include <gtest/gtest.h>

namespace {

// Checks the string table from both sides: texts are looked up by number, and numbered places in a
// message are filled with arguments. The lookups cover known and unknown numbers; the messages
// cover repeated places and stray percent signs.
TEST(StringTable, LooksUpTextsByNumber)
{
    EXPECT_EQ(LoadString(700), "BREAKFAST");
    EXPECT_EQ(LoadString(756), "BEVERAGES, alcoholic");
    EXPECT_EQ(LoadString(1000), "0;Milk, human[1 cup");
    EXPECT_EQ(LoadString(1690), "690;Vodka[1 jigger");
    EXPECT_EQ(LoadString(61729),
              "%1\nCannot find this file.\nPlease verify that the correct path and file name are given.");
}

TEST(StringTable, UnknownNumbersHaveNoText)
{
    // 999 and 1691 lie just outside the run from 1000 to 1690 sampled above.
    for (unsigned id : {0u, 999u, 1691u, 20051u, 65535u})
        EXPECT_FALSE(figurel::res::FindString(id).has_value()) << id;
    // LoadString turns a missing text into an empty one; only FindString tells the difference.
    EXPECT_EQ(LoadString(1691), "");
}

TEST(StringTable, FillsThePathIntoMessages)
{
    EXPECT_EQ(FormatMessage1(LoadString(61733), "/tmp/a.fg3"),
              "An unexpected error occured while reading /tmp/a.fg3.");
    EXPECT_EQ(FormatMessage1("%1 and %1, 100%", "x"), "x and x, 100%");
}

TEST(StringTable, FillsEachNumberedArgumentOnce)
{
    // An argument's own "%2" is text, not a place for the next argument.
    EXPECT_EQ(FormatMessage("%2 of %1; %3%", {"%2", "b"}), "b of %2; %3%");
    EXPECT_EQ(FormatMessage("%1%2%1", {"a", "b"}), "aba");
    // Places count from 1, so %0 stays as it is, like a lone percent sign.
    EXPECT_EQ(FormatMessage("%0 %", {"a"}), "%0 %");
}

}  // namespace
