// Tables on standard output: a header row, then one row per record, as
// tab-separated text or as CSV for spreadsheets.
#pragma once

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "data/nutrients.h"

enum class TableFormat { tabs, csv };

class CTableWriter {
public:
    CTableWriter(std::ostream& out, std::initializer_list<const char*> header, TableFormat format = TableFormat::tabs);

    CTableWriter& Cell(const std::string& text);
    CTableWriter& Cell(long long number);
    // The five values, weight first.
    CTableWriter& Cells(const CNutrients& values);
    // Four values, energy first.
    CTableWriter& NutrientCells(const CNutrients& values);
    // In CSV a short row is filled up with empty cells to the header's width.
    void EndRow();

private:
    std::string Field(const std::string& text) const;

    std::ostream& m_out;
    TableFormat m_format;
    std::size_t m_columns;
    std::vector<std::string> m_row;
};
