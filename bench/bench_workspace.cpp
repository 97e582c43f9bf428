// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/bench_workspace.h"

#include <stdlib.h>

#include <filesystem>

namespace {

// Writes canned settings into a fresh folder, points FIGUREL_INI at them and makes that folder the
// current directory until destruction.
constexpr std::string_view kAnsweredSettings =
    "[Caloric Need]\nAge=40\nIdeal Weight=180\nActivity=5\n"
    "[NIP]\nF1=1800\nF2=50\nF3=200\nF4=40\nT1=2200\nT2=70\nT3=300\nT4=60\n"
    "[CalExp]\nCurrent Weight=180\n";

}  // namespace

CBenchWorkspace::CBenchWorkspace(std::string_view purpose)
    : m_folder(purpose), m_previous(std::filesystem::current_path().string())
{
    const std::string settings = m_folder.PathOf("figurel.INI");
    WriteWholeFile(settings, kAnsweredSettings);
    ::setenv("FIGUREL_INI", settings.c_str(), 1);
    std::filesystem::current_path(m_folder.PathOf(""));
}

CBenchWorkspace::~CBenchWorkspace()
{
    // Leaves the folder before m_folder, destroyed after this body, deletes it; the error code
    // keeps a failed change from throwing.
    std::error_code ignored;
    std::filesystem::current_path(m_previous, ignored);
}
