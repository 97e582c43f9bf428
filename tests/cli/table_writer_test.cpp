// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/table_writer.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

struct CellCase {
    const char* label;
    std::string cell;
    std::string csv;   // the row "1,<cell>" as written
    std::string tabs;
};

TEST(TableWriter, QuotesCsvFieldsAndKeepsControlsFromTheTerminal)
{
    const CellCase cases[] = {
        {"plain", "monday.fg3", "1,monday.fg3\r\n", "1\tmonday.fg3\n"},
        {"empty", "", "1,\r\n", "1\t\n"},
        {"comma", "week 1, monday.fg3", "1,\"week 1, monday.fg3\"\r\n", "1\tweek 1, monday.fg3\n"},
        {"double quotes doubled", "the \"big\" day", "1,\"the \"\"big\"\" day\"\r\n", "1\tthe \"big\" day\n"},
        {"line feed", "two\nlines", "1,\"two\nlines\"\r\n", "1\ttwo lines\n"},
        {"carriage return", "a\rb", "1,\"a\rb\"\r\n", "1\ta b\n"},
        {"tab needs no quotes in CSV", "a\tb", "1,a\tb\r\n", "1\ta b\n"},
        {"blanks kept", " x ", "1, x \r\n", "1\t x \n"},
        {"an escape sequence", "\x1b[31mred\x1b[0m", "1,\x1b[31mred\x1b[0m\r\n", "1\t\\x1b[31mred\\x1b[0m\n"},
        {"bell, backspace and delete", "a\a\bz\x7f", "1,a\a\bz\x7f\r\n", "1\ta\\x07\\x08z\\x7f\n"},
        {"C1 controls in UTF-8", "\xC2\x9b" "2J\xC2\x80", "1,\xC2\x9b" "2J\xC2\x80\r\n", "1\t\\u009b2J\\u0080\n"},
        {"other characters kept", "Cr\xC3\xA8me\xC2\xA0" "br\xC3\xBBl\xC3\xA9" "e \xE2\x82\xAC",
         "1,Cr\xC3\xA8me\xC2\xA0" "br\xC3\xBBl\xC3\xA9" "e \xE2\x82\xAC\r\n",
         "1\tCr\xC3\xA8me\xC2\xA0" "br\xC3\xBBl\xC3\xA9" "e \xE2\x82\xAC\n"},
    };
    for (const CellCase& c : cases) {
        for (const TableFormat format : {TableFormat::csv, TableFormat::tabs}) {
            std::ostringstream out;
            CTableWriter table(out, {"n", "file"}, format);
            table.Cell(1).Cell(c.cell).EndRow();
            const std::string header = format == TableFormat::csv ? "n,file\r\n" : "n\tfile\n";
            EXPECT_EQ(out.str(), header + (format == TableFormat::csv ? c.csv : c.tabs)) << c.label;
        }
    }
}

TEST(TableWriter, CsvRowsAreAsWideAsTheHeader)
{
    std::ostringstream csv;
    CTableWriter(csv, {"a", "b", "c"}, TableFormat::csv).Cell("x").EndRow();
    EXPECT_EQ(csv.str(), "a,b,c\r\nx,,\r\n");
    std::ostringstream tabs;
    CTableWriter(tabs, {"a", "b", "c"}).Cell("x").EndRow();
    EXPECT_EQ(tabs.str(), "a\tb\tc\nx\n");
}

}  // namespace
