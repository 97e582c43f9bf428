// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/days_command.h"

#include <iostream>

#include "cli/commands.h"
#include "cli/table_writer.h"
#include "data/day_file.h"
#include "data/weight_plan.h"

namespace {

// "3.5": tenths rounded half up.
std::string OneDecimal(std::int64_t numerator, std::int64_t denominator)
{
    // Adding the denominator rounds before the division cuts off: 1/4 gives (20 + 4) / 8 = 3, so
    // "0.3". This needs a numerator of at least 0 and a positive denominator.
    const std::int64_t tenths = (20 * numerator + denominator) / (2 * denominator);
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

// Some messages name the file themselves; the others are told which it is,
// since one run reads many.
std::string MessageNamingFile(const DayFileStatus& status, const std::string& file)
{
    // The message is also built with an empty path; when both texts are equal, the path is not in
    // it and goes in front.
    const std::string message = status.Message(file);
    return message == status.Message({}) ? file + ": " + message : message;
}

}  // namespace

void ShowDays(const Arguments& arguments, std::ostream& out)
{
    const TableFormat format = arguments.Has("--csv") ? TableFormat::csv : TableFormat::tabs;
    const std::vector<std::string>& files = arguments.operands;
    CTableWriter table(out, WithPercentColumns(WithValueColumns({"file", "foods"})), format);
    CSumOfDays sum;
    std::int64_t foods = 0;
    std::size_t unreadable = 0;
    for (const std::string& file : files) {
        CDay day;
        const DayFileStatus status = ReadDayFile(file, day);
        if (!status.Ok()) {
            std::cerr << "figurel-cli: " << MessageNamingFile(status, file) << '\n';
            // An unreadable file keeps its row but stays out of the sum and the food count, and
            // the run goes on.
            table.Cell(file).Cell("unreadable").EndRow();
            ++unreadable;
            continue;
        }
        const CNutrients& totals = day.Totals().Day();
        table.Cell(file).Cell(static_cast<long long>(day.FoodCount())).Cells(totals).PercentCells(totals).EndRow();
        sum.Add(totals);
        foods += static_cast<std::int64_t>(day.FoodCount());
    }

    table.Cell("average");
    // Guards the division when no file could be read; the row then holds only its label. Otherwise
    // the divisor is the readable days: 5 and 8 foods give 6.5, whatever else failed.
    if (sum.Count() > 0) {
        const CNutrients average = sum.Average();
        table.Cell(OneDecimal(foods, static_cast<std::int64_t>(sum.Count()))).Cells(average).PercentCells(average);
    }
    table.EndRow();
    // Thrown last, so the table is complete although the exit status is 1.
    if (unreadable > 0)
        throw CliError(std::to_string(unreadable) + " of " + std::to_string(files.size()) +
                       " day files could not be read");
}
