// SPDX-License-Identifier: GPL-3.0-or-later
// The journal of unsaved days in the running program: a change reaches it
// by itself, a save or a No loses it, Exit leaves none, and the next start
// offers what an ended run left.
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QtTest>

#include <csignal>
#include <fstream>
#include <iterator>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/day_journal.h"
#include "app/document_manager.h"
#include "app/recovery_dlg.h"
#include "data/day_file.h"
#include "data/document.h"
#include "data/recovery_journal.h"
#include "res/dialogs/ids/recovery.h"
#include "res/menus/commands.h"
#include "shell_fixture.h"

using namespace figurel::ids::recovery;

namespace {

// Asked again at each call instead of being kept, since each test works in its own ShellFolder.
std::string JournalFolder()
{
    return CRecoveryFolder::DefaultPath();
}

// The journals in the folder, by name.
std::map<std::string, JournalEntry> Journals()
{
    // Keyed by file name, so a test can look up the name PlantJournal returned. A file that
    // ParseJournal rejects is left out without a word, so the sizes the tests compare count
    // readable journals, not files. A folder that doesn't exist yet lists nothing and gives an
    // empty map.
    std::map<std::string, JournalEntry> journals;
    QDir folder(QString::fromStdString(JournalFolder()));
    for (const QString& name : folder.entryList({QStringLiteral("*.journal")}, QDir::Files)) {
        std::ifstream in(folder.filePath(name).toStdString(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        JournalDefect why{};
        if (const std::optional<JournalEntry> entry = ParseJournal(bytes, why))
            journals.emplace(name.toStdString(), *entry);
    }
    return journals;
}

void AddFood(CKesDoc& day, std::uint16_t food)
{
    // As the day view does: the mark first, then the edit.
    day.SetModifiedFlag();
    day.Day().Add(0, CFood(food, 100));
}

// The identity of a run that has certainly ended: this run's own, with the process number of a
// child that has already exited. ThisRun() unchanged would count as a run still going, and its
// journals would not be offered.
RunIdentity EndedRun()
{
    // The child leaves by _exit, which skips the exit handlers and stream buffers it inherited
    // from the test program.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    RunIdentity run = ThisRun();
    // Only the process number differs from this run's identity. The waitpid that follows must come
    // before the return: until the child is reaped its number still belongs to a process.
    run.pid = child;
    ::waitpid(child, nullptr, 0);
    return run;
}

// A journal an ended run left: of path (untitled when empty), with foods.
std::string PlantJournal(const RunIdentity& run, int serial, const std::string& path, int foods,
                         std::optional<FileIdentity> file = std::nullopt)
{
    // The foods are numbered from 1, so foods = 3 adds 1, 2 and 3. The count is what a recovery
    // row shows and what the recovered day is checked for.
    CDay day;
    for (int i = 0; i < foods; ++i)
        day.Add(0, CFood(static_cast<std::uint16_t>(i + 1), 100));
    const CRecoveryFolder folder(JournalFolder());
    folder.Prepare();
    const std::string name = CRecoveryFolder::NameFor(run, serial);
    // An empty path gives the title CV4 and no path, as for an untitled day; otherwise the title
    // is what follows the last slash, "/a/monday.fg3" giving "monday.fg3". A path without a slash
    // is taken whole, as npos + 1 wraps to 0. The serial goes into both the file name and the
    // time, so two journals planted for one run differ in both.
    folder.Write(name, {run, 1'700'000'000 + serial, path.empty() ? "CV4" : path.substr(path.rfind('/') + 1), path,
                        file, DayFileBytes(day)});
    return name;
}

}  // namespace

// Qt Test runs the slots in the order they are declared, which is what keeps the stop signal last.
class DayJournalTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test and each data row, so no journal carries over from one row to the
    // next. The old folder is dropped in cleanup, before the next one is made.
    void init() { m_folder = std::make_unique<ShellFolder>(); }
    void cleanup() { m_folder.reset(); }

    void aChangedDayReachesItsJournal();
    void aDayAnsweredForLosesItsJournal_data();
    void aDayAnsweredForLosesItsJournal();
    void endedRunsAreOfferedAtStart_data();
    void endedRunsAreOfferedAtStart();
    void aRecoveryNotJournalledKeepsTheEndedRunsJournals();
    void aRecoveredDayAsksBeforeOverwritingAChangedFile();
    void logoutAsksOrKeeps_data();
    void logoutAsksOrKeeps();
    void aFolderOpenToOthersIsNotUsed();
    // Last: the program's end it asks for stays asked for.
    void aStopSignalWritesTheJournalAtOnce();

private:
    std::unique_ptr<ShellFolder> m_folder;
};

// One day opened from a file and one untitled are changed together, to show that each gets its own
// journal with its own title, path and file identity.
void DayJournalTest::aChangedDayReachesItsJournal()
{
    const QString path = m_folder->Write("monday.fg3", kExampleDay);
    const auto app = StartProgram(path);
    CDocManager& documents = app->MainFrame()->Documents();
    CKesDoc& opened = *documents.ActiveDocument();
    CKesDoc& untitled = *documents.OnFileNew();
    for (std::uint16_t food = 1; food <= 20; ++food)
        AddFood(untitled, food);
    AddFood(opened, 5);
    // Written from the event loop, never while the edit goes on.
    QVERIFY(Journals().empty());
    // This wait runs the event loop, which is what lets the delayed write happen; up to here
    // nothing has returned to it since the edits.
    QTRY_COMPARE(Journals().size(), std::size_t(2));
    app->Journal()->WriteNow();
    // Holds pointers into the journals map below, so that map has to be a named local that
    // outlives their use.
    std::map<std::string, const JournalEntry*> byTitle;
    const auto journals = Journals();
    for (const auto& [name, entry] : journals)
        byTitle[entry.title] = &entry;
    // Checked before the lookups, because operator[] would insert a null pointer for a missing
    // title and the next line would follow it.
    QVERIFY(byTitle.count("CV1") && byTitle.count("monday.fg3"));
    QCOMPARE(byTitle["CV1"]->path, std::string());
    QCOMPARE(byTitle["CV1"]->dayBytes, DayFileBytes(untitled.Day()));
    QCOMPARE(byTitle["monday.fg3"]->path, path.toStdString());
    QCOMPARE(byTitle["monday.fg3"]->dayBytes, DayFileBytes(opened.Day()));
    QCOMPARE(byTitle["monday.fg3"]->file, opened.FileAsLastSeen());
    QCOMPARE(byTitle["monday.fg3"]->run, ThisRun());
    struct stat folder {};
    QCOMPARE(::stat(JournalFolder().c_str(), &folder), 0);
    // No permission bit for group or others: 0700 & 077 is 0, while 0755 & 077 would be 055.
    QCOMPARE(folder.st_mode & 077, 0u);
}

void DayJournalTest::aDayAnsweredForLosesItsJournal_data()
{
    QTest::addColumn<int>("how");
    QTest::newRow("saved") << 0;
    QTest::newRow("closed, No to saving") << 1;
    QTest::newRow("Exit, No to saving") << 2;
}

// The journal is first seen to exist, so that the empty folder at the end means it was removed and
// not that it was never written.
void DayJournalTest::aDayAnsweredForLosesItsJournal()
{
    QFETCH(int, how);
    const QString path = m_folder->Write("monday.fg3", kExampleDay);
    const auto app = StartProgram(path);
    CDocManager& documents = app->MainFrame()->Documents();
    CKesDoc& day = *documents.ActiveDocument();
    AddFood(day, 5);
    app->Journal()->WriteNow();
    QCOMPARE(Journals().size(), std::size_t(1));

    // Put in place before the switch because the close and Exit rows ask about saving inside the
    // call, and the call would wait for an answer.
    MessageBoxAnswers answers({QMessageBox::No});
    switch (how) {
    case 0:
        QVERIFY(documents.DoFileSave(day));
        break;
    case 1:
        QVERIFY(documents.CloseDocument(day));
        break;
    default:
        QVERIFY(app->MainFrame()->Router().Dispatch(figurel::res::ID_APP_EXIT));
        QCOMPARE(documents.GetCount(), 0);
        break;
    }
    // Journal() may be null by now, so it is checked. The forced write shows that no late write
    // brings the journal back.
    if (app->Journal())
        app->Journal()->WriteNow();
    QVERIFY(Journals().empty());
}

void DayJournalTest::endedRunsAreOfferedAtStart_data()
{
    QTest::addColumn<int>("button");
    QTest::newRow("Recover") << int(IDC_RECOVER);
    QTest::newRow("Discard") << int(IDC_DISCARD);
    QTest::newRow("Later") << int(IDC_LATER);
}

// Two journals of an ended run and one of a live run are planted before the start. Only the first
// two may be offered, and the live one must survive whichever button is pressed.
void DayJournalTest::endedRunsAreOfferedAtStart()
{
    QFETCH(int, button);
    const QString path = m_folder->Write("monday.fg3", QByteArray(12, '\0'));
    const RunIdentity ended = EndedRun();
    const std::string dayOfFile = PlantJournal(ended, 1, path.toStdString(), 3);
    const std::string untitled = PlantJournal(ended, 2, "", 1);
    // A run still going keeps its own: this one, under a number the program
    // will not reach.
    const std::string live = PlantJournal(ThisRun(), 999, "", 2);

    QStringList rows;
    // Must exist before StartProgram, since the dialog opens during the start and nothing after
    // that call runs until it is answered. The rows are copied out here, while the dialog still
    // exists.
    ModalAnswerer<CRecoveryDlg> answerer([&rows, button](CRecoveryDlg& dialog, int) {
        auto* list = dialog.Item<QListWidget>(IDC_DAYS);
        for (int i = 0; i < list->count(); ++i)
            rows << list->item(i)->text();
        QVERIFY(dialog.Item<QPushButton>(IDC_RECOVER)->isDefault());
        dialog.Item<QPushButton>(button)->click();
    });
    const auto app = StartProgram(QString());
    QCOMPARE(answerer.Answered(), 1);
    QCOMPARE(rows.size(), 2);
    // The time between the two parts is left unchecked. The second row covers the untitled wording
    // and the singular "1 food".
    QVERIFY2(rows[0].startsWith(path + ", kept ") && rows[0].endsWith(", 3 foods"), qPrintable(rows[0]));
    QVERIFY2(rows[1].startsWith("untitled (CV4), kept ") && rows[1].endsWith(", 1 food"), qPrintable(rows[1]));
    QVERIFY(!app->Banner());

    CDocManager& documents = app->MainFrame()->Documents();
    // Gives the recovered days their journals at once, so the counts below don't depend on the
    // delay.
    app->Journal()->WriteNow();
    const auto journals = Journals();
    QVERIFY(journals.count(live));
    if (button == IDC_RECOVER) {
        // No empty CV1 beside them, and the untitled day takes the first free title.
        QCOMPARE(documents.GetCount(), 2);
        const CKesDoc& file = *documents.Document(0);
        QCOMPARE(file.GetPathName(), path.toStdString());
        QCOMPARE(file.Day().FoodCount(), std::size_t(3));
        QVERIFY(file.IsModified());
        QVERIFY(ShownTitle(*documents.WindowOf(file)).endsWith("monday.fg3*"));
        const CKesDoc& recovered = *documents.Document(1);
        QCOMPARE(recovered.GetTitle(), std::string("CV1"));
        QCOMPARE(recovered.GetPathName(), std::string());
        QVERIFY(recovered.IsModified());
        // Recovering only opens the day as modified; the file on disk stays as it was until a
        // save.
        QCOMPARE(m_folder->Read("monday.fg3"), QByteArray(12, '\0'));
        // The ended run's journals made way for this run's.
        QVERIFY(!journals.count(dayOfFile) && !journals.count(untitled));
        // Two for the days recovered here and one for the live run's journal.
        QCOMPARE(journals.size(), std::size_t(3));
    } else {
        QCOMPARE(documents.GetCount(), 1);
        QCOMPARE(documents.Document(0)->GetTitle(), std::string("CV1"));
        // Later keeps both for another start, Discard removes both.
        QCOMPARE(journals.count(dayOfFile) + journals.count(untitled), std::size_t(button == IDC_LATER ? 2 : 0));
    }
}

// When the recovered day can't be journalled by this run, the ended run's journal is still its
// only copy on disk and must stay.
void DayJournalTest::aRecoveryNotJournalledKeepsTheEndedRunsJournals()
{
    const std::string planted = PlantJournal(EndedRun(), 1, "", 2);
    // The mode changes inside the dialog because the folder has to be private at the start for the
    // journal to be offered at all, and open to others by the time this run would write its own.
    ModalAnswerer<CRecoveryDlg> answerer([](CRecoveryDlg& dialog, int) {
        // The folder is no longer the user's alone, so this run cannot journal.
        ::chmod(JournalFolder().c_str(), 0755);
        dialog.Item<QPushButton>(IDC_RECOVER)->click();
    });
    const auto app = StartProgram(QString());
    QCOMPARE(app->MainFrame()->Documents().GetCount(), 1);
    QVERIFY(app->MainFrame()->Documents().Document(0)->IsModified());
    app->Journal()->WriteNow();
    const auto journals = Journals();
    QCOMPARE(journals.size(), std::size_t(1));
    QVERIFY(journals.count(planted));
}

void DayJournalTest::aRecoveredDayAsksBeforeOverwritingAChangedFile()
{
    const QString path = m_folder->Write("monday.fg3", kExampleDay);
    // Taken before the file is rewritten, so the journal carries the identity the ended run knew
    // and the save can tell that the file has changed since.
    const std::optional<FileIdentity> before = IdentityOf(path.toStdString());
    PlantJournal(EndedRun(), 1, path.toStdString(), 2, before);
    // Another program writes the day after the run ended.
    QTest::qWait(20);
    m_folder->Write("monday.fg3", QByteArray(12, '\0') + QByteArray(1, '\0'));
    m_folder->Write("monday.fg3", QByteArray(12, '\0'));

    ModalAnswerer<CRecoveryDlg> answerer(
        [](CRecoveryDlg& dialog, int) { dialog.Item<QPushButton>(IDC_RECOVER)->click(); });
    const auto app = StartProgram(QStringLiteral("-e"));
    CKesDoc& day = *app->MainFrame()->Documents().Document(0);
    MessageBoxAnswers answers({QMessageBox::No});
    // No to the overwrite makes the save fail, and the other program's bytes stay in the file.
    QVERIFY(!app->MainFrame()->Documents().DoFileSave(day));
    QCOMPARE(answers.Texts(), QStringList({"This day was changed by another program. Overwrite it?"}));
    QCOMPARE(m_folder->Read("monday.fg3"), QByteArray(12, '\0'));
}

void DayJournalTest::logoutAsksOrKeeps_data()
{
    QTest::addColumn<bool>("mayAsk");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("agreed");
    QTest::addColumn<int>("journals");
    // No closes the day and loses its journal; Cancel refuses the logout and keeps both. When
    // asking isn't allowed the logout is agreed to, with the day still open and journalled, and
    // NoButton is never used.
    QTest::newRow("asked, No") << true << QMessageBox::No << true << 0;
    QTest::newRow("asked, Cancel") << true << QMessageBox::Cancel << false << 1;
    QTest::newRow("not to be asked") << false << QMessageBox::NoButton << true << 1;
}

void DayJournalTest::logoutAsksOrKeeps()
{
    QFETCH(bool, mayAsk);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, agreed);
    QFETCH(int, journals);
    {
        const auto app = StartProgram(QString());
        CDocManager& documents = app->MainFrame()->Documents();
        AddFood(*documents.ActiveDocument(), 5);
        MessageBoxAnswers answers({answer});
        QCOMPARE(app->CommitData(mayAsk), agreed);
        QCOMPARE(answers.Texts(), mayAsk ? QStringList({"Save changes to CV1?"}) : QStringList());
        // The same number serves for both: a day still open has its journal, a closed one has
        // none.
        QCOMPARE(documents.GetCount(), journals);
        app->Journal()->WriteNow();
        QCOMPARE(Journals().size(), std::size_t(journals));
    }
    // The end of the session that follows leaves them for the next start.
    QCOMPARE(Journals().size(), std::size_t(journals));
}

void DayJournalTest::aFolderOpenToOthersIsNotUsed()
{
    const std::string folder = JournalFolder();
    // Prepare succeeds while the folder is private, so the refusal below comes from the changed
    // mode alone.
    QVERIFY(CRecoveryFolder(folder).Prepare());
    PlantJournal(EndedRun(), 1, "", 1);
    ::chmod(folder.c_str(), 0755);
    // Neither offered nor written to: a question here would wait for ever.
    const auto app = StartProgram(QString());
    // Null here because the folder was already open to others at the start. In
    // aRecoveryNotJournalledKeepsTheEndedRunsJournals it opens up only later, and the journal
    // object exists.
    QVERIFY(!app->Journal());
    AddFood(*app->MainFrame()->Documents().ActiveDocument(), 5);
    // Twice the delay with the event loop running, so a write that was pending would have shown.
    // The one journal counted next is the planted one.
    QTest::qWait(2 * CDayJournal::kDelayMs);
    QCOMPARE(Journals().size(), std::size_t(1));
}

// The program must be started before the signal is raised, as SIGTERM would otherwise end the test
// process.
void DayJournalTest::aStopSignalWritesTheJournalAtOnce()
{
    const auto app = StartProgram(QString());
    CKesDoc& day = *app->MainFrame()->Documents().ActiveDocument();
    AddFood(day, 5);
    ::raise(SIGTERM);
    // Written in the handling of the signal itself, not a second later.
    QTRY_COMPARE(Journals().size(), std::size_t(1));
    QCOMPARE(Journals().begin()->second.dayBytes, DayFileBytes(day.Day()));
    // Closing the days now, as the program's end does, keeps it.
    app->MainFrame()->Documents().CloseAllDocuments();
    // Closing a day normally loses its journal, as aDayAnsweredForLosesItsJournal shows; after a
    // stop signal it must not, because nobody has answered for the day.
    QCOMPARE(Journals().size(), std::size_t(1));
}

QTEST_MAIN(DayJournalTest)
#include "day_journal_test.moc"
