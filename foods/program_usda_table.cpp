// SPDX-License-Identifier: GPL-3.0-or-later
#include "foods/program_usda_table.h"

#include <optional>

// Keeps the table in a function-local optional, which stays empty when ReadFile throws.
const CUsdaTable& ProgramUsdaTable()
{
    static std::optional<CUsdaTable> table;
    if (!table)
        table = CUsdaTable::ReadFile(InstalledUsdaTablePath());
    return *table;
}
