// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up as the command line says, the banner, and the end of the
// program: the questions about changed days and the recent-file list.
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest>

#include "app/document_manager.h"
#include "app/startup_dlg.h"
#include "res/dialogs/ids/startup_banner.h"
#include "app/status_bar.h"
#include "controls/icon_button.h"
#include "data/document.h"
#include "data/personal_food_db.h"
#include "data/profile_file.h"
#include "data/settings.h"
#include "res/menus/commands.h"
#include "res/menus/menus.h"
#include "shell_fixture.h"

#include <sys/stat.h>
#include <unistd.h>

using namespace figurel::res;

// Runs the whole program for each test: StartProgram() takes a command line, and the test then
// reads the outcome from the main frame, its documents, the banner and the settings file. Day
// files and settings lie in the ShellFolder that init() makes afresh, so no test sees the files of
// another. A test that expects a message box creates its MessageBoxAnswers before the step that
// raises the box, and afterwards compares the collected texts with what the user should have been
// told.
class KesAppTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this before each data row as well as before each test function, so the rows of
    // one table do not share files either.
    void init() { m_folder = std::make_unique<ShellFolder>(); }
    // Runs after the test function has returned, when its local program object is already gone;
    // the folder thus outlives the program that writes into it.
    void cleanup() { m_folder.reset(); }

    void noArgumentsGiveANewDayAndTheBanner();
    void bannerGoesAtTheFirstPress_data();
    void bannerGoesAtTheFirstPress();
    void bannerGoesAfterItsTime();
    void shellOptionOpensNothing_data();
    void shellOptionOpensNothing();
    void aDayFileOpensWithoutTheBanner();
    void aFileThatCannotBeOpenedIsReported_data();
    void aFileThatCannotBeOpenedIsReported();
    void exitAsksAboutChangedDays_data();
    void exitAsksAboutChangedDays();
    void exitWritesTheRecentFilesMostRecentFirst();
    void recentFilesAreReadAtStart();
    void aDayHandedOverOpensInFront();
    void personalFoodTroubleIsToldOnceAtStart_data();
    void personalFoodTroubleIsToldOnceAtStart();
    void settingsThatCannotBeWrittenAreToldOnce();
    void settingsInAFolderThatIsAFileAreToldOnce();

private:
    std::unique_ptr<ShellFolder> m_folder;
};

void KesAppTest::noArgumentsGiveANewDayAndTheBanner()
{
    const auto app = StartProgram(QString());
    CMainFrame& frame = *app->MainFrame();
    QCOMPARE(frame.Documents().GetCount(), 1);
    QCOMPARE(frame.Documents().ActiveDocument()->GetTitle(), std::string("CV1"));
    QCOMPARE(ShownTitle(frame), QString("Calvane Figurel - [CV1]"));
    QCOMPARE(frame.CurrentMenu(), kDayMenu);
    QVERIFY(frame.isMaximized());
    QVERIFY(frame.Documents().WindowOf(*frame.Documents().ActiveDocument())->isMaximized());
    QCOMPARE(frame.StatusBar().MessageText(), QString("For Help, press F1"));

    CStartupDlg* banner = app->Banner();
    QVERIFY(banner);
    QVERIFY(banner->isVisible());
    QCOMPARE(banner->parentWidget(), &frame);
    QCOMPARE(banner->windowTitle(), QString());
    // Centred over the main window, with the doubled icon at its top left.
    const QPoint centre = banner->mapToGlobal(banner->rect().center());
    // Two pixels in all, one for each axis: QRect::center() rounds down, so windows of odd and
    // even sizes cannot always share an exact centre.
    QVERIFY((centre - frame.mapToGlobal(frame.rect().center())).manhattanLength() <= 2);
    QWidget* icon = banner->GetDlgItem(figurel::ids::startup_banner::IDC_ICON);
    QVERIFY(icon && !icon->isEnabled());
    // For an icon of 32 by 32 this asks for 32 * 2 + 8 = 72 pixels each way.
    QCOMPARE(icon->size(), CIconButton::IconSize(*icon) * 2 + QSize(8, 8));
    QVERIFY(icon->x() < banner->width() / 8 && icon->y() < banner->height() / 4);
}

void KesAppTest::bannerGoesAtTheFirstPress_data()
{
    QTest::addColumn<QString>("press");
    QTest::newRow("key") << "key";
    QTest::newRow("left button") << "left";
    QTest::newRow("right button on the banner") << "right";
}

void KesAppTest::bannerGoesAtTheFirstPress()
{
    QFETCH(QString, press);
    const auto app = StartProgram(QString());
    QVERIFY(app->Banner());
    CMainFrame& frame = *app->MainFrame();
    // The presses go to different widgets: the key to the main window, the left click to the area
    // behind the days, the right press to the banner itself. The last one is a press without a
    // release, so the banner has to go on the press alone.
    if (press == "key")
        QTest::keyClick(&frame, Qt::Key_Shift);
    else if (press == "left")
        QTest::mouseClick(frame.centralWidget(), Qt::LeftButton, {}, QPoint(5, 5));
    else
        QTest::mousePress(app->Banner(), Qt::RightButton);
    QVERIFY(!app->Banner());
    QTest::qWait(1);  // the banner's window goes once the press is delivered
}

void KesAppTest::bannerGoesAfterItsTime()
{
    // Started before the program, so the clock has run at least as long as the banner was up. A
    // slow start can lengthen the measured time but cannot make the lower bound below fail.
    QElapsedTimer clock;
    clock.start();
    const auto app = StartProgram(QString());
    QVERIFY(app->Banner());
    QTRY_VERIFY_WITH_TIMEOUT(!app->Banner(), 15000);  // slack for slow, loaded machines
    // The wait above bounds the time from above; this catches a banner that goes too early.
    QVERIFY2(clock.elapsed() >= CKesApp::kBannerMilliseconds, qPrintable(QString::number(clock.elapsed())));
}

void KesAppTest::shellOptionOpensNothing_data()
{
    QTest::addColumn<QString>("option");
    // Dash or slash, small or capital letter: the spellings must all act alike. The option doubles
    // as the row's name.
    for (const char* option : {"-e", "/e", "-E", "/E"})
        QTest::newRow(option) << option;
}

void KesAppTest::shellOptionOpensNothing()
{
    QFETCH(QString, option);
    const auto app = StartProgram(option);
    QCOMPARE(app->MainFrame()->Documents().GetCount(), 0);
    QVERIFY(!app->Banner());
    QCOMPARE(app->MainFrame()->CurrentMenu(), kNoDayMenu);
    QCOMPARE(ShownTitle(*app->MainFrame()), QString("Calvane Figurel"));
}

void KesAppTest::aDayFileOpensWithoutTheBanner()
{
    const QString path = m_folder->Write("breakfast.fg3", kExampleDay);
    const auto app = StartProgram(path);
    CDocManager& documents = app->MainFrame()->Documents();
    QVERIFY(!app->Banner());
    QCOMPARE(documents.GetCount(), 1);
    const CKesDoc& day = *documents.ActiveDocument();
    QCOMPARE(day.GetTitle(), std::string("breakfast.fg3"));
    QCOMPARE(day.GetPathName(), path.toStdString());
    // Loading a file must not count as a change, or the exit would ask to save a day that nobody
    // touched.
    QVERIFY(!day.IsModified());
    QCOMPARE(ShownTitle(*app->MainFrame()), QString("Calvane Figurel - [breakfast.fg3]"));
    QVERIFY(documents.WindowOf(day)->isMaximized());
}

void KesAppTest::aFileThatCannotBeOpenedIsReported_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");  // %1 for the path
    QTest::newRow("missing")
        << false << QByteArray()
        << "%1\nCannot find this file.\nPlease verify that the correct path and file name are given.";
    QTest::newRow("empty file") << true << QByteArray() << "Unexpected file format.";
    QTest::newRow("cut short") << true << kExampleDay.left(20) << "Unexpected file format.";
    QTest::newRow("no class first") << true << QByteArray::fromHex("0100018000006400000000000000000000000000")
                                    << "Unexpected file format.";
}

void KesAppTest::aFileThatCannotBeOpenedIsReported()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    // The program gets this path in every row, but the file is written only when the row says that
    // it exists.
    const QString path = m_folder->FilePath("day.fg3");
    if (exists)
        m_folder->Write("day.fg3", bytes);
    // Has to stand before StartProgram(), because the message comes up during the start itself.
    MessageBoxAnswers answers({QMessageBox::Ok});
    const auto app = StartProgram(path);
    // A plain replace() leaves the messages without a %1 as they are, where QString::arg() would
    // complain about the missing marker.
    QCOMPARE(answers.Texts(), QStringList({QString(message).replace("%1", path)}));
    QCOMPARE(app->MainFrame()->Documents().GetCount(), 0);
    QCOMPARE(app->MainFrame()->CurrentMenu(), kNoDayMenu);
    QVERIFY(app->MainFrame()->isVisible());
    // A file that failed to open must not get into the recent-file list.
    QCOMPARE(app->RecentFiles().GetSize(), 0);
}

void KesAppTest::exitAsksAboutChangedDays_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("ended");
    QTest::addColumn<QByteArray>("onDisk");
    // The last column is what the file holds after the exit. Yes writes the two foods added by the
    // test, which gives exactly the bytes of kExampleDay; No and Cancel leave the 12 bytes that
    // the test wrote first.
    QTest::newRow("yes saves") << QMessageBox::Yes << true << kExampleDay;
    QTest::newRow("no discards") << QMessageBox::No << true << QByteArray(12, '\0');
    QTest::newRow("cancel keeps running") << QMessageBox::Cancel << false << QByteArray(12, '\0');
}

void KesAppTest::exitAsksAboutChangedDays()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, ended);
    QFETCH(QByteArray, onDisk);
    const QString path = m_folder->Write("day.fg3", QByteArray(12, '\0'));
    const auto app = StartProgram(path);
    CMainFrame& frame = *app->MainFrame();
    frame.Documents().OnFileNew();  // unchanged: nothing to ask
    // The file was opened before the new day was made, so it has index 0.
    CKesDoc& day = *frame.Documents().Document(0);
    day.Day().Add(0, CFood(0, 100));
    day.Day().Add(0, CFood(27, 204));
    // The foods went straight into the day's data and not through the window, so the test marks
    // the day as changed itself.
    day.SetModifiedFlag();

    MessageBoxAnswers answers({answer});
    QVERIFY(frame.Router().Dispatch(ID_APP_EXIT));
    // One text in the list also proves that the new, unchanged day raised no question.
    QCOMPARE(answers.Texts(), QStringList({"Save changes to day.fg3?"}));
    QCOMPARE(m_folder->Read("day.fg3"), onDisk);
    QCOMPARE(frame.isVisible(), !ended);
    // Cancel has to keep both days, the unchanged one included: nothing may be closed before the
    // question is answered.
    QCOMPARE(frame.Documents().GetCount(), ended ? 0 : 2);
}

void KesAppTest::exitWritesTheRecentFilesMostRecentFirst()
{
    QStringList paths;
    for (const char* name : {"a.fg3", "b.fg3", "c.fg3", "d.fg3", "e.fg3"})
        paths << m_folder->Write(name, kExampleDay);
    // Starting without a day makes the document indexes follow the order of opening, so that
    // Document(1) below is b.
    const auto app = StartProgram(QStringLiteral("-e"));
    CDocManager& documents = app->MainFrame()->Documents();
    for (const QString& path : paths.mid(0, 3))
        QVERIFY(documents.OpenDocumentFile(path));
    // b is closed and opened again: it goes back to the top.
    QVERIFY(documents.CloseDocument(*documents.Document(1)));
    // The list, newest first, goes from c, b, a to b, c, a here. Opening d gives d, b, c, a, and
    // opening e gives e, d, b, c, since it holds four files.
    QVERIFY(documents.OpenDocumentFile(paths[1]));
    QVERIFY(documents.OpenDocumentFile(paths[3]));
    QVERIFY(documents.OpenDocumentFile(paths[4]));  // a, the oldest, falls off

    // The settings are read after this, because it is the exit that writes the list.
    QVERIFY(app->MainFrame()->Router().Dispatch(ID_APP_EXIT));
    QCOMPARE(m_folder->Setting("Recent File List", "File1"), paths[4]);
    QCOMPARE(m_folder->Setting("Recent File List", "File2"), paths[3]);
    QCOMPARE(m_folder->Setting("Recent File List", "File3"), paths[1]);
    QCOMPARE(m_folder->Setting("Recent File List", "File4"), paths[2]);
}

void KesAppTest::recentFilesAreReadAtStart()
{
    m_folder->StoreSettings(kAnsweredSettings + "[Recent File List]\nFile1=/d/b&c.fg3\nFile2=/d/a.fg3\n");
    const auto app = StartProgram(QStringLiteral("-e"));
    CCommandActions& actions = app->MainFrame()->Actions();
    // An ampersand in an action's text marks the mnemonic, as in &1. The one in the file name must
    // be doubled to show as itself.
    QCOMPARE(actions.Action(ID_FILE_MRU_FILE1)->text(), QString("&1 /d/b&&c.fg3"));
    QCOMPARE(actions.Action(ID_FILE_MRU_FILE1 + 1)->text(), QString("&2 /d/a.fg3"));
    // Two names are stored, so the third place of the list stays hidden.
    QVERIFY(!actions.Action(ID_FILE_MRU_FILE1 + 2)->isVisible());
    // The stored name is enough to enable the command; the test creates no such file.
    QVERIFY(app->MainFrame()->Router().Query(ID_FILE_MRU_FILE1 + 1).enabled);
}

void KesAppTest::aDayHandedOverOpensInFront()
{
    const QString path = m_folder->Write("breakfast.fg3", kExampleDay);
    const auto app = StartProgram(QStringLiteral("-e"));
    // Minimized first, so that the handed-over day also has to bring the window back.
    app->MainFrame()->showMinimized();
    QVERIFY(app->HandOver(QFile::encodeName(path)));
    // The day may open after HandOver() has returned, so the count is polled while events run.
    QTRY_COMPARE(app->MainFrame()->Documents().GetCount(), 1);
    QVERIFY(!app->MainFrame()->isMinimized());
    QCOMPARE(app->MainFrame()->Documents().ActiveDocument()->GetPathName(), path.toStdString());
}

void KesAppTest::personalFoodTroubleIsToldOnceAtStart_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("messages");
    // An empty list means that no message may appear.
    QTest::newRow("a plain file") << "file" << QStringList();
    QTest::newRow("a FIFO") << "fifo"
                            << QStringList("userfood.txt is not a plain text file!\n"
                                           "The personal food database is not used.");
    // A link to itself, which root cannot read either.
    QTest::newRow("an unreadable file")
        << "unreadable"
        << QStringList("userfood.txt cannot be read: Too many levels of symbolic links!\n"
                       "The personal food database is not used; its foods in your days show as deleted.");
    // The test writes 64848 lines for this row, and 64848 - 64845 leaves the 3 that the message
    // counts as not read.
    QTest::newRow("more lines than food numbers")
        << "long"
        << QStringList("userfood.txt holds more foods than there are food numbers!\nThe last 3 were not read; "
                       "a personal food database holds at most 64845 foods.");
}

void KesAppTest::personalFoodTroubleIsToldOnceAtStart()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, messages);
    // The name is relative in mkfifo(), in symlink() and in Open() below, so all of them must run
    // with the same current directory.
    if (kind == "fifo")
        QCOMPARE(::mkfifo(kPersonalFoodFileName, 0600), 0);
    else if (kind == "unreadable")
        QCOMPARE(::symlink(kPersonalFoodFileName, kPersonalFoodFileName), 0);
    else
        m_folder->Write(kPersonalFoodFileName, QByteArray("\"Food\",100,50\n").repeated(kind == "long" ? 64848 : 2));
    // Opened before any MessageBoxAnswers exists: the trouble is found here but must be told only
    // when the program starts.
    PersonalFoods().Open(kPersonalFoodFileName);
    {
        MessageBoxAnswers answers({QMessageBox::Ok});
        const auto app = StartProgram(QString());
        QCOMPARE(answers.Texts(), messages);
        // A further day must not bring the message up again, so the texts are compared a second
        // time.
        app->MainFrame()->Documents().OnFileNew();
        QCOMPARE(answers.Texts(), messages);
    }
    // PersonalFoods() outlives the program object, so it is opened anew after the block has
    // destroyed the program. Otherwise the next row would begin with this row's database.
    PersonalFoods().Open(std::string());
}

// A settings file holding a NUL byte is not the program's to rewrite, so
// every write of it fails; the user hears of it once, when the program is
// free again, not inside the code that wrote.
void KesAppTest::settingsThatCannotBeWrittenAreToldOnce()
{
    // The length is passed because a QByteArray made from a plain C string would end at the NUL
    // and lose it.
    m_folder->StoreSettings(kAnsweredSettings + QByteArray("[Other]\nBinary=\0\n", 18));
    MessageBoxAnswers answers({QMessageBox::Ok});
    const auto app = StartProgram(QStringLiteral("-e"));
    CProfileFile profile = ProgramProfile();
    QVERIFY(!WriteSetting(profile, Setting::PreviewPages, 2));
    // No events have run since the failed write, so a text here would mean that WriteSetting() had
    // opened the box itself.
    QCOMPARE(answers.Texts(), QStringList());
    QTRY_COMPARE(answers.Texts().size(), 1);
    QCOMPARE(answers.Texts()[0], m_folder->FilePath("figurel.INI") +
                                     " could not be written!\nChanged settings are not kept until it can be written "
                                     "again.");
    QVERIFY(!WriteSetting(profile, Setting::PreviewPages, 3));
    // Gives a second message time to appear before the count is checked again.
    QTest::qWait(50);
    QCOMPARE(answers.Texts().size(), 1);
}

// With its folder a plain file, the settings file takes no answer: the
// user hears so once, and each first-run question is asked once, none again
// for want of a stored answer.
void KesAppTest::settingsInAFolderThatIsAFileAreToldOnce()
{
    m_folder->Write(QStringLiteral("config"), "not a folder");
    // Without this variable the settings file is looked for under XDG_CONFIG_HOME, which is set to
    // the plain file. The old value is kept to be put back.
    const QByteArray ini = qgetenv("FIGUREL_INI");
    qunsetenv("FIGUREL_INI");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_folder->FilePath(QStringLiteral("config"))));
    QStringList asked;
    // Notes the title of each dialog that comes up and accepts it. The call goes through QDialog,
    // where accept() is public and virtual, so a dialog's own version still runs.
    ModalAnswerer<CDialog> questions([&asked](CDialog& question, int) {
        asked << question.windowTitle();
        static_cast<QDialog&>(question).accept();
    });
    // Holds more answers than the one message expected, so that a repeated message would be
    // answered and then show in the comparison below.
    MessageBoxAnswers answers({QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok});
    {
        const auto app = StartProgram(QString());
        QTRY_COMPARE(answers.Texts().size(), 1);
        QTest::qWait(100);
    }
    // Put back after the program has ended and before the comparisons below, since a failing
    // QCOMPARE leaves the function at once.
    qputenv("FIGUREL_INI", ini);
    qunsetenv("XDG_CONFIG_HOME");
    QCOMPARE(asked, QStringList({"CALORIC NEED and NUTRIENT REQUIREMENTS", "NUTRIENT INTAKE PREFERENCE",
                                 "Caloric Expenditure"}));
    QCOMPARE(answers.Texts(), QStringList{m_folder->FilePath(QStringLiteral("config")) +
                                          "/figurel.INI could not be written!\nChanged settings are not kept until "
                                          "it can be written again."});
    // The failed attempts must not have overwritten the file that stands in the folder's place.
    QCOMPARE(m_folder->Read(QStringLiteral("config")), QByteArray("not a folder"));
}

QTEST_MAIN(KesAppTest)
#include "kes_app_test.moc"
