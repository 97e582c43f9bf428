// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/table_writer.h"

#include <algorithm>
#include <utility>

#include "data/food_table.h"

namespace {

std::vector<std::string> WithColumnsFrom(std::vector<std::string> columns, int first)
{
    // Names go in by nutrient index, the order in which NutrientCells writes values, so header and
    // cells line up.
    for (int i = first; i < kNutrientCount; ++i)
        columns.push_back(NutrientColumnName(i));
    return columns;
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

CTableWriter::CTableWriter(std::ostream& out, const std::vector<std::string>& header, TableFormat format)
    : m_out(out), m_format(format), m_columns(header.size())
{
    // The header passes through Cell and EndRow like any row and gets the same quoting. EndRow
    // reads m_columns, which is therefore set in the initializer list.
    for (const std::string& column : header)
        Cell(column);
    EndRow();
}

CTableWriter& CTableWriter::Cell(const std::string& text)
{
    m_row.push_back(text);
    return *this;
}

CTableWriter& CTableWriter::Cell(long long number)
{
    return Cell(std::to_string(number));
}

CTableWriter& CTableWriter::Cells(const CNutrients& values)
{
    // Pairs with WithValueColumns, which starts at kWeight; NutrientCells alone pairs with
    // WithNutrientColumns, which starts at kEnergy.
    Cell(values[kWeight]);
    return NutrientCells(values);
}

CTableWriter& CTableWriter::NutrientCells(const CNutrients& values)
{
    for (int i = kEnergy; i < kNutrientCount; ++i)
        Cell(values[i]);
    return *this;
}

std::string CTableWriter::Field(const std::string& text) const
{
    if (m_format == TableFormat::csv) {
        // Only a field with a comma, quote or line end is quoted, and quotes inside are doubled:
        // 5" bar becomes "5"" bar".
        if (text.find_first_of(",\"\r\n") == std::string::npos)
            return text;
        std::string quoted = "\"";
        for (char c : text)
            quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
        return quoted + '"';
    }
    // A tab or line end inside a name would break the columns.
    std::string clean = text;
    for (char& c : clean)
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    return clean;
}

void CTableWriter::EndRow()
{
    // Pads a short CSV row with empty fields to the header's width; max keeps a longer row from
    // being cut. Tab-separated rows simply end after their last cell.
    if (m_format == TableFormat::csv)
        m_row.resize(std::max(m_row.size(), m_columns));
    const char* separator = m_format == TableFormat::csv ? "," : "\t";
    for (std::size_t i = 0; i < m_row.size(); ++i)
        m_out << (i ? separator : "") << Field(m_row[i]);
    m_out << (m_format == TableFormat::csv ? "\r\n" : "\n");
    // Without this the next row would begin with this row's cells.
    m_row.clear();
}
