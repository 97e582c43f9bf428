// SPDX-License-Identifier: GPL-3.0-or-later
// What the fuzz targets share: invariant checks and files in a private folder.
#pragma once

#include <string>
#include <string_view>

// Aborts with a message when an invariant does not hold, so the fuzzer stops
// and keeps the input that broke it.
void Require(bool holds, const char* invariant);

// A path in a folder of this process's own under $TMPDIR (or /tmp), made on
// first use and removed when the process ends normally.
std::string ScratchPath(std::string_view name);

// Replaces the file at path with bytes, aborting when it cannot.
void WriteScratchFile(const std::string& path, std::string_view bytes);
