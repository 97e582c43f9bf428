// SPDX-License-Identifier: GPL-3.0-or-later
// The recent-file list: most recent first, four at most, kept in the
// settings file as File1 to File4.
#include <QtTest>

#include "app/recent_file_list.h"
#include "tests/support/dialog_test_support.h"

namespace {

// Checks the recent-file list in memory and in its exchange with a settings file. The tests fill a
// list with Add or ReadList, then compare its entries from index 0, the most recent, or look at
// what WriteList left in the file. They share one settings file, installed once and removed before
// each test, so that no test reads what another stored.
QStringList Names(const CRecentFileList& list)
{
    QStringList names;
    for (int i = 0; i < list.GetSize(); ++i)
        names << QString::fromStdString(list[i]);
    return names;
}

}  // namespace

class RecentFileListTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { m_settings.Install(); }
    void init() { m_settings.Remove(); }
    void mostRecentFirstAndFourAtMost();
    void readSkipsGapsAndRepeats();
    void writeClearsWhatLeftTheList();
    void anUnchangedListLeavesTheFileAlone();

private:
    TestSettingsFile m_settings;
};

void RecentFileListTest::mostRecentFirstAndFourAtMost()
{
    CRecentFileList list;
    for (const char* path : {"/d/a.fg3", "/d/b.fg3", "/d/c.fg3", "/d/d.fg3"})
        list.Add(path);
    QCOMPARE(Names(list), QStringList({"/d/d.fg3", "/d/c.fg3", "/d/b.fg3", "/d/a.fg3"}));
    list.Add("/d/b.fg3");  // opened again: to the top, not twice
    QCOMPARE(Names(list), QStringList({"/d/b.fg3", "/d/d.fg3", "/d/c.fg3", "/d/a.fg3"}));
    list.Add("/d/e.fg3");  // the oldest falls off
    QCOMPARE(Names(list), QStringList({"/d/e.fg3", "/d/b.fg3", "/d/d.fg3", "/d/c.fg3"}));
    // The index counts from 0, so this takes out /d/b.fg3, the second entry.
    list.Remove(1);
    QCOMPARE(Names(list), QStringList({"/d/e.fg3", "/d/d.fg3", "/d/c.fg3"}));
}

void RecentFileListTest::readSkipsGapsAndRepeats()
{
    // File2 is a gap and File4 repeats File1; the repeat is dropped and the first mention keeps
    // its place.
    m_settings.Store("[Recent File List]\nFile1=/d/a.fg3\nFile2=\nFile3=/d/b.fg3\nFile4=/d/a.fg3\n");
    CRecentFileList list;
    list.ReadList(m_settings.Profile());
    QCOMPARE(Names(list), QStringList({"/d/a.fg3", "/d/b.fg3"}));
}

void RecentFileListTest::writeClearsWhatLeftTheList()
{
    m_settings.Store("[Recent File List]\nFile1=/d/a.fg3\nFile2=/d/b.fg3\nFile3=/d/c.fg3\n");
    CRecentFileList list;
    list.ReadList(m_settings.Profile());
    list.Remove(0);
    // The list goes from a, b, c to b, c and then to c, b. File3 is left over and has to be
    // written empty, or the old /d/c.fg3 would stay in the file.
    list.Add("/d/c.fg3");
    CProfileFile profile = m_settings.Profile();
    list.WriteList(profile);
    QCOMPARE(m_settings.Text(), QByteArray("[Recent File List]\nFile1=/d/c.fg3\nFile2=/d/b.fg3\nFile3=\n"));
}

void RecentFileListTest::anUnchangedListLeavesTheFileAlone()
{
    CRecentFileList list;
    CProfileFile profile = m_settings.Profile();
    list.WriteList(profile);
    QVERIFY(!QFile::exists(m_settings.Path()));
}

QTEST_APPLESS_MAIN(RecentFileListTest)
#include "recent_file_list_test.moc"
