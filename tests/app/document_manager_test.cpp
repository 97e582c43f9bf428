// SPDX-License-Identifier: GPL-3.0-or-later
// The days of the program: File New, Save, Save As, Close and Open, the
// question before a changed day is closed, and the recent-file list.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest>

#include "app/document_manager.h"
#include "data/day_file.h"
#include "data/document.h"
#include "res/menus/commands.h"
#include "res/menus/menus.h"
#include "shell_fixture.h"
#include "view/kes_view.h"

using namespace figurel::res;

namespace {

// The example's breakfast, added behind the view's back, marks the day changed.
void EatBreakfast(CKesDoc& day)
{
    // Meal 0 is breakfast. On a new day these two foods make exactly the example, so a saved file
    // can be compared with kExampleDay.
    day.Day().Add(0, CFood(0, 100));
    day.Day().Add(0, CFood(27, 204));
    // The flag alone does not reach the window titles. A test that checks those emits the view's
    // DocumentChanged afterwards.
    day.SetModifiedFlag();
}

}  // namespace

// Each test begins with the program running and no day open, and works through menu commands or
// the document manager. The questions a user would answer are scripted: the chooser set in init
// returns m_saveAnswer for a Save As, and a MessageBoxAnswers object, made before the command that
// asks, answers the message boxes in turn.
class DocumentManagerTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void newDaysAreNumberedInOrder();
    void mainTitleFollowsTheActiveDay();
    void saveWritesTheDayAndNamesIt();
    void saveAsAsksEvenWithAFile();
    void aCancelledOrFailedSaveKeepsTheDayChanged();
    void savingOverAnotherProgramsWriteAsks_data();
    void savingOverAnotherProgramsWriteAsks();
    void closingOverAnotherProgramsWriteKeepsBoth();
    void closeAsks_data();
    void closeAsks();
    void openingAnOpenDayBringsItForward();
    void aRecentFileThatFailsLeavesTheList();

private:
    CDocManager& Documents() { return m_app->MainFrame()->Documents(); }
    bool Dispatch(int id) { return m_app->MainFrame()->Router().Dispatch(id); }

    // Declared before the program, so that the folder is the last to go even without cleanup.
    std::unique_ptr<ShellFolder> m_folder;
    std::unique_ptr<CKesApp> m_app;
    QStringList m_suggestions;  // what each Save As was offered
    QString m_saveAnswer;       // what the user picks there
};

void DocumentManagerTest::init()
{
    m_folder = std::make_unique<ShellFolder>();
    m_app = StartProgram(QStringLiteral("-e"));
    // Qt Test runs all test functions on the same object, so what one test left here would reach
    // the next.
    m_suggestions.clear();
    m_saveAnswer.clear();
    // The answer is read when the question comes, so a test may set m_saveAnswer at any time
    // before it saves. Left empty, it stands for a cancelled dialog.
    Documents().SetSaveChooser([this](QWidget*, const QString& suggestion) {
        m_suggestions << suggestion;
        return m_saveAnswer;
    });
}

void DocumentManagerTest::cleanup()
{
    m_app.reset();
    m_folder.reset();
}

void DocumentManagerTest::newDaysAreNumberedInOrder()
{
    QVERIFY(Dispatch(ID_FILE_NEW));
    QVERIFY(Dispatch(ID_FILE_NEW));
    QCOMPARE(Documents().GetCount(), 2);
    QCOMPARE(Documents().Document(0)->GetTitle(), std::string("CV1"));
    QCOMPARE(Documents().Document(1)->GetTitle(), std::string("CV2"));
    QCOMPARE(ShownTitle(*Documents().WindowOf(*Documents().Document(0))), QString("CV1"));
    // Closing CV2 does not give its number back.
    QVERIFY(Dispatch(ID_FILE_CLOSE));
    // With CV1 open and CV2 closed, the next day is CV3: the number counts days made, not days
    // open.
    QVERIFY(Dispatch(ID_FILE_NEW));
    QCOMPARE(Documents().ActiveDocument()->GetTitle(), std::string("CV3"));
}

void DocumentManagerTest::mainTitleFollowsTheActiveDay()
{
    const CMainFrame& frame = *m_app->MainFrame();
    QCOMPARE(ShownTitle(frame), QString("Calvane Figurel"));
    Dispatch(ID_FILE_NEW);
    Dispatch(ID_FILE_NEW);
    // Maximised, the day window puts its title in brackets itself.
    QCOMPARE(ShownTitle(frame), QString("Calvane Figurel - [CV2]"));
    EatBreakfast(*Documents().ActiveDocument());
    // The breakfast was added without the view, so the view has to announce it before the star can
    // appear.
    emit Documents().ActiveView()->DocumentChanged();
    QCOMPARE(ShownTitle(frame), QString("Calvane Figurel - [CV2*]"));

    // Cascading ends the maximised state, and with it the brackets. The title follows when events
    // are handled, hence the waiting comparison.
    Dispatch(ID_WINDOW_CASCADE);
    QTRY_COMPARE(ShownTitle(frame), QString("Calvane Figurel - CV2*"));
    // CV1 was never changed, so the star goes with the switch.
    m_app->MainFrame()->MdiArea().setActiveSubWindow(Documents().WindowOf(*Documents().Document(0)));
    QCOMPARE(ShownTitle(frame), QString("Calvane Figurel - CV1"));
    // CV2 is still changed, yet no answers are set up: closing all the days this way asks nothing.
    Documents().CloseAllDocuments();
    QCOMPARE(ShownTitle(frame), QString("Calvane Figurel"));
}

void DocumentManagerTest::saveWritesTheDayAndNamesIt()
{
    Dispatch(ID_FILE_NEW);
    // The reference stays good across the save, which gives the same document a name and does not
    // replace it.
    CKesDoc& day = *Documents().ActiveDocument();
    EatBreakfast(day);
    emit Documents().ActiveView()->DocumentChanged();
    QCOMPARE(ShownTitle(*Documents().WindowOf(day)), QString("CV1*"));

    m_saveAnswer = m_folder->FilePath("monday.fg3");
    QVERIFY(Dispatch(ID_FILE_SAVE));
    // The suggestion is built from the title without its star, plus the extension.
    QCOMPARE(m_suggestions, QStringList({"CV1.fg3"}));
    QCOMPARE(m_folder->Read("monday.fg3"), kExampleDay);
    QVERIFY(!day.IsModified());
    QCOMPARE(ShownTitle(*Documents().WindowOf(day)), QString("monday.fg3"));
    QCOMPARE(ShownTitle(*m_app->MainFrame()), QString("Calvane Figurel - [monday.fg3]"));
    QCOMPARE(QString::fromStdString(m_app->RecentFiles()[0]), m_saveAnswer);

    // Saved again to its own file, without asking.
    day.Day().Add(4, CFood(688, 150));
    day.SetModifiedFlag();
    QVERIFY(Dispatch(ID_FILE_SAVE));
    // Still the one suggestion from the first save.
    QCOMPARE(m_suggestions.size(), 1);
    // The longer file shows that the second save reached the disk.
    QCOMPARE(m_folder->Read("monday.fg3").size(), 33 + 6);
}

void DocumentManagerTest::saveAsAsksEvenWithAFile()
{
    const QString path = m_folder->Write("monday.fg3", kExampleDay);
    QVERIFY(Documents().OpenDocumentFile(path));
    m_saveAnswer = m_folder->FilePath("tuesday.fg3");
    QVERIFY(Dispatch(ID_FILE_SAVE_AS));
    // A day with a file is offered its full path, where a new day is offered just a name.
    QCOMPARE(m_suggestions, QStringList({path}));
    QCOMPARE(m_folder->Read("tuesday.fg3"), kExampleDay);
    QCOMPARE(Documents().ActiveDocument()->GetTitle(), std::string("tuesday.fg3"));
}

void DocumentManagerTest::aCancelledOrFailedSaveKeepsTheDayChanged()
{
    Dispatch(ID_FILE_NEW);
    CKesDoc& day = *Documents().ActiveDocument();
    EatBreakfast(day);
    QVERIFY(Dispatch(ID_FILE_SAVE));  // cancelled: no file chosen
    // Dispatch returned true although nothing was saved: it tells that the command was handled,
    // not how it ended. The checks on the day carry the result.
    QVERIFY(day.IsModified());
    QVERIFY(day.GetPathName().empty());

    // The folder "missing" is never made, so the write has to fail.
    const QString unreachable = m_folder->FilePath("missing/monday.fg3");
    m_saveAnswer = unreachable;
    MessageBoxAnswers answers({QMessageBox::Ok});
    QVERIFY(Dispatch(ID_FILE_SAVE));
    QCOMPARE(answers.Texts().size(), 1);
    QVERIFY2(answers.Texts()[0].contains(unreachable), qPrintable(answers.Texts()[0]));
    QVERIFY(day.IsModified());
    // The failed path must leave no trace, neither as the day's name nor in the recent files.
    QCOMPARE(day.GetTitle(), std::string("CV1"));
    QCOMPARE(m_app->RecentFiles().GetSize(), 0);
}

// What figurel-cli add does to the open day's file: reads it, adds dinner's
// skim milk, and saves it anew.
void AddDinnerBehindTheProgram(const QString& path)
{
    CDay day;
    // In a helper a failed QVERIFY records the failure and returns from the helper only, and the
    // calling test runs on.
    QVERIFY(ReadDayFile(path.toStdString(), day).Ok());
    day.Add(4, CFood(5, 245));
    QVERIFY(WriteDayFile(path.toStdString(), day).Ok());
}

void DocumentManagerTest::savingOverAnotherProgramsWriteAsks_data()
{
    QTest::addColumn<bool>("otherWrite");
    QTest::addColumn<QList<QMessageBox::StandardButton>>("answers");
    QTest::addColumn<bool>("ours");  // the file holds this day, not the other program's
    // The answers also say how many questions are expected, so an empty list means that none may
    // come.
    QTest::addRow("untouched, no question") << false << QList<QMessageBox::StandardButton>{} << true;
    QTest::addRow("changed, no keeps the other's") << true << QList{QMessageBox::No} << false;
    QTest::addRow("changed, yes overwrites") << true << QList{QMessageBox::Yes} << true;
}

void DocumentManagerTest::savingOverAnotherProgramsWriteAsks()
{
    QFETCH(bool, otherWrite);
    QFETCH(QList<QMessageBox::StandardButton>, answers);
    QFETCH(bool, ours);
    const QString path = m_folder->Write("monday.fg3", kExampleDay);
    CKesDoc& day = *Documents().OpenDocumentFile(path);
    // A different food from the one the other program adds, so the bytes on disk tell whose day
    // was kept.
    day.Day().Add(4, CFood(688, 150));
    day.SetModifiedFlag();
    if (otherWrite)
        AddDinnerBehindTheProgram(path);
    // Read after the other program's turn. Without its write this is still the example as first
    // written.
    const QByteArray theirs = m_folder->Read("monday.fg3");

    {
        // The block ends these answers before the second set below takes over.
        MessageBoxAnswers boxes(answers);
        QVERIFY(Dispatch(ID_FILE_SAVE));
        // The list holds the question once for each answer: none for the untouched file, one for
        // the changed one.
        QCOMPARE(boxes.Texts(), QStringList(answers.size(), "This day was changed by another program. Overwrite it?"));
    }
    // The day has a file, so even an overwrite that was declined does not turn into a Save As.
    QCOMPARE(m_suggestions, QStringList());
    const QByteArray onDisk = m_folder->Read("monday.fg3");
    QCOMPARE(onDisk, ours ? QByteArray::fromStdString(DayFileBytes(day.Day())) : theirs);
    QCOMPARE(day.IsModified(), !ours);

    // Once written, or declined, the next save asks only if the file is
    // still not the day's own.
    MessageBoxAnswers again({QMessageBox::No});
    QVERIFY(Dispatch(ID_FILE_SAVE));
    // After our own write the file is the day's again and no question comes. After a No it still
    // differs, so the same question comes once more.
    QCOMPARE(again.Texts().size(), ours ? 0 : 1);
}

// Closing a changed day saves it when asked; over another program's write a
// No to the overwrite keeps the window open with the day unsaved.
void DocumentManagerTest::closingOverAnotherProgramsWriteKeepsBoth()
{
    const QString path = m_folder->Write("monday.fg3", kExampleDay);
    CKesDoc& day = *Documents().OpenDocumentFile(path);
    EatBreakfast(day);
    AddDinnerBehindTheProgram(path);
    const QByteArray theirs = m_folder->Read("monday.fg3");

    // Taken in order: Yes to saving the changes, then No to overwriting the other program's file.
    MessageBoxAnswers boxes({QMessageBox::Yes, QMessageBox::No});
    QVERIFY(Dispatch(ID_FILE_CLOSE));
    QCOMPARE(boxes.Texts(), QStringList({"Save changes to monday.fg3?",
                                          "This day was changed by another program. Overwrite it?"}));
    QCOMPARE(Documents().GetCount(), 1);
    // The No undoes the whole close: the window, the unsaved breakfast and the other program's
    // dinner are all still there.
    QVERIFY(day.IsModified());
    QCOMPARE(m_folder->Read("monday.fg3"), theirs);
}

void DocumentManagerTest::closeAsks_data()
{
    QTest::addColumn<bool>("closeButton");  // the window's own button, or File Close
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QByteArray>("onDisk");
    // Both ways of closing get the same three answers, six rows in all, and must end alike.
    for (const bool button : {false, true}) {
        const char* how = button ? "close button" : "File Close";
        QTest::addRow("%s, yes saves", how) << button << QMessageBox::Yes << true << kExampleDay;
        // Empty contents stand for a file that was never written.
        QTest::addRow("%s, no discards", how) << button << QMessageBox::No << true << QByteArray();
        QTest::addRow("%s, cancel keeps it", how) << button << QMessageBox::Cancel << false << QByteArray();
    }
}

void DocumentManagerTest::closeAsks()
{
    QFETCH(bool, closeButton);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, closed);
    QFETCH(QByteArray, onDisk);
    Dispatch(ID_FILE_NEW);
    EatBreakfast(*Documents().ActiveDocument());
    // Set for every row, so that a save after No or Cancel would show up on disk.
    m_saveAnswer = m_folder->FilePath("monday.fg3");

    MessageBoxAnswers answers({answer});
    // The window refuses its close event even when the answer lets the day go, so close() gives
    // false in each of these rows. The day is then closed separately, which the waiting comparison
    // below allows for.
    if (closeButton)
        QVERIFY(!Documents().WindowOf(*Documents().ActiveDocument())->close());
    else
        QVERIFY(Dispatch(ID_FILE_CLOSE));
    QCOMPARE(answers.Texts(), QStringList({"Save changes to CV1?"}));
    QTRY_COMPARE(Documents().GetCount(), closed ? 0 : 1);
    // A cancelled close already has its count of 1 and would pass at once. The pause gives a close
    // that comes late time to show.
    QTest::qWait(20);
    QCOMPARE(Documents().GetCount(), closed ? 0 : 1);
    QCOMPARE(m_folder->Read("monday.fg3"), onDisk);
    // The menu without a day returns only when the last day has really closed.
    QCOMPARE(m_app->MainFrame()->CurrentMenu(), closed ? kNoDayMenu : kDayMenu);
}

void DocumentManagerTest::openingAnOpenDayBringsItForward()
{
    const QString monday = m_folder->Write("monday.fg3", kExampleDay);
    const QString tuesday = m_folder->Write("tuesday.fg3", kExampleDay);
    CKesDoc* first = Documents().OpenDocumentFile(monday);
    QVERIFY(Documents().OpenDocumentFile(tuesday));
    // The same file under another spelling: the day has to be found by the file it names, not by
    // comparing the text of the paths.
    QCOMPARE(Documents().OpenDocumentFile(m_folder->FilePath("./monday.fg3")), first);
    QCOMPARE(Documents().GetCount(), 2);
    // Tuesday was active before, so opening monday again did bring it forward.
    QCOMPARE(Documents().ActiveDocument(), first);
}

void DocumentManagerTest::aRecentFileThatFailsLeavesTheList()
{
    const QString monday = m_folder->Write("monday.fg3", kExampleDay);
    const QString tuesday = m_folder->Write("tuesday.fg3", kExampleDay);
    Documents().OpenDocumentFile(monday);
    Documents().OpenDocumentFile(tuesday);
    // Closing the days leaves them in the recent list, tuesday first as it was opened last.
    Documents().CloseAllDocuments();
    QFile::remove(tuesday);

    MessageBoxAnswers answers({QMessageBox::Ok});
    QVERIFY(Dispatch(ID_FILE_MRU_FILE1));  // tuesday, the most recent
    QCOMPARE(answers.Texts().size(), 1);
    QCOMPARE(Documents().GetCount(), 0);
    QCOMPARE(m_app->RecentFiles().GetSize(), 1);
    CCommandActions& actions = m_app->MainFrame()->Actions();
    // Monday has moved up from second to first place, and its number in the menu with it.
    QCOMPARE(actions.Action(ID_FILE_MRU_FILE1)->text(), "&1 " + monday);
    QVERIFY(!actions.Action(ID_FILE_MRU_FILE1 + 1)->isVisible());

    // The command stands for a place in the list, not for a file, so the one that failed on
    // tuesday now opens monday.
    QVERIFY(Dispatch(ID_FILE_MRU_FILE1));
    QCOMPARE(Documents().ActiveDocument()->GetTitle(), std::string("monday.fg3"));
}

QTEST_MAIN(DocumentManagerTest)
#include "document_manager_test.moc"
