// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/file_identity.h"

#include <sys/stat.h>

// Identifies a file by what stat reports, following symbolic links, so different paths to one file
// can be matched; a path that stat fails on has no identity.
std::optional<FileIdentity> IdentityOf(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return std::nullopt;
    return FileIdentity{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
                        static_cast<std::int64_t>(info.st_size), static_cast<std::int64_t>(info.st_mtim.tv_sec),
                        static_cast<std::int64_t>(info.st_mtim.tv_nsec)};
}

bool IsSameFile(const std::string& a, const std::string& b)
{
    const std::optional<FileIdentity> first = IdentityOf(a);
    const std::optional<FileIdentity> second = IdentityOf(b);
    // When either file has no identity, only identical path strings count as the same.
    return first && second ? first->SameFileAs(*second) : a == b;
}
