// The command line: the developer options come out, and what remains says
// how the program starts.
#include <QtTest>

#include "app/launch_options.h"

Q_DECLARE_METATYPE(StartKind)

class LaunchOptionsTest : public QObject {
    Q_OBJECT
private slots:
    void startKind_data();
    void startKind();
    void optionsComeOutOfTheCommandLine();
    void aMissingValueIsAnError();
};

void LaunchOptionsTest::startKind_data()
{
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<StartKind>("kind");
    QTest::newRow("nothing") << "" << StartKind::NewDay;
    for (const char* option : {"-e", "/e", "-E", "/E"})
        QTest::newRow(option) << option << StartKind::ShellOpen;
    QTest::newRow("option and more") << "-e /home/me/day.fg3" << StartKind::ShellOpen;
    // An absolute path starts with "/e" too and is still a path.
    QTest::newRow("path under /etc") << "/etc/day.fg3" << StartKind::OpenFile;
    QTest::newRow("path starting -edit") << "-edit.fg3" << StartKind::OpenFile;
    QTest::newRow("relative path") << "day.fg3" << StartKind::OpenFile;
}

void LaunchOptionsTest::startKind()
{
    QFETCH(QString, commandLine);
    QFETCH(StartKind, kind);
    QCOMPARE(StartKindOf(commandLine), kind);
}

void LaunchOptionsTest::optionsComeOutOfTheCommandLine()
{
    const CLaunchOptions options = ParseLaunchOptions(
        {"My", "--screenshot", "/tmp/a.png", "day.fg3", "--quit-after-start", "--dialog=caloric-need"});
    QCOMPARE(options.screenshot, QString("/tmp/a.png"));
    QCOMPARE(options.dialog, QString("caloric-need"));
    QVERIFY(options.quitAfterStart);
    QVERIFY(options.error.isEmpty());
    // A path the shell split at its blank is whole again.
    QCOMPARE(options.commandLine, QString("My day.fg3"));
    QCOMPARE(ParseLaunchOptions({"-e"}).commandLine, QString("-e"));
}

void LaunchOptionsTest::aMissingValueIsAnError()
{
    QVERIFY(!ParseLaunchOptions({"--screenshot"}).error.isEmpty());
    QVERIFY(!ParseLaunchOptions({"day.fg3", "--dialog"}).error.isEmpty());
}

QTEST_APPLESS_MAIN(LaunchOptionsTest)
#include "launch_options_test.moc"
