// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file access for the settings file: a bounded read and an atomic replace.
#pragma once

#include <cstddef>
#include <string>

// A settings file is a few kilobytes. Anything beyond this bound is not read,
// and a file that large is never rewritten, so nothing past it can be lost.
inline constexpr std::size_t kMaxProfileBytes = std::size_t{1} << 20;

enum class ProfileReadStatus {
    kComplete,    // the whole file is in bytes
    kMissing,     // no such file; bytes is empty
    kTruncated,   // bytes holds the first kMaxProfileBytes only
    kUnreadable,  // not a regular file, or reading failed; bytes is empty
};

struct ProfileBytes {
    ProfileReadStatus status = ProfileReadStatus::kMissing;
    std::string bytes;
};

ProfileBytes ReadProfileBytes(const std::string& path);

// Writes bytes to a temporary file beside the target (through a symbolic link
// to the file it names), syncs it and renames it over the target, creating
// missing folders. A target that is not a regular file or has no write
// permission is refused. On false the old file is as it was.
bool ReplaceProfileBytes(const std::string& path, const std::string& bytes);
