// SPDX-License-Identifier: GPL-3.0-or-later
// A day's file name is bytes, whatever the locale: one that is not UTF-8
// opens its own file, not the one its decoded spelling would name, both
// from the command line and handed over by a later start. Run under the C
// and the C.UTF-8 locale.
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

#include "app/document_manager.h"
#include "app/local_path.h"
#include "app/single_instance.h"
#include "data/document.h"
#include "later_start.h"
#include "shell_fixture.h"
#include "tests/support/socket_folder.h"

namespace {

bool WriteBytes(const QByteArray& path, const QByteArray& bytes)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const bool written = fd >= 0 && ::write(fd, bytes.constData(), bytes.size()) == bytes.size();
    return ::close(fd) == 0 && written;
}

}  // namespace

class FileNameBytesTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void aNameOpensItsOwnFile_data();
    void aNameOpensItsOwnFile();

private:
    bool Write(const QByteArray& path, const QByteArray& bytes);

    std::unique_ptr<ShellFolder> m_folder;
    QByteArray m_here;
    QByteArrayList m_written;
};

void FileNameBytesTest::init()
{
    m_folder = std::make_unique<ShellFolder>();
    // The folder is the current one.
    m_here = QFile::encodeName(QDir::currentPath()) + '/';
}

// The folder removes only the names it can spell: the others go by their bytes.
void FileNameBytesTest::cleanup()
{
    for (const QByteArray& path : std::as_const(m_written))
        ::unlink(path.constData());
    m_written.clear();
    m_folder.reset();
}

bool FileNameBytesTest::Write(const QByteArray& path, const QByteArray& bytes)
{
    m_written << path;
    return WriteBytes(path, bytes);
}

void FileNameBytesTest::aNameOpensItsOwnFile_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("handedOver");
    for (const bool handedOver : {false, true}) {
        const char* how = handedOver ? "handed over" : "at start";
        QTest::addRow("Latin-1, %s", how) << QByteArray("caf\xe9.fg3") << handedOver;
        QTest::addRow("no text at all, %s", how) << QByteArray("\xff\xfe\x80.fg3") << handedOver;
        QTest::addRow("UTF-8, %s", how) << QByteArray("Di\xc3\xa4t.fg3") << handedOver;
    }
}

void FileNameBytesTest::aNameOpensItsOwnFile()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, handedOver);
    const QByteArray path = m_here + name;
    QVERIFY(Write(path, kExampleDay));
    // What the name's decoded spelling names is another file, and no day.
    const QByteArray spelled = QFile::encodeName(QFile::decodeName(path));
    if (spelled != path)
        QVERIFY(Write(spelled, "not a day"));

    MessageBoxAnswers answers({QMessageBox::Ok});
    auto app = std::make_unique<CKesApp>();
    if (handedOver) {
        app->InitInstance("-e");
        const QTemporaryDir sockets(kSocketFolderTemplate);
        const QByteArray socket = QFile::encodeName(sockets.filePath("figurel.socket"));
        CSingleInstance running(socket);
        running.SetTaker([&app](const QByteArray& handed) { return app->HandOver(handed); });
        QCOMPARE(running.Start({}), CSingleInstance::Role::Server);
        // The name as the command line gives it, relative to the folder the
        // later start starts in.
        QCOMPARE(StartBeside(socket, FullLocalPath(name)), CSingleInstance::Role::Forwarded);
        QTRY_COMPARE(app->MainFrame()->Documents().GetCount(), 1);
    } else {
        app->InitInstance(name);
    }
    CDocManager& documents = app->MainFrame()->Documents();
    QCOMPARE(answers.Texts(), QStringList());
    QCOMPARE(documents.GetCount(), 1);
    QCOMPARE(QByteArray::fromStdString(documents.ActiveDocument()->GetPathName()), path);
    QCOMPARE(documents.ActiveDocument()->Meal(0).GetSize(), std::size_t(2));
}

QTEST_MAIN(FileNameBytesTest)
#include "file_name_bytes_test.moc"
