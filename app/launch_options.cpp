// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/launch_options.h"

#include <QCoreApplication>
#include <QFile>

namespace {

// Turns the program's arguments into options plus one command line, and classes that line as a new
// day, a start without a day, or a file to open. Parsing keeps what it does not recognise as bytes
// joined by spaces, and StartKindOf looks only at the first word of the result, so the two must
// agree on how a file name is spelled. main parses twice: first on the full list, for the options,
// then on what Qt leaves, for the command line alone.
constexpr char kEndOfOptions[] = "--";

// The value of "--name VALUE" or "--name=VALUE"; advances i past it.
bool TakeValue(const QByteArrayList& arguments, qsizetype& i, const QByteArray& name, QString& value,
               QString& error)
{
    const QByteArray& argument = arguments[i];
    // The '=' is part of the match, so "--dialogs=x" is not taken for "--dialog"; a value may
    // itself contain '='.
    if (argument.startsWith(name + '=')) {
        value = QFile::decodeName(argument.mid(name.size() + 1));
        return true;
    }
    if (argument != name)
        return false;
    if (i + 1 >= arguments.size()) {
        error = QStringLiteral("%1 needs a value").arg(QString::fromLatin1(name));
        // Still true: the option was recognised, so the caller must not go on to report it as
        // unknown.
        return true;
    }
    value = QFile::decodeName(arguments[++i]);
    return true;
}

}  // namespace

CLaunchOptions ParseLaunchOptions(const QByteArrayList& arguments)
{
    CLaunchOptions options;
    QByteArrayList rest;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QByteArray& argument = arguments[i];
        if (argument == kEndOfOptions) {
            // StartKindOf splits at spaces, so a file named "-e notes.fg3" would read as -e too;
            // it becomes "./-e notes.fg3", and "/e" becomes "/./e". Only the first name can be
            // misread, and only when nothing precedes it in rest.
            QByteArrayList names = arguments.mid(i + 1);
            // After "--" even -e or /e names a file: spelled so that it reads
            // as one, the same file.
            if (rest.isEmpty() && !names.isEmpty() && StartKindOf(names.constFirst()) == StartKind::ShellOpen)
                names.first().prepend(names.constFirst().startsWith('-') ? "./" : "/.");
            rest << names;
            break;
        }
        if (TakeValue(arguments, i, "--dialog", options.dialog, options.error) ||
            TakeValue(arguments, i, "--screenshot", options.screenshot, options.error) ||
            TakeValue(arguments, i, "--help-topic", options.helpTopic, options.error))
            continue;
        // An unrecognised word with a single dash goes to rest and is not reported as unknown,
        // since it may be one of Qt's. Of several unknown "--" options the first is the one
        // reported.
        if (argument == "--quit-after-start")
            options.quitAfterStart = true;
        else if (argument == "--today")
            options.today = true;
        else if (argument == "--help" || argument == "-h")
            options.help = true;
        else if (argument == "--version")
            options.version = true;
        else if (argument.startsWith("--") && options.error.isEmpty())
            options.error = QStringLiteral("unknown option %1").arg(QFile::decodeName(argument));
        else
            rest << argument;
    }
    // A name typed without quotes, such as my day.fg3, arrives as two arguments and is whole again
    // here.
    options.commandLine = rest.join(' ');
    if (options.today && !rest.isEmpty() && options.error.isEmpty())
        options.error = QStringLiteral("--today opens a day of its own and takes no FILE");
    return options;
}

// The count is also the index of "--" in argv. For figurel -style fusion -- -e it is 3, and main's
// arguments.mid(3 - 1), a list without the program name, starts at the "--", so the second parse
// still sees it.
int ArgumentCountForQt(int argc, const char* const* argv)
{
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], kEndOfOptions) == 0)
            return i;
    return argc;
}

QString LaunchUsage(const QStringList& dialogNames)
{
    // The text is the key for its translation, and %1 is filled in afterwards, so each translation
    // has to keep it.
    return QCoreApplication::translate(
               "CLaunchOptions",
               "Usage: figurel [--] [FILE.fg3]\n"
               "       figurel -e\n"
               "       figurel --today\n"
               "       figurel [--screenshot PNG] [--quit-after-start]\n"
               "       figurel --dialog NAME [--screenshot PNG]\n"
               "       figurel --help-topic PAGE[#PLACE] [--screenshot PNG]\n"
               "       figurel --help | --version\n"
               "\n"
               "  FILE.fg3              open this day (handed to the running program if there is one)\n"
               "  -e                    start without a day\n"
               "  --today               open the day of today's date (YYYY-MM-DD.fg3) in the days\n"
               "                        folder, made empty if missing\n"
               "  --                    what follows is the file's name, even if it begins with -\n"
               "  --screenshot PNG      save a picture of the main window once started, then end\n"
               "  --quit-after-start    end once the main window is shown and idle\n"
               "  --dialog NAME         open one dialog only (with --screenshot: save its picture)\n"
               "                        NAME: %1\n"
               "  --help-topic PAGE     once started, open the help window at PAGE[#PLACE] of the\n"
               "                        manual (with --screenshot: save its picture)\n"
               "  -h, --help            show this help and end\n"
               "  --version             show the version and end\n"
               "Qt's own options (-platform, -style, -display, ...) are left to Qt.\n"
               "\n"
               "Inside the program, F1 opens the manual at the topic of where you are.\n")
        .arg(dialogNames.join(QStringLiteral(", ")));
}

StartKind StartKindOf(const QByteArray& commandLine)
{
    if (commandLine.isEmpty())
        return StartKind::NewDay;
    // Only the option on its own: an absolute path such as /etc/day.fg3
    // begins with "/e" as well.
    const QByteArray first = commandLine.split(' ').constFirst();
    // The size is tested first because a leading space makes the first word empty.
    if (first.size() == 2 && (first[0] == '-' || first[0] == '/') && (first[1] == 'e' || first[1] == 'E'))
        return StartKind::ShellOpen;
    return StartKind::OpenFile;
}
