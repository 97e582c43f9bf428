// SPDX-License-Identifier: GPL-3.0-or-later
// Many day files side by side: each day's totals, their average and the table
// figurel-cli days and the days overview both write.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <span>
#include <string>

#include "data/day_file.h"
#include "data/nutrients.h"
#include "data/table_writer.h"

// One day file as the table lists it.
struct DayRow {
    std::string name;  // as the table names it
    DayFileStatus status;
    std::int64_t foods = 0;
    CNutrients totals;  // of a readable day

    bool Readable() const { return status.Ok(); }
    // Why it is unreadable, naming the file.
    std::string Reason() const;
};

// Reads path once; name is what the row calls it.
DayRow ReadDayRow(const std::string& path, std::string name);

// The average of the readable days; nothing when there are none. The foods
// are given in tenths rounded half up, the values truncated, as the plan's.
struct DaysAverage {
    std::size_t days = 0;
    std::string foods;  // "1.3"
    CNutrients values;
};
std::optional<DaysAverage> AverageOfDays(std::span<const DayRow> rows);

// The word in place of an unreadable day's figures.
std::string UnreadableText();

// Header, the rows in the given order, then the average.
void WriteDaysTable(std::ostream& out, std::span<const DayRow> rows, TableFormat format);
