// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/launch_options.h"

namespace {

// The value of "--name VALUE" or "--name=VALUE"; advances i past it.
bool TakeValue(const QStringList& arguments, qsizetype& i, const QString& name, QString& value, QString& error)
{
    const QString& argument = arguments[i];
    if (argument.startsWith(name + QLatin1Char('='))) {
        value = argument.mid(name.size() + 1);
        return true;
    }
    if (argument != name)
        return false;
    if (i + 1 >= arguments.size()) {
        error = QStringLiteral("%1 needs a value").arg(name);
        return true;
    }
    value = arguments[++i];
    return true;
}

}  // namespace

CLaunchOptions ParseLaunchOptions(const QStringList& arguments)
{
    CLaunchOptions options;
    QStringList rest;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (TakeValue(arguments, i, QStringLiteral("--dialog"), options.dialog, options.error) ||
            TakeValue(arguments, i, QStringLiteral("--screenshot"), options.screenshot, options.error) ||
            TakeValue(arguments, i, QStringLiteral("--help-topic"), options.helpTopic, options.error))
            continue;
        if (argument == QLatin1String("--quit-after-start"))
            options.quitAfterStart = true;
        else if (argument == QLatin1String("--help") || argument == QLatin1String("-h"))
            options.help = true;
        else if (argument == QLatin1String("--version"))
            options.version = true;
        else if (argument.startsWith(QLatin1String("--")) && options.error.isEmpty())
            options.error = QStringLiteral("unknown option %1").arg(argument);
        else
            rest << argument;
    }
    options.commandLine = rest.join(QLatin1Char(' '));
    return options;
}

QString LaunchUsage(const QStringList& dialogNames)
{
    return QStringLiteral(
               "Usage: figurel [FILE.fg3 | -e] [options]\n"
               "\n"
               "  FILE.fg3              open this day (handed to the running program if there is one)\n"
               "  -e                    start without a day\n"
               "  --screenshot FILE     save a picture of the main window once started, then end\n"
               "  --quit-after-start    end once the main window is shown and idle\n"
               "  --dialog NAME         open one dialog only (with --screenshot: save its picture)\n"
               "                        NAME: %1\n"
               "  --help-topic PAGE     once started, open the help window at PAGE[#PLACE]\n"
               "                        (with --screenshot: save its picture)\n"
               "  -h, --help            show this help and end\n"
               "  --version             show the version and end\n"
               "\n"
               "Inside the program, F1 opens the manual at the topic of where you are.\n")
        .arg(dialogNames.join(QStringLiteral(", ")));
}

StartKind StartKindOf(const QString& commandLine)
{
    if (commandLine.isEmpty())
        return StartKind::NewDay;
    // Only the option on its own: an absolute path such as /etc/day.fg3
    // begins with "/e" as well.
    const QString first = commandLine.section(QLatin1Char(' '), 0, 0);
    if (first.size() == 2 && (first[0] == QLatin1Char('-') || first[0] == QLatin1Char('/')) &&
        first[1].toLower() == QLatin1Char('e'))
        return StartKind::ShellOpen;
    return StartKind::OpenFile;
}
