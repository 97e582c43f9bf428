// SPDX-License-Identifier: GPL-3.0-or-later
// Paths as the file system holds them: bytes, which need not be UTF-8, so a
// name from the command line or a later start reaches open() unchanged.
#pragma once

#include <QByteArray>

// The absolute form of path, without "." and ".." parts or doubled and
// trailing slashes; relative paths are taken from the current folder.
QByteArray FullLocalPath(const QByteArray& path);
