// SPDX-License-Identifier: GPL-3.0-or-later
// The days folder and the date of a day file: the folder kept in the
// settings or the documents folder's "Figurel", today's day made there once
// and left as it is after, and the dates day files are listed by.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "data/day_file.h"
#include "days/day_date.h"
#include "days/days_folder.h"

// Exercises the choice of the days folder, the making of dated day files and the reading of dates
// from file names, on real files below one temporary root. initTestCase points the home, temporary
// and settings paths into that root before any test runs. init deletes the settings file before
// each test, so a folder remembered by one does not steer the next. Day files themselves stay
// until the root goes, which is why the tests use different folders.
class DaysFolderTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void dateOfADayFile_data();
    void dateOfADayFile();
    void theDayOfADateIsMadeOnceInTheDaysFolder();
    void withoutAChosenFolderDaysGoToTheDocumentsFolder();
    void aFolderThatCannotBeMadeIsTold();

private:
    QString PathIn(const QString& name) const { return m_root.filePath(name); }

    QTemporaryDir m_root;
};

void DaysFolderTest::initTestCase()
{
    QVERIFY(m_root.isValid());
    for (const char* name : {"home", "tmp", "config"})
        QVERIFY(QDir(m_root.path()).mkdir(QString::fromLatin1(name)));
    qputenv("HOME", QFile::encodeName(PathIn("home")));
    qputenv("TMPDIR", QFile::encodeName(PathIn("tmp")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(PathIn("config")));
    // A documents folder set in the caller's environment must not lead the tests out of the root.
    qunsetenv("XDG_DOCUMENTS_DIR");
    qputenv("FIGUREL_INI", QFile::encodeName(PathIn("figurel.INI")));
}

void DaysFolderTest::init()
{
    // The result is not checked: before the first test there is no such file.
    QFile::remove(PathIn("figurel.INI"));
}

void DaysFolderTest::dateOfADayFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QDate>("date");
    // The date the file was last saved, expected wherever the name gives no valid date. It differs
    // from the dates in the names, so the two sources cannot be confused.
    const QDate saved(2026, 12, 31);
    QTest::newRow("named for its date") << "2027-01-02.fg3" << QDate(2027, 1, 2);
    QTest::newRow("its date, then more") << "2027-01-02 lunch out.fg3" << QDate(2027, 1, 2);
    QTest::newRow("a leap day") << "2028-02-29.fg3" << QDate(2028, 2, 29);
    QTest::newRow("no such day") << "2027-02-29.fg3" << saved;
    QTest::newRow("no such month") << "2027-13-01.fg3" << saved;
    QTest::newRow("a short year") << "27-01-02.fg3" << saved;
    QTest::newRow("another name") << "monday.fg3" << saved;
}

void DaysFolderTest::dateOfADayFile()
{
    QFETCH(QString, name);
    QFETCH(QDate, date);
    QCOMPARE(DayFileDate(name, QDateTime(QDate(2026, 12, 31), QTime(23, 0))), date);
}

void DaysFolderTest::theDayOfADateIsMadeOnceInTheDaysFolder()
{
    // Neither of the two levels exists yet, so making the day has to make both.
    const QString folder = PathIn("my days/2027");
    RememberDaysFolder(folder);
    QCOMPARE(DaysFolder(), folder);

    const CDatedDay made = MakeDatedDay(QDate(2027, 1, 2));
    QCOMPARE(made.path, folder + QStringLiteral("/2027-01-02.fg3"));
    CDay day;
    // Reading it back shows that the new file is a valid day without foods, not just a file of no
    // bytes.
    QVERIFY(ReadDayFile(QFile::encodeName(made.path).toStdString(), day).Ok());
    QCOMPARE(day.FoodCount(), std::size_t{0});

    // A day there already, or a file that is no day, stays as it is.
    CDay eaten;
    eaten.Add(0, CFood(114, 100));
    // The first content would show a day replaced by an empty one, the second a file replaced
    // because it cannot be read as a day.
    for (const std::string& bytes : {DayFileBytes(eaten), std::string("not a day")}) {
        QFile file(made.path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        file.close();
        QCOMPARE(MakeDatedDay(QDate(2027, 1, 2)).path, made.path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll().toStdString(), bytes);
    }
}

void DaysFolderTest::withoutAChosenFolderDaysGoToTheDocumentsFolder()
{
    // With the settings file removed by init, only the home folder set above decides the path.
    const QString folder = PathIn("home/Documents/Figurel");
    QCOMPARE(DaysFolder(), folder);
    QCOMPARE(MakeDatedDay(QDate(2027, 1, 2)).path, folder + QStringLiteral("/2027-01-02.fg3"));
    QVERIFY(QFile::exists(folder + QStringLiteral("/2027-01-02.fg3")));
}

void DaysFolderTest::aFolderThatCannotBeMadeIsTold()
{
    // A plain file stands where the parent folder would have to be, so making the folder fails
    // whatever the user's permissions.
    QFile plain(PathIn("plain"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    RememberDaysFolder(PathIn("plain/days"));
    const CDatedDay made = MakeDatedDay(QDate(2027, 1, 2));
    // An empty path marks the failure, and the text says which folder it was.
    QVERIFY(made.path.isEmpty());
    QCOMPARE(made.failure, QStringLiteral("The folder %1 could not be made.").arg(PathIn("plain/days")));
}

QTEST_MAIN(DaysFolderTest)
#include "days_folder_test.moc"
