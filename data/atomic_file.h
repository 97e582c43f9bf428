// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing a file so that a failure part-way never costs its old contents.
#pragma once

#include <functional>
#include <string>

#include "data/file.h"

// Writes what write puts out to a temporary file beside the target, syncs it
// and renames it over the target (through symbolic links, dangling ones too,
// to the file they name), keeping the old file's permissions, owner and
// group. Where a rename would make it another file (it has other names, its
// folder takes no new file, or its owner or group is not the saver's to
// give) the file is rewritten in place instead, its old bytes put back on
// failure. A save that
// dies leaves no temporary file for good. A target that is not a regular
// file or is not writable is refused, root or not. Throws CFileException, or
// whatever write throws; the old file is then as it was.
void ReplaceFileAtomically(const std::string& path, const std::function<void(CByteStream&)>& write);
