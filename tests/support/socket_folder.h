// SPDX-License-Identifier: GPL-3.0-or-later
// Where tests make the folders that hold sockets. A socket's path holds at
// most 107 bytes, which a TMPDIR deep in a build tree may leave too few of,
// so such a folder is made in /tmp (QTemporaryDir(kSocketFolderTemplate));
// it goes with the test.
#pragma once

#include <QString>

inline const QString kSocketFolderTemplate = QStringLiteral("/tmp/figurel-test-XXXXXX");
