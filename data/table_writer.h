// SPDX-License-Identifier: GPL-3.0-or-later
// Tables on standard output: a header row, then one row per record, as
// tab-separated text for a terminal (control characters in a cell escaped) or
// as CSV for spreadsheets.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "data/nutrients.h"

enum class TableFormat { tabs, csv };

class CTableWriter {
public:
    CTableWriter(std::ostream& out, const std::vector<std::string>& header, TableFormat format = TableFormat::tabs);

    // In CSV a text a spreadsheet would run as a formula (one beginning with
    // =, +, -, @, a tab or a carriage return) gets a leading apostrophe, which
    // spreadsheets take for "this is text".
    CTableWriter& Cell(const std::string& text);
    // A number is written as it is, a minus sign and all.
    CTableWriter& Cell(long long number);
    // The five values, weight first.
    CTableWriter& Cells(const CNutrients& values);
    // Four values, energy first.
    CTableWriter& NutrientCells(const CNutrients& values);
    // The percents of energy from fat, protein and carbohydrate.
    CTableWriter& PercentCells(const CNutrients& values);
    // A short row is filled up with empty cells to the header's width, so
    // every row has the header's shape.
    void EndRow();

private:
    std::string Field(const std::string& text) const;

    std::ostream& m_out;
    TableFormat m_format;
    std::size_t m_columns;
    std::vector<std::string> m_row;
};

// A header: the given columns, then the names of what Cells() writes
// (weight first) or NutrientCells() writes (energy first).
std::vector<std::string> WithValueColumns(std::vector<std::string> columns);
std::vector<std::string> WithNutrientColumns(std::vector<std::string> columns);
// The given columns, then the names of what PercentCells() writes.
std::vector<std::string> WithPercentColumns(std::vector<std::string> columns);
