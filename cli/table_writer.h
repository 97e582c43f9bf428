// Tab-separated output: a header row, then one row per record.
#pragma once

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "data/nutrients.h"

class CTableWriter {
public:
    CTableWriter(std::ostream& out, std::initializer_list<const char*> header);

    CTableWriter& Cell(const std::string& text);
    CTableWriter& Cell(long long number);
    // The five values, weight first.
    CTableWriter& Cells(const CNutrients& values);
    // Four values, energy first.
    CTableWriter& NutrientCells(const CNutrients& values);
    void EndRow();

private:
    std::ostream& m_out;
    std::vector<std::string> m_row;
};
