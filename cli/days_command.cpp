// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/days_command.h"

#include <iostream>
#include <vector>

#include "cli/commands.h"
#include "data/days_table.h"

void ShowDays(const Arguments& arguments, std::ostream& out)
{
    const TableFormat format = arguments.Has("--csv") ? TableFormat::csv : TableFormat::tabs;
    const std::vector<std::string>& files = arguments.operands;
    std::vector<DayRow> rows;
    std::size_t unreadable = 0;
    for (const std::string& file : files) {
        rows.push_back(ReadDayRow(file, file));
        if (!rows.back().Readable()) {
            std::cerr << "figurel-cli: " << rows.back().Reason() << '\n';
            ++unreadable;
        }
    }
    WriteDaysTable(out, rows, format);
    if (unreadable > 0)
        throw CliError(std::to_string(unreadable) + " of " + std::to_string(files.size()) +
                       " day files could not be read");
}
