// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program's socket lives: a folder of this user's alone, so no
// other user can plant a file there, hold a lock in it or take its names.
#pragma once

#include <QByteArray>

// The user's runtime folder when it is theirs alone; else a folder of their
// own in the temporary folder, which MakePrivateFolder makes.
QByteArray PrivateRuntimeFolder();

// The folder the file at path is in.
QByteArray FolderOf(const QByteArray& path);

// Makes folder, mode 0700, when nothing is there, and says whether it is
// this user's alone: a folder, not a symbolic link, theirs, closed to
// everyone else. Nothing in a folder that is not is used.
bool MakePrivateFolder(const QByteArray& folder);

// An exclusive lock on the file at path, made 0600 when missing, had within
// milliseconds: the descriptor that holds it, or -1.
int LockWithin(const QByteArray& path, int milliseconds);
