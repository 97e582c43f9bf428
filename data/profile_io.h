// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file access for the settings file: a bounded read, and a change made
// from the old bytes to the new under the file's lock.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

// A settings file is a few kilobytes, though one that holds other programs'
// sections too may be far larger. The bound only keeps a file that is no
// settings file from filling memory at every read: beyond it nothing is read,
// and a file that large is never rewritten, so nothing past it can be lost.
inline constexpr std::size_t kMaxProfileBytes = std::size_t{16} << 20;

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

// Why a write of the settings left the file as it was.
enum class ProfileWriteFailure {
    kNone,         // it was written
    kRefusedText,  // the section, key or text would not read back as written
    kTooLarge,     // the file is beyond kMaxProfileBytes
    kNotText,      // the file holds NUL bytes
    kNotAFile,     // a folder, a pipe or a device has the file's name
    kUnwritable,   // no permission, no room, a lock held elsewhere, a failing disk
};

// Reads the file, holding its lock shared so that no write is seen half-way.
ProfileBytes ReadProfileBytes(const std::string& path);

// Makes the settings file's new bytes from its old ones: puts them in updated
// and returns kNone, or returns why the file is to stay as it is.
using ProfileChange = std::function<ProfileWriteFailure(const ProfileBytes& old, std::string& updated)>;

// Reads the file as ReadProfileBytes does, lets change make the new bytes and
// puts them in place of the old (see UpdateFileAtomically), all under the
// file's lock, so that a write another program makes at the same time is
// never lost. Missing folders are made. On a failure the old file is as it
// was.
ProfileWriteFailure UpdateProfileBytes(const std::string& path, const ProfileChange& change);
