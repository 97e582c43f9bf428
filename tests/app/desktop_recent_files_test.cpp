// SPDX-License-Identifier: GPL-3.0-or-later
// Days opened and saved reach the desktop's list of recently used files:
// added or counted up, every other entry of the list kept, a file that is
// no such list left alone.
#include <QtTest>

#include "app/desktop_recent_files.h"
#include "app/document_manager.h"
#include "res/menus/commands.h"
#include "shell_fixture.h"

namespace {

// Checks the list update first on bytes alone and then in the running program with a list on disk.
// The constants and Bookmark build small lists, WithRecentUse adds the use kUse to them, and
// Entries boils the result down to short lines that compare easily. An empty result means the
// input was refused, which is different from empty input, where a new list is begun. The last test
// points the data home into a scratch folder before it starts the program, then opens and saves
// days and reads the file the program leaves there.
const CRecentUse kUse{QStringLiteral("file:///home/me/caf%E9.fg3"), QStringLiteral("application/x-figurel-day"),
                      QStringLiteral("Figurel"), QStringLiteral("'figurel %u'"),
                      QStringLiteral("2027-01-04T10:00:00.000Z")};

// The root element is left open, so each row adds its entries and the closing tag itself. The two
// prefixes declared here are used by Bookmark, and the XML reader would report an error without
// them.
const QByteArray kHeader = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<xbel version=\"1.0\" xmlns:bookmark=\"http://www.freedesktop.org/standards/"
                           "desktop-bookmarks\" xmlns:mime=\"http://www.freedesktop.org/standards/shared-mime-info\">";

// The arguments go in unescaped, so they must hold no quotes, ampersands or angle brackets. All
// times are in 2026 while kUse is in 2027, which lets a test tell a kept time from a new one.
QByteArray Bookmark(const QByteArray& href, const QByteArray& application, int count)
{
    return "<bookmark href=\"" + href +
           "\" added=\"2026-01-01T00:00:00Z\" modified=\"2026-01-01T00:00:00Z\" visited=\"2026-01-01T00:00:00Z\">"
           "<info><metadata owner=\"http://freedesktop.org\"><mime:mime-type type=\"text/plain\"/>"
           "<bookmark:applications><bookmark:application name=\"" +
           application + "\" exec=\"'x %u'\" modified=\"2026-01-01T00:00:00Z\" count=\"" + QByteArray::number(count) +
           "\"/></bookmark:applications></metadata></info></bookmark>";
}

// Each entry as "href added: application count, ...", in the list's order.
QStringList Entries(const QByteArray& xbel)
{
    QStringList entries;
    QXmlStreamReader in(xbel);
    while (!in.atEnd()) {
        if (in.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (in.name() == QLatin1String("bookmark"))
            entries << in.attributes().value(QLatin1String("href")).toString() + QLatin1Char(' ') +
                           in.attributes().value(QLatin1String("added")).toString() + QLatin1Char(':');
        else if (in.name() == QLatin1String("application"))
            entries.last() += QLatin1Char(' ') + in.attributes().value(QLatin1String("name")).toString() +
                              QLatin1Char(' ') + in.attributes().value(QLatin1String("count")).toString();
    }
    // After an error the entries read so far are dropped for a single line with the reason, so a
    // comparison fails and shows why.
    return in.hasError() ? QStringList{QStringLiteral("unreadable: ") + in.errorString()} : entries;
}

}  // namespace

class DesktopRecentFilesTest : public QObject {
    Q_OBJECT
private slots:
    void aUseIsRecorded_data();
    void aUseIsRecorded();
    void whatIsNoListIsLeftAlone_data();
    void whatIsNoListIsLeftAlone();
    void openedAndSavedDaysReachTheDesktop();
};

void DesktopRecentFilesTest::aUseIsRecorded_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QStringList>("after");
    const QString ours = kUse.uri + QStringLiteral(" 2027-01-04T10:00:00.000Z: Figurel 1");
    QTest::newRow("no list yet") << QByteArray() << QStringList{ours};
    QTest::newRow("an empty list") << kHeader + "</xbel>" << QStringList{ours};
    // The new entry goes after those already there.
    QTest::newRow("another file's entry is kept")
        << kHeader + Bookmark("file:///a.txt", "Editor", 7) + "</xbel>"
        << QStringList{"file:///a.txt 2026-01-01T00:00:00Z: Editor 7", ours};
    // One entry per file: our application joins the other one inside the same bookmark, and the
    // time the entry was added stays.
    QTest::newRow("another program's use of the day is kept")
        << kHeader + Bookmark(kUse.uri.toLatin1(), "Files", 2) + "</xbel>"
        << QStringList{kUse.uri + " 2026-01-01T00:00:00Z: Files 2 Figurel 1"};
    // The count of 3 becomes 4 in place, with no second application and no second entry.
    QTest::newRow("our own use is counted up, its first time kept")
        << kHeader + Bookmark("file:///a.txt", "Editor", 7) + Bookmark(kUse.uri.toLatin1(), "Figurel", 3) + "</xbel>"
        << QStringList{"file:///a.txt 2026-01-01T00:00:00Z: Editor 7", kUse.uri + " 2026-01-01T00:00:00Z: Figurel 4"};
    QTest::newRow("an entry without information gets ours")
        << kHeader + "<bookmark href=\"" + kUse.uri.toLatin1() + "\" added=\"2026-01-01T00:00:00Z\"/></xbel>"
        << QStringList{kUse.uri + " 2026-01-01T00:00:00Z: Figurel 1"};
}

void DesktopRecentFilesTest::aUseIsRecorded()
{
    QFETCH(QByteArray, before);
    QFETCH(QStringList, after);
    const QByteArray list = WithRecentUse(before, kUse);
    QCOMPARE(Entries(list), after);
    // The day's entry carries its type and the new time.
    QVERIFY(list.contains("type=\"application/x-figurel-day\"") || before.contains(kUse.uri.toLatin1()));
    // The times in every row's input are in 2026, so this one can only come from kUse.
    QVERIFY(list.contains("modified=\"2027-01-04T10:00:00.000Z\""));
}

void DesktopRecentFilesTest::whatIsNoListIsLeftAlone_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::newRow("text") << QByteArray("recently used: nothing\n");
    // Well-formed XML, so it is the root element that must give it away.
    QTest::newRow("another document") << QByteArray("<html><body/></html>");
    // The cut takes the last 20 characters of the entry: 11 of the bookmark's end tag, 7 of the
    // info's and 2 of the metadata's. What is left ends in "</metadat", after an application that
    // can still be read, and must be refused all the same.
    QTest::newRow("a list cut short") << kHeader + Bookmark("file:///a.txt", "Editor", 7).chopped(20);
}

void DesktopRecentFilesTest::whatIsNoListIsLeftAlone()
{
    QFETCH(QByteArray, before);
    QCOMPARE(WithRecentUse(before, kUse), QByteArray());
}

void DesktopRecentFilesTest::openedAndSavedDaysReachTheDesktop()
{
    ShellFolder folder;
    const QByteArray dataHome = QFile::encodeName(folder.FilePath(QStringLiteral("data")));
    // Set before the program starts. The folder itself is not made here, so the program has to
    // make it.
    qputenv("XDG_DATA_HOME", dataHome);
    const QString list = QFile::decodeName(dataHome) + QStringLiteral("/recently-used.xbel");
    const QString monday = folder.Write(QStringLiteral("monday.fg3"), kExampleDay);
    const QString mondayUri = QStringLiteral("file://") + monday;
    {
        const auto app = StartProgram(QStringLiteral("-e"));
        CDocManager& days = app->MainFrame()->Documents();
        QVERIFY(days.OpenDocumentFile(monday));
        // Read while the program is still running: the entry is written when the day is opened,
        // not at exit.
        const QStringList entries = Entries(folder.Read(QStringLiteral("data/recently-used.xbel")));
        QCOMPARE(entries.size(), 1);
        // An unreadable list also comes back as one line, so the size alone would not do.
        QVERIFY2(entries[0].startsWith(mondayUri + QLatin1Char(' ')), qPrintable(entries[0]));
        // The folder made for it is the user's alone.
        QCOMPARE(QFileInfo(QFile::decodeName(dataHome)).permissions() & 0x0077, QFileDevice::Permissions());

        days.SetSaveChooser([&folder](QWidget*, const QString&) { return folder.FilePath(QStringLiteral("tuesday.fg3")); });
        // From here on the open day is tuesday, a second file for the list.
        QVERIFY(days.DoFileSaveAs(*days.ActiveDocument()));
        days.CloseAllDocuments();
        QVERIFY(days.OpenDocumentFile(monday));
    }
    const QStringList entries = Entries(folder.Read(QStringLiteral("data/recently-used.xbel")));
    // Monday was opened, tuesday saved, monday opened again: two entries, monday still first with
    // a count of 2.
    QCOMPARE(entries.size(), 2);
    QVERIFY2(entries[0].startsWith(mondayUri + QLatin1Char(' ')) && entries[0].endsWith(QLatin1String(" 2")),
             qPrintable(entries[0]));
    QVERIFY2(entries[1].startsWith(QStringLiteral("file://") + folder.FilePath(QStringLiteral("tuesday.fg3"))),
             qPrintable(entries[1]));

    // A list the program cannot read is not its to rewrite.
    folder.Write(QStringLiteral("data/recently-used.xbel"), "not a list");
    {
        const auto app = StartProgram(QStringLiteral("-e"));
        QVERIFY(app->MainFrame()->Documents().OpenDocumentFile(monday));
    }
    // The day opened although the list was refused, and the file is unchanged to the byte.
    QCOMPARE(folder.Read(QStringLiteral("data/recently-used.xbel")), QByteArray("not a list"));
    qunsetenv("XDG_DATA_HOME");
}

QTEST_MAIN(DesktopRecentFilesTest)
#include "desktop_recent_files_test.moc"
