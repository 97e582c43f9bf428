#include "cli/table_writer.h"

#include <utility>

#include "data/food_table.h"

namespace {

std::vector<std::string> WithColumnsFrom(std::vector<std::string> columns, int first)
{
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

CTableWriter::CTableWriter(std::ostream& out, const std::vector<std::string>& header) : m_out(out)
{
    for (const std::string& column : header)
        Cell(column);
    EndRow();
}

CTableWriter& CTableWriter::Cell(const std::string& text)
{
    // A tab or line end inside a name would break the columns.
    std::string clean = text;
    for (char& c : clean)
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    m_row.push_back(std::move(clean));
    return *this;
}

CTableWriter& CTableWriter::Cell(long long number)
{
    return Cell(std::to_string(number));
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

void CTableWriter::EndRow()
{
    for (std::size_t i = 0; i < m_row.size(); ++i)
        m_out << (i ? "\t" : "") << m_row[i];
    m_out << '\n';
    m_row.clear();
}
