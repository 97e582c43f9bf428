// One program per user: a later start hands its day file to the running
// program over the local socket; anything else on the socket, and anything
// from another user, is ignored.
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "app/single_instance.h"

using Role = CSingleInstance::Role;
// Runs CSingleInstance against real Unix sockets in a temporary folder. Start reports one of three
// roles: the server that owns the socket, a start that forwarded its path, or one that stands
// alone. Several tests put both sides into one process under the same socket name, then watch the
// server's OpenRequested signal with a spy. The server works from the event loop, so the tests
// have to keep that loop running while they wait.
Q_DECLARE_METATYPE(Role)

namespace {

sockaddr_un AddressOf(const QString& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // The structure starts zeroed and at most its size less one is copied, so the name always ends
    // in a NUL. A path has to fit in that space to be reached in full.
    std::memcpy(address.sun_path, name.constData(), std::min<std::size_t>(name.size(), sizeof address.sun_path - 1));
    return address;
}

// A socket file with nobody behind it, as a program that crashed leaves.
bool MakeStaleSocket(const QString& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const sockaddr_un address = AddressOf(path);
    // Binding creates the file, but nothing ever listens on it. Closing the descriptor does not
    // remove the file, so later connects are refused.
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound && QFile::exists(path);
}

// Connects to path and sends bytes as they are; false when nobody listens.
bool SendRaw(const QString& path, const QByteArray& bytes)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const sockaddr_un address = AddressOf(path);
    // Succeeds before the server has accepted, since the kernel queues the connection.
    bool sent = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    for (qsizetype done = 0; sent && done < bytes.size();) {
        // One send may take only part of the bytes, so the loop goes on from where it stopped.
        // MSG_NOSIGNAL turns a server that hangs up early into an error return instead of a signal
        // that would end the test.
        const ssize_t n = ::send(fd, bytes.constData() + done, bytes.size() - done, MSG_NOSIGNAL);
        sent = n > 0;
        // A failed send returns -1, which must not move the position back.
        done += std::max<ssize_t>(n, 0);
    }
    // Runs the event loop with the connection still open, as the server reading it lives in this
    // same process.
    QTest::qWait(100);
    ::close(fd);
    return sent;
}

}  // namespace

class SingleInstanceTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void aLaterStartHandsItsFileOver();
    void aStartWithoutAFileLeavesTheServerAlone();
    void aStaleSocketIsTakenOver();
    void malformedRequestsAreIgnored_data();
    void malformedRequestsAreIgnored();
    void onlyTheOwnerMayConnect();
    void anotherUsersRequestIsIgnored();
    void aFileThatIsNoSocketIsLeftAlone();

private:
    QString m_name;
    std::unique_ptr<QTemporaryDir> m_folder;
};

void SingleInstanceTest::init()
{
    // A new folder for every test and data row, so no socket file is left from the one before.
    m_folder = std::make_unique<QTemporaryDir>();
    m_name = m_folder->filePath(QStringLiteral("figurel.socket"));
}

void SingleInstanceTest::aLaterStartHandsItsFileOver()
{
    CSingleInstance running(m_name);
    QCOMPARE(running.Start(QString()), Role::Server);
    QSignalSpy opened(&running, &CSingleInstance::OpenRequested);

    // The spaces and the umlaut have to survive the trip over the socket unchanged.
    const QString path = QStringLiteral("/home/me/Diät und Sport.fg3");
    CSingleInstance later(m_name);
    QCOMPARE(later.Start(path), Role::Forwarded);
    QTRY_COMPARE(opened.count(), 1);
    QCOMPARE(opened.at(0).at(0).toString(), path);
}

void SingleInstanceTest::aStartWithoutAFileLeavesTheServerAlone()
{
    CSingleInstance running(m_name);
    QCOMPARE(running.Start(QString()), Role::Server);
    QSignalSpy opened(&running, &CSingleInstance::OpenRequested);
    {
        // Destroyed before the third start, which shows that its end does not take the running
        // server's socket along.
        CSingleInstance second(m_name);
        // It has no path to hand over, so it neither forwards nor becomes a second server.
        QCOMPARE(second.Start(QString()), Role::Standalone);
    }
    CSingleInstance third(m_name);
    QCOMPARE(third.Start(QStringLiteral("/d/day.fg3")), Role::Forwarded);
    QTRY_COMPARE(opened.count(), 1);
}

void SingleInstanceTest::aStaleSocketIsTakenOver()
{
    QVERIFY(MakeStaleSocket(m_name));
    CSingleInstance restarted(m_name);
    // It has a path but finds no listener, so it becomes the server itself; the next start proves
    // that the new socket works.
    QCOMPARE(restarted.Start(QStringLiteral("/d/day.fg3")), Role::Server);
    QSignalSpy opened(&restarted, &CSingleInstance::OpenRequested);
    CSingleInstance later(m_name);
    QCOMPARE(later.Start(QStringLiteral("/d/other.fg3")), Role::Forwarded);
    QTRY_COMPARE(opened.count(), 1);
}

void SingleInstanceTest::malformedRequestsAreIgnored_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::newRow("no newline") << QByteArray("open /d/day.fg3");
    // The text before the newline alone is longer than kMaxRequest.
    QTest::newRow("too long") << "open /" + QByteArray(CSingleInstance::kMaxRequest, 'a') + "\n";
    QTest::newRow("other verb") << QByteArray("delete /d/day.fg3\n");
    QTest::newRow("relative path") << QByteArray("open day.fg3\n");
    QTest::newRow("no path") << QByteArray("open \n");
    // The bytes FF and FE occur nowhere in valid UTF-8.
    QTest::newRow("not UTF-8") << QByteArray("open /d/\xff\xfe.fg3\n");
    QTest::newRow("control character") << QByteArray("open /d/a\tb.fg3\n");
    // The length is given because the constructor would otherwise stop at the first NUL and drop
    // the newline too.
    QTest::newRow("NUL") << QByteArray("open /d/a\0b.fg3\n", 17);
    QTest::newRow("binary") << QByteArray("\x00\x01\x02\x03\n", 5);
}

void SingleInstanceTest::malformedRequestsAreIgnored()
{
    QFETCH(QByteArray, request);
    CSingleInstance running(m_name);
    QCOMPARE(running.Start(QString()), Role::Server);
    QSignalSpy opened(&running, &CSingleInstance::OpenRequested);

    // True means every byte was sent, so the silence that follows is not a failed connection.
    QVERIFY(SendRaw(m_name, request));
    QTest::qWait(50);
    QCOMPARE(opened.count(), 0);

    // The server still takes the next well-formed request.
    CSingleInstance later(m_name);
    QCOMPARE(later.Start(QStringLiteral("/d/day.fg3")), Role::Forwarded);
    QTRY_COMPARE(opened.count(), 1);
    QCOMPARE(opened.at(0).at(0).toString(), QStringLiteral("/d/day.fg3"));
}

void SingleInstanceTest::onlyTheOwnerMayConnect()
{
    {
        // The inner block ends the server before the last check.
        CSingleInstance running(m_name);
        QCOMPARE(running.Start(QString()), Role::Server);
        struct stat status {};
        QCOMPARE(::stat(QFile::encodeName(m_name).constData(), &status), 0);
        // The mask drops the file-type bits that st_mode also carries; 0600 is read and write for
        // the owner alone.
        QCOMPARE(status.st_mode & 0777, mode_t(0600));
    }
    // The server's file goes with it.
    QVERIFY(!QFile::exists(m_name));
}

void SingleInstanceTest::anotherUsersRequestIsIgnored()
{
    if (::geteuid() != 0)
        QSKIP("needs root to speak as another user");
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody)
        QSKIP("no user nobody");
    CSingleInstance running(m_name);
    QCOMPARE(running.Start(QString()), Role::Server);
    QSignalSpy opened(&running, &CSingleInstance::OpenRequested);
    // Even where the file lets them in, another user is not listened to.
    QCOMPARE(::chmod(QFile::encodeName(m_name).constData(), 0777), 0);
    // A temporary folder is open to its owner only, and without search permission on it the other
    // user could not reach the socket at all.
    QCOMPARE(::chmod(QFile::encodeName(m_folder->path()).constData(), 0755), 0);
    // Made before the fork: the child of a threaded program calls nothing
    // but the system.
    const sockaddr_un address = AddressOf(m_name);
    // A well-formed request, so that only its sender can be the reason for ignoring it.
    const QByteArray request = CSingleInstance::Request(QStringLiteral("/tmp/theirs.fg3"));
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    const pid_t child = ::fork();
    if (child == 0) {
        // The group changes first, since after giving up root the process may no longer change it.
        // Each failing step has its own exit code, and _exit skips the cleanup that belongs to the
        // parent.
        if (::setgid(gid) != 0 || ::setuid(uid) != 0)
            ::_exit(2);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            ::_exit(3);
        ::_exit(::send(fd, request.constData(), request.size(), MSG_NOSIGNAL) == request.size() ? 0 : 4);
    }
    int status = 0;
    // QTRY_VERIFY evaluates its condition again after success. The flag stops a second waitpid,
    // which would fail because the child is already gone.
    bool reaped = false;
    // The server answers from the event loop, so the child is waited for there.
    QTRY_VERIFY(reaped || (reaped = ::waitpid(child, &status, WNOHANG) == child));
    QVERIFY(WIFEXITED(status));
    // Exit code 0 means the whole request was sent.
    QCOMPARE(WEXITSTATUS(status), 0);
    // A signal that must not come cannot be waited for, so the loop simply runs for a while.
    QTest::qWait(200);
    QCOMPARE(opened.count(), 0);
}

void SingleInstanceTest::aFileThatIsNoSocketIsLeftAlone()
{
    QFile file(m_name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("mine");
    file.close();
    CSingleInstance starting(m_name);
    // Unlike a stale socket, an ordinary file is not taken over, and the start goes on without a
    // server.
    QCOMPARE(starting.Start(QStringLiteral("/d/day.fg3")), Role::Standalone);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("mine"));
}

// Gives an event loop without needing a display.
QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"
