// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing a file so that a failure part-way never costs its old contents,
// and two writers at once never cost each other's.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "data/file.h"

// Makes a file's new bytes from its old ones: reads old (null where there is
// no file yet) and writes the new bytes to out.
using FileUpdate = std::function<void(CByteStream* old, CByteStream& out)>;

// Who may read and write a file the update makes new: whom the umask lets,
// or its owner alone (for what must never reach another user).
enum class NewFileAccess { asUmaskAllows, ownerOnly };

// Replaces the file at path with what update makes of its old bytes, holding
// the file's exclusive lock (see FileLock) from before the old bytes are read
// until the new ones are in place, so that no other writer's change comes in
// between and is lost, and no reader sees half a file.
//
// The new bytes go to a temporary file beside the target, are synced and
// renamed over it (through symbolic links, dangling ones too, to the file
// they name), keeping the old file's permissions, owner and group; a new
// file gets the permissions access says. Where a
// rename would make it another file (it has other names, its folder takes no
// new file, or its owner or group is not the saver's to give) the new bytes
// are made in memory and then written over the old ones under the lock, the
// old bytes put back on failure. A new file is put in place only where no
// other program made one meanwhile; update is then called again with that
// file's bytes, so it must change nothing but out until this returns.
//
// A save that dies leaves no temporary file for good (see
// RemoveStaleTemporaries). A target that is not a regular file or is not
// writable is refused, root or not, and one whose lock another holds for
// kLockWait counts as opened by someone else. Throws CFileException, or
// whatever update throws; the old file is then as it was.
void UpdateFileAtomically(const std::string& path, const FileUpdate& update,
                          NewFileAccess access = NewFileAccess::asUmaskAllows);

// Removes from folder what saves killed part-way left there: regular files
// named like a save's temporary file (".NAME.XXXXXX", the X six ASCII
// letters or digits) whose NAME isOurs takes for a file of ours, untouched
// for a minute, owned by this user and locked by no save still running.
// Anything else is left alone, whatever its name.
void RemoveStaleTemporaries(const std::string& folder, const std::function<bool(std::string_view name)>& isOurs);

// Makes folder and each missing folder above it, readable by their owner
// alone (0700) as the desktop's base folders are to be made; true when
// folder is then a folder (an empty one, the current, is).
bool MakePrivateFolders(const std::filesystem::path& folder);
