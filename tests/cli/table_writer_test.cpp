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

TEST(TableWriter, QuotesCsvFieldsThatNeedIt)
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
