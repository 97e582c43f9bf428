// SPDX-License-Identifier: GPL-3.0-or-later
// Days handed over by later starts open one after another from the
// program's own event loop: never while a question is asked, a bounded
// number waiting, and those that cannot be opened listed in one box that
// does not wait, so a flood of them neither nests nor grows nor touches the
// day being worked on.
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <fstream>
#include <string>

#include "app/document_manager.h"
#include "app/hand_over_queue.h"
#include "data/document.h"
#include "later_start.h"
#include "shell_fixture.h"
#include "tests/support/socket_folder.h"

namespace {

// The memory the process holds, in KiB.
long ResidentKiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

}  // namespace

class HandOverQueueTest : public QObject {
    Q_OBJECT
private slots:
    void init() { m_folder = std::make_unique<ShellFolder>(); }
    void cleanup() { m_folder.reset(); }
    void daysWaitWhileAQuestionIsAsked();
    void aFullQueueRefusesAndListsWhatFailed();
    void aFloodOfMissingDaysLeavesTheChangedDayAlone();

private:
    QByteArray Missing(int n) const
    {
        return QFile::encodeName(m_folder->FilePath(QStringLiteral("gone/day%1.fg3").arg(n)));
    }

    std::unique_ptr<ShellFolder> m_folder;
};

// Handed over while the program asks whether to save a changed day, the
// days open once the question is answered, in the order they came.
void HandOverQueueTest::daysWaitWhileAQuestionIsAsked()
{
    const auto app = StartProgram(QStringLiteral("-e"));
    CDocManager& documents = app->MainFrame()->Documents();
    CKesDoc* changed = documents.OnFileNew();
    changed->SetModifiedFlag();
    const QString monday = m_folder->Write("monday.fg3", kExampleDay);
    const QString tuesday = m_folder->Write("tuesday.fg3", kExampleDay);

    int openWhileAsked = -1;
    ModalAnswerer<QMessageBox> answerer([&](QMessageBox& box, int) {
        QVERIFY(app->HandOver(QFile::encodeName(monday)));
        QVERIFY(app->HandOver(QFile::encodeName(tuesday)));
        QTest::qWait(300);
        openWhileAsked = documents.GetCount();
        box.button(QMessageBox::Cancel)->click();
    });
    QVERIFY(!documents.CloseDocument(*changed));
    QCOMPARE(openWhileAsked, 1);
    QTRY_COMPARE(documents.GetCount(), 3);
    QCOMPARE(documents.Document(1)->GetPathName(), monday.toStdString());
    QCOMPARE(documents.Document(2)->GetPathName(), tuesday.toStdString());
    QCOMPARE(documents.ActiveDocument(), documents.Document(2));
}

// Days that cannot be opened are told in one box: the first one's message,
// then those that followed, the first few by name.
void HandOverQueueTest::aFullQueueRefusesAndListsWhatFailed()
{
    const auto app = StartProgram(QStringLiteral("-e"));
    CDocManager& documents = app->MainFrame()->Documents();
    CKesDoc* changed = documents.OnFileNew();
    changed->SetModifiedFlag();

    constexpr int kWaiting = int(CHandOverQueue::kMaxWaiting);
    bool overflowRefused = false;
    ModalAnswerer<QMessageBox> answerer([&](QMessageBox& box, int) {
        for (int n = 0; n < kWaiting; ++n)
            QVERIFY(app->HandOver(Missing(n)));
        overflowRefused = !app->HandOver(Missing(kWaiting));
        box.button(QMessageBox::Cancel)->click();
    });
    QVERIFY(!documents.CloseDocument(*changed));
    QVERIFY(overflowRefused);
    QTRY_COMPARE(app->HandOvers().Waiting(), std::size_t(0));

    const QMessageBox* box = app->HandOvers().NotOpened().Box();
    QVERIFY(box);
    QVERIFY(box->isVisible());
    QVERIFY(!box->isModal());
    QCOMPARE(box->text(), QFile::decodeName(Missing(0)) +
                              "\nCannot find this file.\nPlease verify that the correct path and file name are given.");
    QStringList listed;
    for (int n = 1; n <= int(CNotOpenedBox::kMaxListed); ++n)
        listed << QFile::decodeName(Missing(n));
    QTRY_COMPARE(box->informativeText(),
                 QString("Since then, %1 more could not be opened:\n%2\n(%3 more not listed)")
                     .arg(kWaiting - 1)
                     .arg(listed.join('\n'))
                     .arg(kWaiting - 1 - CNotOpenedBox::kMaxListed));
    QCOMPARE(documents.GetCount(), 1);

    // Once it is closed, the next failure has a box of its own.
    const_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
    QTRY_VERIFY(!app->HandOvers().NotOpened().Box());
    QVERIFY(app->HandOver(Missing(kWaiting)));
    QTRY_VERIFY(app->HandOvers().NotOpened().Box());
    QCOMPARE(app->HandOvers().NotOpened().Box()->text().section('\n', 0, 0), QFile::decodeName(Missing(kWaiting)));
    QCOMPARE(app->HandOvers().NotOpened().Box()->informativeText(), QString());
}

// Ten thousand starts hand over days that do not exist, through the
// socket, while a changed day is open.
void HandOverQueueTest::aFloodOfMissingDaysLeavesTheChangedDayAlone()
{
    const QString path = m_folder->Write("day.fg3", kExampleDay);
    const auto app = StartProgram(path);
    CDocManager& documents = app->MainFrame()->Documents();
    CKesDoc& day = *documents.ActiveDocument();
    day.Day().Add(0, CFood(0, 100));
    day.SetModifiedFlag();

    const QTemporaryDir sockets(kSocketFolderTemplate);
    const QByteArray socket = QFile::encodeName(sockets.filePath("figurel.socket"));
    CSingleInstance running(socket);
    running.SetTaker([&app](const QByteArray& handed) { return app->HandOver(handed); });
    QCOMPARE(running.Start({}), CSingleInstance::Role::Server);
    // The first failure's box, and what the program holds with it.
    QCOMPARE(StartBeside(socket, Missing(0)), CSingleInstance::Role::Forwarded);
    QTRY_VERIFY(app->HandOvers().NotOpened().Box());
    [[maybe_unused]] const long before = ResidentKiB();

    constexpr int kStarts = 10000;
    std::atomic<int> handedOver = 1;
    const std::unique_ptr<QThread> starts(QThread::create([&] {
        for (int n = 1; n < kStarts; ++n)
            handedOver += CSingleInstance(socket).Start(Missing(n)) == CSingleInstance::Role::Forwarded;
    }));
    // Answered from an event loop, as the program's own.
    QEventLoop loop;
    connect(starts.get(), &QThread::finished, &loop, &QEventLoop::quit);
    starts->start();
    loop.exec();
    QTRY_COMPARE(app->HandOvers().Waiting(), std::size_t(0));
    QCOMPARE(handedOver.load(), kStarts);
#ifndef __SANITIZE_ADDRESS__
    // What each start leaves behind, were it a few hundred bytes, adds up
    // to more; the sanitizers hold on to freed memory for a while.
    const long grown = ResidentKiB() - before;
    QVERIFY2(grown < 4 * 1024, qPrintable(QString("grew by %1 KiB").arg(grown)));
#endif

    // One box told them all.
    int boxes = 0;
    for (const QWidget* window : QApplication::topLevelWidgets())
        boxes += qobject_cast<const QMessageBox*>(window) && window->isVisible();
    QCOMPARE(boxes, 1);
    QTRY_VERIFY(app->HandOvers().NotOpened().Box()->informativeText().startsWith(
        QString("Since then, %1 more could not be opened:\n").arg(kStarts - 1)));

    // The changed day is as it was, and the program still takes days.
    QCOMPARE(documents.GetCount(), 1);
    QVERIFY(day.IsModified());
    QCOMPARE(day.Meal(0).GetSize(), std::size_t(3));
    const QString monday = m_folder->Write("monday.fg3", kExampleDay);
    QCOMPARE(StartBeside(socket, QFile::encodeName(monday)), CSingleInstance::Role::Forwarded);
    QTRY_COMPARE(documents.GetCount(), 2);
}

QTEST_MAIN(HandOverQueueTest)
#include "hand_over_queue_test.moc"
