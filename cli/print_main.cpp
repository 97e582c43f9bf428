// SPDX-License-Identifier: GPL-3.0-or-later
// figurel-cli-print: the print command of figurel-cli, which starts it as
// "figurel-cli-print --userfood PATH print ...". It is a program of its own
// so that only printing loads Qt.
#include <string>
#include <vector>

#include "cli/command_table.h"
#include "cli/commands.h"
#include "cli/print_command.h"

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    try {
        const bool started = args.size() >= 3 && args[0] == "--userfood";
        const std::vector<std::string> words(args.begin() + (started ? 2 : 0), args.end());
        const CliCommand* command = started ? FindCommand(words) : nullptr;
        // The one command figurel-cli leaves to this program is the one it cannot run itself.
        if (!command || command->run)
            throw CliError("figurel-cli-print is started by figurel-cli: use figurel-cli print", true);
        OpenPersonalFoods(args[1]);
        PrintDayToPdf(ReadArguments(*command, words));
    } catch (const CliError& e) {
        return ReportError(e);
    }
    return 0;
}
