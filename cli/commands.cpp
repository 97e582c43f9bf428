// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands.h"

#include <cstdio>
#include <iostream>

#include "cli/command_table.h"
#include "data/personal_food_db.h"

void OpenPersonalFoods(const std::string& path)
{
    // Open has to come first, because the warning is drawn from the database in the state Open
    // leaves it.
    PersonalFoods().Open(path);
    const std::string warning = PersonalFoodWarning(PersonalFoods(), path);
    if (!warning.empty())
        std::cerr << "figurel-cli: " << warning << '\n';
}

int ReportError(const CliError& error)
{
    // Whatever the program wrote to standard output goes out first.
    std::cout.flush();
    // UsageText returns a temporary that lives until the whole call ends, so the c_str pointer
    // stays valid here.
    std::fprintf(stderr, "figurel-cli: %s\n%s", error.what(), error.m_usage ? UsageText().c_str() : "");
    return error.m_usage ? 2 : 1;
}
