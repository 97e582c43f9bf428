// SPDX-License-Identifier: GPL-3.0-or-later
// Which file a path names and how it stood when it was last seen, so that a
// change by another program can be noticed before it is overwritten.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;

    bool operator==(const FileIdentity&) const = default;
    // The same file, whatever has happened to it since.
    bool SameFileAs(const FileIdentity& other) const { return device == other.device && inode == other.inode; }
};

// The file path names now (through symbolic links); nothing when there is
// none or it cannot be looked at.
std::optional<FileIdentity> IdentityOf(const std::string& path);

// Whether two paths name one file (two links of it, say); paths that cannot
// be looked at are the same only when they are equal.
bool IsSameFile(const std::string& a, const std::string& b);
