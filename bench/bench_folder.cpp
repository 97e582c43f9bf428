// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/bench_folder.h"

#include <cerrno>
#include <fstream>
#include <stdexcept>
#include <stdlib.h>
#include <system_error>

// Makes a uniquely named directory under the system's temporary path, hands out paths inside it
// and removes the whole tree on destruction.
CBenchFolder::CBenchFolder(std::string_view purpose)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "figurel-bench-").string();
    // mkdtemp needs the six X's at the end and overwrites them in place, so pattern then holds the
    // real name.
    pattern.append(purpose).append("-XXXXXX");
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::filesystem::filesystem_error("mkdtemp", pattern, std::error_code(errno, std::generic_category()));
    m_path = pattern;
}

CBenchFolder::~CBenchFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::string CBenchFolder::PathOf(std::string_view name) const
{
    return (m_path / name).string();
}

void WriteWholeFile(const std::string& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Buffered bytes may fail only at the flush; a failed open is caught here too.
    if (!out.flush())
        throw std::runtime_error("cannot write " + path);
}
