// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's own list of recently used files ($XDG_DATA_HOME/
// recently-used.xbel, in the desktop bookmark format), which file choosers
// and launchers show: days opened and saved are added to it as the
// desktop's own programs add theirs.
#pragma once

#include <QByteArray>
#include <QString>

#include <string>

struct CRecentUse {
    QString uri;         // file:///home/me/day.fg3
    QString mimeType;    // the day files' type
    QString application; // the program's name, as the desktop lists it
    QString exec;        // its command line, %u standing for the file
    QString stamp;       // now, as UTC in ISO 8601
};

// xbel with use recorded: the file's entry gets the new time and this
// program's count one up (its other programs, groups and anything else
// kept); a file not yet listed is added at the end; every other entry is
// copied as it is. An empty xbel starts a list. Returns nothing when xbel
// is not a bookmark list, which is then left as it is.
QByteArray WithRecentUse(const QByteArray& xbel, const CRecentUse& use);

// Where the list is: $XDG_DATA_HOME, else ~/.local/share.
std::string DesktopRecentFilesPath();

// Records that the day at path (absolute, as the system spells it) was used
// now, under the list's lock and written whole. A list that cannot be
// read, understood or written is left as it is; false then.
bool AddToDesktopRecentFiles(const std::string& path);
