// Replacing a file so that a failure part-way never costs its old contents.
#pragma once

#include <functional>
#include <string>

#include "data/file.h"

// Writes what write puts out to a temporary file beside the target, syncs it
// and renames it over the target (through a symbolic link, to the file it
// names), keeping the old file's permissions. A target that is not a regular
// file or is not writable is refused, root or not. Throws CFileException, or
// whatever write throws, after removing the temporary file; the old file is
// then as it was.
void ReplaceFileAtomically(const std::string& path, const std::function<void(CByteStream&)>& write);
