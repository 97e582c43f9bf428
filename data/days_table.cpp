// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/days_table.h"

#include "data/weight_plan.h"
#include "res/strings/string_ids.h"
#include "res/strings/string_table.h"

namespace {

// "3.5": tenths rounded half up.
std::string OneDecimal(std::int64_t numerator, std::int64_t denominator)
{
    // Adding half the divisor before dividing rounds the tenths: 5 foods in 4 days give (100 + 4)
    // / 8 = 13, so "1.3". This needs a numerator of at least 0 and a denominator above 0.
    const std::int64_t tenths = (20 * numerator + denominator) / (2 * denominator);
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

}  // namespace

std::string DayRow::Reason() const
{
    // Some messages name the file themselves; the others are told which it
    // is, since a table lists many.
    const std::string message = status.Message(name);
    // A message that comes out the same with an empty path does not use the path, so the name goes
    // in front.
    return message == status.Message({}) ? name + ": " + message : message;
}

DayRow ReadDayRow(const std::string& path, std::string name)
{
    DayRow row;
    row.name = std::move(name);
    CDay day;
    row.status = ReadDayFile(path, day);
    // For a day that failed to read, foods and totals keep their initial values and Readable()
    // tells the two cases apart.
    if (row.Readable()) {
        row.foods = static_cast<std::int64_t>(day.FoodCount());
        row.totals = day.Totals().Day();
    }
    return row;
}

std::optional<DaysAverage> AverageOfDays(std::span<const DayRow> rows)
{
    CSumOfDays sum;
    std::int64_t foods = 0;
    for (const DayRow& row : rows) {
        // Skipped for the count too, so an unreadable day does not pull the average down.
        if (!row.Readable())
            continue;
        sum.Add(row.totals);
        foods += row.foods;
    }
    // Must come before the division by the count below.
    if (sum.Count() == 0)
        return std::nullopt;
    return DaysAverage{sum.Count(), OneDecimal(foods, static_cast<std::int64_t>(sum.Count())), sum.Average()};
}

std::string UnreadableText()
{
    return LoadString(figurel::strings::kDayUnreadable);
}

void WriteDaysTable(std::ostream& out, std::span<const DayRow> rows, TableFormat format)
{
    CTableWriter table(out, WithPercentColumns(WithValueColumns({"file", "foods"})), format);
    for (const DayRow& row : rows) {
        table.Cell(row.name);
        if (row.Readable()) {
            table.Cell(static_cast<long long>(row.foods)).Cells(row.totals).PercentCells(row.totals);
        } else {
            table.Cell(UnreadableText());
        }
        table.EndRow();
    }
    // Written even when no day is readable; the row then holds just this label.
    table.Cell("average");
    if (const std::optional<DaysAverage> average = AverageOfDays(rows)) {
        table.Cell(average->foods).Cells(average->values).PercentCells(average->values);
    }
    table.EndRow();
}
