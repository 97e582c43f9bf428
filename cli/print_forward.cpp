// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/print_forward.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "cli/commands.h"

void RunPrintProgram(const std::string& userFood, const std::vector<std::string>& args)
{
    std::error_code error;
    // On Linux this link leads to the running executable, however it was called, so the helper is
    // found beside it without searching PATH.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        throw CliError("cannot tell where figurel-cli is, to start figurel-cli-print from there: " + error.message());
    const std::string program = (self.parent_path() / FIGUREL_PRINT_HELPER).lexically_normal().string();

    // main has removed --userfood from args, so it is put back in front, where figurel-cli-print
    // expects it.
    std::vector<std::string> forwarded{program, "--userfood", userFood};
    forwarded.insert(forwarded.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // These pointers lead into forwarded, which must not change before execv.
    for (std::string& arg : forwarded)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    throw CliError("cannot start " + program + ": " + std::strerror(errno));
}
