// SPDX-License-Identifier: GPL-3.0-or-later
// figurel-cli-print: the print command of figurel-cli, which starts it as
// "figurel-cli-print --userfood PATH print ...". It is a program of its own
// so that only printing loads Qt.
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/print_command.h"

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() < 3 || args[0] != "--userfood" || args[2] != "print")
            throw CliError("figurel-cli-print is started by figurel-cli: use figurel-cli print", true);
        OpenPersonalFoods(args[1]);
        args.erase(args.begin(), args.begin() + 2);
        PrintDayToPdf(args);
    } catch (const CliError& e) {
        return ReportError(e);
    }
    return 0;
}
