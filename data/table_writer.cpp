// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/table_writer.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <utility>

#include "data/food_table.h"

namespace {

// Runs to kNutrientCount like the loop in NutrientCells, so a header and its rows stay equally
// wide. For Cells this also needs kWeight to come directly before kEnergy.
std::vector<std::string> WithColumnsFrom(std::vector<std::string> columns, int first)
{
    for (int i = first; i < kNutrientCount; ++i)
        columns.push_back(NutrientColumnName(i));
    return columns;
}

// U+0080 to U+009F are encoded as C2 80 to C2 9F, and the mask 0xE0 matches just those second
// bytes. C2 A0, the no-break space, is left alone.
bool IsC1Control(const std::string& text, std::size_t i)
{
    return i + 1 < text.size() && text[i] == '\xC2' && (static_cast<unsigned char>(text[i + 1]) & 0xE0) == 0x80;
}

// A tab or line end inside a name would break the columns: a blank. Any other
// control character would reach the terminal (ESC [ 31 m in a food's name
// recolours it), so it is written as a C escape: \x1b, and the C1 controls,
// which terminals obey as well, \u009b.
std::string Printable(const std::string& text)
{
    std::string printable;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        char escape[8];
        if (c == '\t' || c == '\n' || c == '\r') {
            printable += ' ';
        } else if (c < ' ' || c == 0x7F) {
            std::snprintf(escape, sizeof escape, "\\x%02x", c);
            printable += escape;
        } else if (IsC1Control(text, i)) {
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(text[++i]));
            printable += escape;
        } else {
            printable += text[i];
        }
    }
    return printable;
}

}  // namespace

std::vector<std::string> WithValueColumns(std::vector<std::string> columns)
{
    return WithColumnsFrom(std::move(columns), kWeight);
}

std::vector<std::string> WithNutrientColumns(std::vector<std::string> columns)
{
    return WithColumnsFrom(std::move(columns), kEnergy);
}

std::vector<std::string> WithPercentColumns(std::vector<std::string> columns)
{
    // Must keep the order in which PercentCells writes its values.
    for (const int nutrient : {kFat, kProtein, kCarbohydrate})
        columns.push_back(NutrientColumnName(nutrient) + "%");
    return columns;
}

// The header goes out during construction, by way of Cell and EndRow, so it is escaped like any
// row. The stream is held by reference and must outlive the writer.
CTableWriter::CTableWriter(std::ostream& out, const std::vector<std::string>& header, TableFormat format)
    : m_out(out), m_format(format), m_columns(header.size())
{
    for (const std::string& column : header)
        Cell(column);
    EndRow();
}

CTableWriter& CTableWriter::Cell(const std::string& text)
{
    // A file named =HYPERLINK(...).fg3 would otherwise run in the spreadsheet.
    constexpr std::string_view kFormulaStarts = "=+-@\t\r";
    // Applies to text only: the text "-5" becomes '-5 in CSV, while the number -5 goes through the
    // other overload unchanged.
    const bool formula = m_format == TableFormat::csv && !text.empty() &&
                         kFormulaStarts.find(text.front()) != std::string_view::npos;
    m_row.push_back(formula ? '\'' + text : text);
    return *this;
}

CTableWriter& CTableWriter::Cell(long long number)
{
    m_row.push_back(std::to_string(number));
    return *this;
}

CTableWriter& CTableWriter::Cells(const CNutrients& values)
{
    Cell(values[kWeight]);
    return NutrientCells(values);
}

CTableWriter& CTableWriter::NutrientCells(const CNutrients& values)
{
    for (int i = kEnergy; i < kNutrientCount; ++i)
        Cell(values[i]);
    return *this;
}

CTableWriter& CTableWriter::PercentCells(const CNutrients& values)
{
    return Cell(values.PercentFromFat()).Cell(values.PercentFromProtein()).Cell(values.PercentFromCarbohydrate());
}

// In CSV, a,"b" becomes "a,""b""", and a field without comma, quote or line end stays bare.
// Quoting happens in EndRow, after Cell has added any apostrophe.
std::string CTableWriter::Field(const std::string& text) const
{
    if (m_format == TableFormat::csv) {
        if (text.find_first_of(",\"\r\n") == std::string::npos)
            return text;
        std::string quoted = "\"";
        for (char c : text)
            quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
        return quoted + '"';
    }
    return Printable(text);
}

void CTableWriter::EndRow()
{
    // The larger of the two sizes is taken, so a row longer than the header keeps its extra cells.
    m_row.resize(std::max(m_row.size(), m_columns));
    const char* separator = m_format == TableFormat::csv ? "," : "\t";
    for (std::size_t i = 0; i < m_row.size(); ++i)
        m_out << (i ? separator : "") << Field(m_row[i]);
    m_out << (m_format == TableFormat::csv ? "\r\n" : "\n");
    // Empties the row for the next record. Cells not followed by EndRow are never written.
    m_row.clear();
}
