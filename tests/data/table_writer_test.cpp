// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/table_writer.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// Checks the exact bytes that CTableWriter puts out, as CSV and as tab-separated text. A CellCase
// holds one cell and the whole row expected for it in both formats; the loop sends it through a
// new writer for each format and compares header and row together. The expected rows include their
// line ends, \r\n in CSV and \n with tabs. Two shorter tests cover cells given as numbers and rows
// ended before their last column.
struct CellCase {
    const char* label;
    std::string cell;
    std::string csv;   // the row "1,<cell>" as written
    std::string tabs;
};

TEST(TableWriter, QuotesCsvFieldsAndKeepsControlsFromTheTerminal)
{
    // In CSV the cell's own characters stay, with quotes around it and an apostrophe before a
    // formula where needed. With tabs, a tab or line end becomes one blank and other controls
    // become visible escapes. Literals such as "\xC2\x9b" "2J" are split because a hex escape
    // takes in each hex digit that follows it.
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
        {"a formula is text to a spreadsheet", "=1+2.fg3", "1,'=1+2.fg3\r\n", "1\t=1+2.fg3\n"},
        {"and so is every start of one", "+a", "1,'+a\r\n", "1\t+a\n"},
        {"a minus", "-2+3", "1,'-2+3\r\n", "1\t-2+3\n"},
        {"an at sign", "@SUM(A1)", "1,'@SUM(A1)\r\n", "1\t@SUM(A1)\n"},
        {"a tab first", "\t=1", "1,'\t=1\r\n", "1\t =1\n"},
        {"a formula with a comma is quoted too", "=SUM(1,2)", "1,\"'=SUM(1,2)\"\r\n", "1\t=SUM(1,2)\n"},
        {"inside a name they are plain", "a-b=c@d", "1,a-b=c@d\r\n", "1\ta-b=c@d\n"},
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

TEST(TableWriter, NumbersStayNumbers)
{
    std::ostringstream csv;
    // A minus from a number gets no apostrophe, unlike the text "-2+3" above.
    CTableWriter(csv, {"difference"}, TableFormat::csv).Cell(-250).EndRow();
    EXPECT_EQ(csv.str(), "difference\r\n-250\r\n");
}

TEST(TableWriter, RowsAreAsWideAsTheHeader)
{
    std::ostringstream csv;
    // One cell for three columns: EndRow adds the two separators still due.
    CTableWriter(csv, {"a", "b", "c"}, TableFormat::csv).Cell("x").EndRow();
    EXPECT_EQ(csv.str(), "a,b,c\r\nx,,\r\n");
    std::ostringstream tabs;
    // Without a format argument the writer uses tabs.
    CTableWriter(tabs, {"a", "b", "c"}).Cell("x").EndRow();
    EXPECT_EQ(tabs.str(), "a\tb\tc\nx\t\t\n");
}

}  // namespace
