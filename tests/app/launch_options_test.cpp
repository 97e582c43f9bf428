// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: the developer options come out, and what remains says
// how the program starts.
#include <QtTest>

#include "app/launch_options.h"

// Feeds argument lists to the option parser and compares the record it returns: the option values,
// the flags, an error text, and the remaining arguments joined into one command line of bytes.
// That command line is what StartKindOf then sorts into a kind of start, so the double dash tests
// run the two in sequence. Cases that differ only in data come from tables filled by the _data
// functions. The metatype declaration below lets such a table hold a StartKind column.
Q_DECLARE_METATYPE(StartKind)

class LaunchOptionsTest : public QObject {
    Q_OBJECT
private slots:
    void startKind_data();
    void startKind();
    void optionsComeOutOfTheCommandLine();
    void aMissingValueIsAnError();
    void unknownOptionsAreErrors_data();
    void unknownOptionsAreErrors();
    void helpAndVersionAreAsked();
    void doubleDashEndsTheOptions_data();
    void doubleDashEndsTheOptions();
    void qtReadsUpToTheDoubleDash();
};

void LaunchOptionsTest::startKind_data()
{
    QTest::addColumn<QByteArray>("commandLine");
    QTest::addColumn<StartKind>("kind");
    QTest::newRow("nothing") << QByteArray() << StartKind::NewDay;
    // Both lead characters and both letter cases must match; the option's text also names its row.
    for (const char* option : {"-e", "/e", "-E", "/E"})
        QTest::newRow(option) << QByteArray(option) << StartKind::ShellOpen;
    // Text after the option does not matter once a blank ends the option.
    QTest::newRow("option and more") << QByteArray("-e /home/me/day.fg3") << StartKind::ShellOpen;
    // An absolute path starts with "/e" too and is still a path.
    QTest::newRow("path under /etc") << QByteArray("/etc/day.fg3") << StartKind::OpenFile;
    // The first two characters alone do not decide: here "-e" runs on into a name, so this is a
    // file.
    QTest::newRow("path starting -edit") << QByteArray("-edit.fg3") << StartKind::OpenFile;
    QTest::newRow("relative path") << QByteArray("day.fg3") << StartKind::OpenFile;
    // The byte 0xE9 followed by a dot is not valid UTF-8, so the kind has to be told from raw
    // bytes, without decoding.
    QTest::newRow("a name in Latin-1") << QByteArray("caf\xe9.fg3") << StartKind::OpenFile;
}

void LaunchOptionsTest::startKind()
{
    QFETCH(QByteArray, commandLine);
    QFETCH(StartKind, kind);
    QCOMPARE(StartKindOf(commandLine), kind);
}

void LaunchOptionsTest::optionsComeOutOfTheCommandLine()
{
    // Covers both ways of giving a value: as the next argument, which is then used up, and after
    // an equals sign. The two plain words around the options keep their order.
    const CLaunchOptions options = ParseLaunchOptions(
        {"My", "--screenshot", "/tmp/a.png", "day.fg3", "--quit-after-start", "--dialog=caloric-need"});
    QCOMPARE(options.screenshot, QString("/tmp/a.png"));
    QCOMPARE(options.dialog, QString("caloric-need"));
    QVERIFY(options.quitAfterStart);
    QVERIFY(options.error.isEmpty());
    // A path the shell split at its blank is whole again.
    QCOMPARE(options.commandLine, QByteArray("My day.fg3"));
    // The list holds no program name, so its first element is already a real argument and must not
    // be skipped.
    QCOMPARE(ParseLaunchOptions({"-e"}).commandLine, QByteArray("-e"));
    // Its bytes are the system's, whatever they spell.
    QCOMPARE(ParseLaunchOptions({"caf\xe9", "\xff.fg3"}).commandLine, QByteArray("caf\xe9 \xff.fg3"));
}

void LaunchOptionsTest::aMissingValueIsAnError()
{
    QVERIFY(!ParseLaunchOptions({"--screenshot"}).error.isEmpty());
    // The value has to follow its option; a word standing before it does not serve.
    QVERIFY(!ParseLaunchOptions({"day.fg3", "--dialog"}).error.isEmpty());
}

void LaunchOptionsTest::unknownOptionsAreErrors_data()
{
    QTest::addColumn<QByteArrayList>("arguments");
    // An empty text in this column means the arguments are accepted.
    QTest::addColumn<QString>("error");
    QTest::newRow("unknown") << QByteArrayList{"--frobnicate"} << "unknown option --frobnicate";
    QTest::newRow("after a day") << QByteArrayList{"day.fg3", "--versions"} << "unknown option --versions";
    // Parsing reports the first offender, and a later one does not replace it.
    QTest::newRow("first of two") << QByteArrayList{"--a", "--b"} << "unknown option --a";
    // The shell's own option and paths are not options of ours.
    QTest::newRow("shell open") << QByteArrayList{"-e"} << "";
    // A single dash does not make an unknown option; the word stays in the command line as a
    // possible file name.
    QTest::newRow("path with a dash") << QByteArrayList{"-edit.fg3"} << "";
    // Today's day is the day to open: no other goes with it.
    QTest::newRow("today") << QByteArrayList{"--today"} << "";
    QTest::newRow("today and a day") << QByteArrayList{"--today", "day.fg3"}
                                     << "--today opens a day of its own and takes no FILE";
}

void LaunchOptionsTest::unknownOptionsAreErrors()
{
    QFETCH(QByteArrayList, arguments);
    QFETCH(QString, error);
    QCOMPARE(ParseLaunchOptions(arguments).error, error);
}

void LaunchOptionsTest::helpAndVersionAreAsked()
{
    QVERIFY(ParseLaunchOptions({"--help"}).help);
    QVERIFY(ParseLaunchOptions({"-h"}).help);
    QVERIFY(ParseLaunchOptions({"--version"}).version);
    QVERIFY(!ParseLaunchOptions({"day.fg3"}).version);
    // An option that was recognised leaves nothing behind that could be taken for a file.
    QVERIFY(ParseLaunchOptions({"--version"}).commandLine.isEmpty());
    QCOMPARE(ParseLaunchOptions({"--help-topic", "files.html#save"}).helpTopic, QString("files.html#save"));
    QVERIFY(!ParseLaunchOptions({"--help-topic"}).error.isEmpty());
}

void LaunchOptionsTest::doubleDashEndsTheOptions_data()
{
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<QByteArray>("commandLine");
    QTest::newRow("a day") << QByteArrayList{"--", "day.fg3"} << QByteArray("day.fg3");
    // Past the double dash even a known option is plain text, so the help flag must stay unset.
    QTest::newRow("a day named like an option") << QByteArrayList{"--", "--help"} << QByteArray("--help");
    QTest::newRow("options before it") << QByteArrayList{"--quit-after-start", "--", "--x", "y"} << QByteArray("--x y");
    // Only the first double dash is removed; the second is kept as text, giving "-- a".
    QTest::newRow("a second one is a name") << QByteArrayList{"--", "--", "a"} << QByteArray("-- a");
    QTest::newRow("nothing after it") << QByteArrayList{"--"} << QByteArray();
    // The shell's own option is a file's name there, still naming that file.
    QTest::newRow("a day named -e") << QByteArrayList{"--", "-e"} << QByteArray("./-e");
    // An absolute path cannot take "./" in front, so the "./" goes in after the slash: "/E"
    // becomes "/./E", the same file but no longer the shell's option.
    QTest::newRow("a day named /E") << QByteArrayList{"--", "/E", "x"} << QByteArray("/./E x");
}

void LaunchOptionsTest::doubleDashEndsTheOptions()
{
    QFETCH(QByteArrayList, arguments);
    QFETCH(QByteArray, commandLine);
    const CLaunchOptions options = ParseLaunchOptions(arguments);
    QCOMPARE(options.error, QString());
    QVERIFY(!options.help);
    QCOMPARE(options.commandLine, commandLine);
    // The empty command line is let through because its kind is NewDay; whatever else follows a
    // double dash must be a file to open.
    QVERIFY(commandLine.isEmpty() || StartKindOf(options.commandLine) == StartKind::OpenFile);
}

void LaunchOptionsTest::qtReadsUpToTheDoubleDash()
{
    // The double dash has index 3, so Qt is given the 3 arguments before it and does not take the
    // file named "-platform" for its own option.
    const char* withDash[] = {"figurel", "-style", "fusion", "--", "-platform"};
    QCOMPARE(ArgumentCountForQt(5, withDash), 3);
    const char* without[] = {"figurel", "-platform", "offscreen", "day.fg3"};
    // With no double dash the full count of 4 comes back.
    QCOMPARE(ArgumentCountForQt(4, without), 4);
}

// No application object is created; the parsing functions tested here have to work without one.
QTEST_APPLESS_MAIN(LaunchOptionsTest)
#include "launch_options_test.moc"
