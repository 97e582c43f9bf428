// Tab-separated output: a header row, then one row per record.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "data/nutrients.h"

class CTableWriter {
public:
    CTableWriter(std::ostream& out, const std::vector<std::string>& header);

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

// A header: the given columns, then the names of what Cells() writes
// (weight first) or NutrientCells() writes (energy first).
std::vector<std::string> WithValueColumns(std::vector<std::string> columns);
std::vector<std::string> WithNutrientColumns(std::vector<std::string> columns);
