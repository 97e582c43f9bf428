// SPDX-License-Identifier: GPL-3.0-or-later
// figurel-cli: look up foods and read and build day files from a shell.
#include <iostream>
#include <string>
#include <vector>

#include "cli/command_table.h"
#include "cli/commands.h"
#include "cli/print_forward.h"
#include "data/personal_food_db.h"

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string userFood = kPersonalFoodFileName;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--help" || args[i] == "-h") {
            std::cout << UsageText();
            return 0;
        }
        if (args[i] == "--version") {
            std::cout << "figurel-cli " << FIGUREL_VERSION << '\n';
            return 0;
        }
        if (args[i] == "--userfood") {
            if (i + 1 == args.size())
                return ReportError(CliError("--userfood needs a path", true));
            userFood = args[i + 1];
            // The option and its path are taken out, so "show --userfood p day" becomes "show day"
            // and the command sees only its own words. The scan stops here; later words are left
            // to the command.
            args.erase(args.begin() + static_cast<std::ptrdiff_t>(i), args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
            break;
        }
    }
    try {
        // Options come before the command; the command's own follow it.
        if (!args.empty() && args[0].starts_with('-'))
            throw CliError(UnknownOptionMessage(args[0]), true);
        // A null run marks the command for the other program. RunPrintProgram does not return, and
        // it comes before OpenPersonalFoods because that program opens the file itself; opening it
        // here too could warn twice.
        if (const CliCommand* command = FindCommand(args); command && !command->run)
            RunPrintProgram(userFood, args);
        // Commands look up food numbers in this database, so it is opened before they run.
        OpenPersonalFoods(userFood);
        RunCommand(args, std::cout);
    } catch (const CliError& e) {
        return ReportError(e);
    }
    return 0;
}
