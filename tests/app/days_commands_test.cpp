// SPDX-License-Identifier: GPL-3.0-or-later
// File > Days Overview and File > Today in the running program: the one
// overview, on the active day's folder or the days folder, with its help
// topic; a day opened from it once, however often; today's day made in the
// days folder and opened.
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

#include "app/document_manager.h"
#include "app/help_context.h"
#include "data/document.h"
#include "days/day_folder_model.h"
#include "days/days_folder.h"
#include "days/days_overview.h"
#include "res/menus/commands.h"
#include "shell_fixture.h"

using namespace figurel::res;

// Starts the program on a scratch home folder, sends it menu commands through the router, and
// reads the outcome from the overview window, the open documents and the disk. Before each test,
// init makes the folder and points the environment into it, but starts nothing. Each test then
// starts the program with the command line it needs, so Frame, Dispatch and OpenedPaths may be
// called only after that. The days folder the program settles on follows from that environment or
// from a later choice, which the tests compare with paths in the scratch folder.
class DaysCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void theOverviewOpensOnTheActiveDaysFolderAndOpensItsDaysOnce();
    void withoutADayTheOverviewOpensOnTheDaysFolder();
    void todayMakesTheDayOnceAndOpensIt();

private:
    CMainFrame& Frame() { return *m_app->MainFrame(); }
    bool Dispatch(int id) { return Frame().Router().Dispatch(id); }
    QString OpenedPaths();

    // Declared before the program, so the folder also outlives it when the members are destroyed
    // in reverse order.
    std::unique_ptr<ShellFolder> m_folder;
    std::unique_ptr<CKesApp> m_app;
};

void DaysCommandsTest::init()
{
    m_folder = std::make_unique<ShellFolder>();
    // The documents folder, where the days folder is until one is chosen.
    qputenv("HOME", QFile::encodeName(m_folder->FilePath(QStringLiteral("home"))));
    qunsetenv("XDG_DOCUMENTS_DIR");
    // Qt looks for the user's own folder settings under this path, which could otherwise move the
    // documents folder out of the test's home.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_folder->FilePath(QStringLiteral("home/.config"))));
}

void DaysCommandsTest::cleanup()
{
    m_app.reset();
    m_folder.reset();
}

QString DaysCommandsTest::OpenedPaths()
{
    QStringList paths;
    // Goes in the manager's order and lists a day twice if it is open twice, so one comparison
    // checks names, order and count.
    for (int i = 0; i < Frame().Documents().GetCount(); ++i)
        paths << QFileInfo(QString::fromStdString(Frame().Documents().Document(i)->GetPathName())).fileName();
    return paths.join(u' ');
}

void DaysCommandsTest::theOverviewOpensOnTheActiveDaysFolderAndOpensItsDaysOnce()
{
    QVERIFY(QDir(m_folder->FilePath({})).mkdir(QStringLiteral("week")));
    for (const char* name : {"week/2027-01-02.fg3", "week/2027-01-03.fg3"})
        m_folder->Write(QString::fromLatin1(name), kExampleDay);
    m_app = StartProgram(m_folder->FilePath(QStringLiteral("week/2027-01-02.fg3")));

    QVERIFY(Dispatch(ID_FILE_DAYS_OVERVIEW));
    CDaysOverview* overview = Frame().ShowDaysOverview();
    QVERIFY(overview && overview->isVisible());
    QCOMPARE(overview->Model().Folder(), m_folder->FilePath(QStringLiteral("week")));
    QVERIFY(Dispatch(ID_FILE_DAYS_OVERVIEW));
    QCOMPARE(Frame().findChildren<CDaysOverview*>().size(), 1);
    QCOMPARE(HelpTopicOf(&overview->Table()), QStringLiteral("days.html"));

    QTableView& table = overview->Table();
    table.setFocus();
    // The first name opens a second day, its repeat must add nothing, and the last name only
    // brings forward the day open since the start.
    for (const char* name : {"2027-01-03.fg3", "2027-01-03.fg3", "2027-01-02.fg3"}) {
        table.setCurrentIndex(overview->Model().index(overview->Model().RowOf(QString::fromLatin1(name)), 0));
        QTest::keyClick(&table, Qt::Key_Return);
    }
    QCOMPARE(OpenedPaths(), QStringLiteral("2027-01-02.fg3 2027-01-03.fg3"));
    // The list alone would also pass if Return did nothing on a day already open.
    QCOMPARE(QFileInfo(QString::fromStdString(Frame().Documents().ActiveDocument()->GetPathName())).fileName(),
             QStringLiteral("2027-01-02.fg3"));
}

void DaysCommandsTest::withoutADayTheOverviewOpensOnTheDaysFolder()
{
    m_app = StartProgram(QStringLiteral("-e"));
    const QString days = m_folder->FilePath(QStringLiteral("home/Documents/Figurel"));
    QVERIFY(Dispatch(ID_FILE_DAYS_OVERVIEW));
    CDaysOverview* overview = Frame().ShowDaysOverview();
    QCOMPARE(overview->Model().Folder(), days);
    // The test never made this folder, so the program did.
    QVERIFY(QFileInfo(days).isDir());

    // A folder chosen is the days folder from then on.
    const QString chosen = m_folder->FilePath(QStringLiteral("chosen"));
    QVERIFY(QDir().mkpath(chosen));
    // Must stand ready before the click, which runs the dialog modally. The call goes by name
    // because accept is protected in QFileDialog.
    ModalAnswerer<QFileDialog> choose([&chosen](QFileDialog& dialog, int) {
        dialog.setDirectory(chosen);
        QMetaObject::invokeMethod(&dialog, "accept");
    });
    for (QPushButton* button : overview->findChildren<QPushButton*>())
        if (button->text() == QLatin1String("C&hoose..."))
            QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(overview->Model().Folder(), chosen);
    QCOMPARE(DaysFolder(), chosen);
    overview->close();
    // The closed window goes away only once events run. Asking again too early could show the old
    // window, which has the chosen folder anyway.
    QTRY_VERIFY(Frame().findChildren<CDaysOverview*>().isEmpty());
    QCOMPARE(Frame().ShowDaysOverview()->Model().Folder(), chosen);
}

void DaysCommandsTest::todayMakesTheDayOnceAndOpensIt()
{
    m_app = StartProgram(QStringLiteral("-e"));
    RememberDaysFolder(m_folder->FilePath(QStringLiteral("diary")));
    const QString name = QDate::currentDate().toString(Qt::ISODate) + QStringLiteral(".fg3");
    QVERIFY(Dispatch(ID_FILE_TODAY));
    // Opened twice, the day would make OpenedPaths give its name twice.
    QVERIFY(Dispatch(ID_FILE_TODAY));
    QCOMPARE(OpenedPaths(), name);
    QCOMPARE(QString::fromStdString(Frame().Documents().ActiveDocument()->GetPathName()),
             m_folder->FilePath(QStringLiteral("diary/") + name));
    QVERIFY(QFileInfo(m_folder->FilePath(QStringLiteral("diary/") + name)).isFile());
}

QTEST_MAIN(DaysCommandsTest)
#include "days_commands_test.moc"
