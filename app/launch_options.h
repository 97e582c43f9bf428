// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line: the developer options, and what is left of
// it, which says how the program starts.
#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <QStringList>

struct CLaunchOptions {
    QString dialog;           // --dialog NAME: open only that dialog
    QString screenshot;       // --screenshot FILE: save a picture once idle, then end
    QString helpTopic;        // --help-topic PAGE[#PLACE]: open the help window there once started
    bool quitAfterStart = false;  // --quit-after-start: end once started and idle
    bool today = false;       // --today: open the day of today's date from the days folder
    bool help = false;        // --help
    bool version = false;     // --version
    QString error;            // what was wrong with the options, if anything
    // The other arguments, joined by single spaces, as the bytes they came
    // in: a file name need not be text in any encoding.
    QByteArray commandLine;
};

// arguments without the program's own name, as the system passed them. An
// unknown "--" option is an error; anything else that is not an option
// belongs to the command line, and so does everything after "--".
CLaunchOptions ParseLaunchOptions(const QByteArrayList& arguments);

// How many of argv Qt is to read for its own options (-platform, -style,
// -display, ...): those before a "--", which ends them for Qt as well.
int ArgumentCountForQt(int argc, const char* const* argv);

QString LaunchUsage(const QStringList& dialogNames);

enum class StartKind {
    NewDay,     // an empty command line
    ShellOpen,  // -e, /e, -E or /E: the shell sends what to open separately
    OpenFile,   // anything else is the path of a day file
};

StartKind StartKindOf(const QByteArray& commandLine);
