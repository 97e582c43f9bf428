// SPDX-License-Identifier: GPL-3.0-or-later
// One program per user: a later start hands its day file to the running
// program over the local socket; anything else on the socket, and anything
// from another user, is ignored.
#include <QAbstractEventDispatcher>
#include <QDir>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>

#include <fcntl.h>
#include <sys/file.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <barrier>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

#include "app/single_instance.h"
#include "app/socket_place.h"
#include "later_start.h"
#include "tests/support/socket_folder.h"

using Role = CSingleInstance::Role;
// Runs CSingleInstance against real Unix sockets in a temporary folder. Start reports one of three
// roles: the server that owns the socket, a start that forwarded its path, or one that stands
// alone. Several tests put both sides into one process under the same socket name, then watch the
// server's OpenRequested signal with a spy. The server works from the event loop, so the tests
// have to keep that loop running while they wait.
Q_DECLARE_METATYPE(Role)

namespace {

// Anything at path, a dangling link included.
bool IsThere(const QByteArray& path)
{
    struct stat status {};
    return ::lstat(path.constData(), &status) == 0;
}

sockaddr_un AddressOf(const QByteArray& name)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), std::min<std::size_t>(name.size(), sizeof address.sun_path - 1));
    return address;
}

// A socket file with nobody behind it, as a program that crashed leaves.
bool MakeStaleSocket(const QByteArray& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const sockaddr_un address = AddressOf(path);
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound && IsThere(path);
}

// Connects to path and sends bytes as they are; false when nobody listens.
bool SendRaw(const QByteArray& path, const QByteArray& bytes)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const sockaddr_un address = AddressOf(path);
    bool sent = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    for (qsizetype done = 0; sent && done < bytes.size();) {
        const ssize_t n = ::send(fd, bytes.constData() + done, bytes.size() - done, MSG_NOSIGNAL);
        sent = n > 0;
        done += std::max<ssize_t>(n, 0);
    }
    QTest::qWait(100);
    ::close(fd);
    return sent;
}

// A connection to path that sends request and stays open; -1 when the
// queue is full or nobody listens.
int ConnectAndSend(const QByteArray& path, const QByteArray& request)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const sockaddr_un address = AddressOf(path);
    if (fd < 0 || ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::send(fd, request.constData(), request.size(), MSG_NOSIGNAL) != request.size()) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// What the program writes to stderr while this lives.
class StderrCapture {
public:
    StderrCapture()
    {
        m_file.open();
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        ::dup2(m_file.handle(), STDERR_FILENO);
    }
    ~StderrCapture()
    {
        std::fflush(stderr);
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
    }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;
    QByteArray Text()
    {
        std::fflush(stderr);
        QFile written(m_file.fileName());
        return written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray();
    }

private:
    QTemporaryFile m_file;
    int m_saved = -1;
};

// An environment variable, as it was before this was made once it goes.
class Environment {
public:
    explicit Environment(const char* name) : m_name(name), m_set(qEnvironmentVariableIsSet(name)), m_value(qgetenv(name))
    {
    }
    ~Environment()
    {
        if (m_set)
            qputenv(m_name, m_value);
        else
            qunsetenv(m_name);
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

private:
    const char* m_name;
    bool m_set;
    QByteArray m_value;
};

// A socket listening at path, as a program's does, that nobody answers on.
int ListenSilently(const QByteArray& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_un address = AddressOf(path);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 16) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

int OpenDescriptors()
{
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size());
}

// How often the event loop wakes while it runs for this long with nothing to do.
int WakesWhileIdle(int milliseconds)
{
    int wakes = 0;
    QEventLoop loop;
    const auto connection =
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, [&wakes] { ++wakes; });
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(connection);
    return wakes;
}

}  // namespace

class SingleInstanceTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void aLaterStartHandsItsFileOver();
    void aStartWithoutAFileLeavesTheServerAlone();
    void aDayIsHandedOverOnlyWhenTheProgramTakesIt_data();
    void aDayIsHandedOverOnlyWhenTheProgramTakesIt();
    void aStaleSocketIsTakenOver();
    void aSocketFileOnlyEverStandsForAListener();
    void twoStartsOverAStaleSocketMakeOneServer_data();
    void twoStartsOverAStaleSocketMakeOneServer();
    void malformedRequestsAreIgnored_data();
    void malformedRequestsAreIgnored();
    void pathsArriveByteForByte_data();
    void pathsArriveByteForByte();
    void aFloodOfIdleConnectionsIsCapped();
    void aBusyProgramKeepsItsSocket();
    void runningOutOfDescriptorsNeitherSpinsNorLosesTheRequest();
    void onlyTheOwnerMayConnect();
    void anotherUsersRequestIsIgnored();
    void whatIsNotOurSocketIsReplacedAndTold_data();
    void whatIsNotOurSocketIsReplacedAndTold();
    void aFolderNotTheUsersAloneIsNotUsed_data();
    void aFolderNotTheUsersAloneIsNotUsed();
    void aLockHeldElsewhereKeepsNobodyWaiting_data();
    void aLockHeldElsewhereKeepsNobodyWaiting();
    void theSocketsPlaceIsTheUsersOwn_data();
    void theSocketsPlaceIsTheUsersOwn();

private:
    // Starts running as the server, which takes every day into m_taken.
    bool Serve(CSingleInstance& running, const QByteArray& path = {})
    {
        running.SetTaker([this](const QByteArray& taken) {
            m_taken << taken;
            return true;
        });
        return running.Start(path) == Role::Server;
    }

    QByteArray m_name;
    std::unique_ptr<QTemporaryDir> m_folder;
    QByteArrayList m_taken;
};

void SingleInstanceTest::init()
{
    m_folder = std::make_unique<QTemporaryDir>(kSocketFolderTemplate);
    m_name = QFile::encodeName(m_folder->filePath(QStringLiteral("figurel.socket")));
    m_taken.clear();
}

void SingleInstanceTest::aLaterStartHandsItsFileOver()
{
    CSingleInstance running(m_name);
    QVERIFY(Serve(running));

    const QByteArray path = "/home/me/Di\xc3\xa4t und Sport.fg3";
    QCOMPARE(StartBeside(m_name, path), Role::Forwarded);
    QTRY_COMPARE(m_taken.size(), 1);
    QCOMPARE(m_taken.value(0), path);
}

void SingleInstanceTest::aStartWithoutAFileLeavesTheServerAlone()
{
    CSingleInstance running(m_name);
    QVERIFY(Serve(running));
    {
        CSingleInstance second(m_name);
        QCOMPARE(second.Start({}), Role::Standalone);
    }
    QCOMPARE(StartBeside(m_name, "/d/day.fg3"), Role::Forwarded);
    QTRY_COMPARE(m_taken.size(), 1);
}

// A day counts as handed over only once the running program says it took
// it; a program that has no room for it, is stopped, hangs, or closes the
// connection without a word, leaves it to the start, which says so.
void SingleInstanceTest::aDayIsHandedOverOnlyWhenTheProgramTakesIt_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<Role>("role");
    QTest::newRow("takes it") << "takes" << Role::Forwarded;
    QTest::newRow("has no room") << "busy" << Role::Standalone;
    QTest::newRow("never answers") << "silent" << Role::Standalone;
    QTest::newRow("closes without a word") << "closes" << Role::Standalone;
}

void SingleInstanceTest::aDayIsHandedOverOnlyWhenTheProgramTakesIt()
{
    QFETCH(QString, program);
    QFETCH(Role, role);
    CSingleInstance running(m_name);
    int listener = -1;
    std::thread closer;
    if (program == "takes" || program == "busy") {
        running.SetTaker([&program](const QByteArray&) { return program == "takes"; });
        QCOMPARE(running.Start({}), Role::Server);
    } else {
        listener = ListenSilently(m_name);
        QVERIFY(listener >= 0);
    }
    if (program == "closes") {
        closer = std::thread([listener] {
            const int peer = ::accept(listener, nullptr, nullptr);
            char request[64];
            ::recv(peer, request, sizeof request, 0);
            ::close(peer);
        });
    }
    StderrCapture said;
    QCOMPARE(StartBeside(m_name, "/d/day.fg3"), role);
    const QByteArray told = "figurel: The running program did not take /d/day.fg3; this one opens it.\n";
    QCOMPARE(said.Text(), role == Role::Forwarded ? QByteArray() : told);
    // The program that did not answer keeps its name.
    QVERIFY(IsThere(m_name));
    if (closer.joinable())
        closer.join();
    if (listener >= 0)
        ::close(listener);
}

// Two programs started at the same moment after a crash: one of them takes
// the stale socket's place, the other finds it, leaves it be and hands its
// day, if it has one, to the first.
void SingleInstanceTest::twoStartsOverAStaleSocketMakeOneServer_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<Role>("other");
    QTest::newRow("no day") << QByteArray() << Role::Standalone;
    QTest::newRow("a day each") << QByteArray("/d/day.fg3") << Role::Forwarded;
}

void SingleInstanceTest::twoStartsOverAStaleSocketMakeOneServer()
{
    QFETCH(QByteArray, path);
    QFETCH(Role, other);
    for (int round = 0; round < 200; ++round) {
        QVERIFY(MakeStaleSocket(m_name));
        std::array<Role, 2> roles{};
        std::barrier together(2);
        std::atomic<int> started = 0;
        std::array<QThread*, 2> starts{};
        for (std::size_t k = 0; k < starts.size(); ++k) {
            starts[k] = QThread::create([&, k] {
                together.arrive_and_wait();
                CSingleInstance program(m_name);
                program.SetTaker([](const QByteArray&) { return true; });
                roles[k] = program.Start(path);
                ++started;
                // Both stay up, and answer, until both have started.
                while (started < 2)
                    QCoreApplication::processEvents();
            });
            starts[k]->start();
        }
        for (QThread* start : starts) {
            QVERIFY(start->wait(10000));
            delete start;
        }
        std::sort(roles.begin(), roles.end(), [](Role a, Role b) { return (a == Role::Server) > (b == Role::Server); });
        QCOMPARE(roles[0], Role::Server);
        QCOMPARE(roles[1], other);
        QVERIFY(!IsThere(m_name));
    }
}

void SingleInstanceTest::aStaleSocketIsTakenOver()
{
    QVERIFY(MakeStaleSocket(m_name));
    CSingleInstance restarted(m_name);
    QVERIFY(Serve(restarted, "/d/day.fg3"));
    QCOMPARE(StartBeside(m_name, "/d/other.fg3"), Role::Forwarded);
    QTRY_COMPARE(m_taken.size(), 1);
}

// A start that finds the socket file connects: were the file there before
// the program listened, or after it stopped, the start would be refused,
// take the name over and run as a second program beside the first.
void SingleInstanceTest::aSocketFileOnlyEverStandsForAListener()
{
    std::atomic<bool> watching = true;
    std::atomic<int> refused = 0;
    std::atomic<int> answered = 0;
    std::thread watcher([&] {
        const sockaddr_un address = AddressOf(m_name);
        while (watching) {
            struct stat status {};
            if (::lstat(address.sun_path, &status) != 0 || !S_ISSOCK(status.st_mode))
                continue;
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
            if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
                ++answered;
            else if (errno == ECONNREFUSED && ::lstat(address.sun_path, &status) == 0)
                ++refused;
            ::close(fd);
        }
    });
    // On, on a busy machine, until the watcher has had its turn.
    for (int start = 0; start < 300 || (answered == 0 && start < 30000); ++start) {
        CSingleInstance program(m_name);
        QCOMPARE(program.Start({}), Role::Server);
    }
    watching = false;
    watcher.join();
    QVERIFY(answered > 0);
    QCOMPARE(refused.load(), 0);
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), QStringList());
}

void SingleInstanceTest::malformedRequestsAreIgnored_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::newRow("a line of text") << QByteArray("open /d/day.fg3\n");
    QTest::newRow("no length") << QByteArray("open \n/d/day.fg3");
    QTest::newRow("a signed length") << QByteArray("open +10\n/d/day.fg3");
    QTest::newRow("a blank in the length") << QByteArray("open 10 \n/d/day.fg3");
    QTest::newRow("a header that never ends") << "open " + QByteArray(64, '1');
    QTest::newRow("cut short") << QByteArray("open 20\n/d/day.fg3");
    QTest::newRow("too long") << CSingleInstance::Request("/" + QByteArray(CSingleInstance::kMaxPath, 'a'));
    QTest::newRow("other verb") << QByteArray("delete 10\n/d/day.fg3");
    QTest::newRow("relative path") << CSingleInstance::Request("day.fg3");
    QTest::newRow("no path") << QByteArray("open 0\n");
    QTest::newRow("NUL") << CSingleInstance::Request(QByteArray("/d/a\0b.fg3", 10));
    QTest::newRow("binary") << QByteArray("\x00\x01\x02\x03\n", 5);
}

void SingleInstanceTest::malformedRequestsAreIgnored()
{
    QFETCH(QByteArray, request);
    CSingleInstance running(m_name);
    QVERIFY(Serve(running));

    QVERIFY(SendRaw(m_name, request));
    QTest::qWait(50);
    QCOMPARE(m_taken.size(), 0);

    // The server still takes the next well-formed request.
    QCOMPARE(StartBeside(m_name, "/d/day.fg3"), Role::Forwarded);
    QTRY_COMPARE(m_taken.size(), 1);
    QCOMPARE(m_taken.value(0), QByteArray("/d/day.fg3"));
}

void SingleInstanceTest::pathsArriveByteForByte_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::newRow("newline") << QByteArray("/d/a.fg3\nb.fg3");
    QTest::newRow("tab") << QByteArray("/d/a\tb.fg3");
    QTest::newRow("control bytes") << QByteArray("/d/\x01\x1b[2J\x7f\r.fg3");
    QTest::newRow("not UTF-8") << QByteArray("/d/lat\xe9.fg3");
    QTest::newRow("4,000 bytes") << "/" + QByteArray(3990, 'n') + "/day.fg3";
    QTest::newRow("the longest path") << "/" + QByteArray(CSingleInstance::kMaxPath - 1, 'x');
    QTest::newRow("what the header holds") << QByteArray("/open 12\n/d/x.fg3");
}

void SingleInstanceTest::pathsArriveByteForByte()
{
    QFETCH(QByteArray, path);
    const QByteArray request = CSingleInstance::Request(path);
    const CSingleInstance::Parsed parsed = CSingleInstance::ParseRequest(request + "trailing");
    QCOMPARE(parsed.state, CSingleInstance::Parsed::complete);
    QCOMPARE(parsed.path, path);
    for (qsizetype cut = 0; cut < request.size(); cut += std::max<qsizetype>(1, request.size() / 97))
        QCOMPARE(CSingleInstance::ParseRequest(request.left(cut)).state, CSingleInstance::Parsed::incomplete);

    CSingleInstance running(m_name);
    QVERIFY(Serve(running));
    // Every name goes all the way through a later start, UTF-8 or not.
    QCOMPARE(StartBeside(m_name, path), Role::Forwarded);
    QTRY_COMPARE(m_taken.size(), 1);
    QCOMPARE(m_taken.value(0), path);
}

void SingleInstanceTest::aFloodOfIdleConnectionsIsCapped()
{
    CSingleInstance running(m_name);
    QVERIFY(Serve(running));
    const int before = OpenDescriptors();
    std::vector<int> idle;
    for (int i = 0; i < 64; ++i) {
        const int fd = ConnectAndSend(m_name, "open 1");
        if (fd >= 0)
            idle.push_back(fd);
        QCoreApplication::processEvents();
    }
    QTest::qWait(100);
    const int accepted = OpenDescriptors() - before - int(idle.size());
    QCOMPARE(accepted, int(CSingleInstance::kMaxPeers));
    // The flood goes on, and a day is handed over well before any of it
    // would have timed out.
    QCOMPARE(StartBeside(m_name, "/d/day.fg3"), Role::Forwarded);
    QTRY_COMPARE_WITH_TIMEOUT(m_taken.size(), 1, 2000);
    for (const int fd : idle)
        ::close(fd);
}

void SingleInstanceTest::aBusyProgramKeepsItsSocket()
{
    CSingleInstance running(m_name);
    QVERIFY(Serve(running));
    // Its queue full while it does not get to answer.
    std::vector<int> queued;
    for (int fd; queued.size() < 1000 && (fd = ConnectAndSend(m_name, "open 1")) >= 0;)
        queued.push_back(fd);
    {
        CSingleInstance starting(m_name);
        QCOMPARE(starting.Start("/d/busy.fg3"), Role::Standalone);
    }
    QVERIFY(IsThere(m_name));
    for (const int fd : queued)
        ::close(fd);
    QTest::qWait(100);
    QCOMPARE(StartBeside(m_name, "/d/day.fg3"), Role::Forwarded);
    QTRY_COMPARE(m_taken.size(), 1);
    QCOMPARE(m_taken.value(0), QByteArray("/d/day.fg3"));
}

void SingleInstanceTest::runningOutOfDescriptorsNeitherSpinsNorLosesTheRequest()
{
#ifdef __SANITIZE_ADDRESS__
    // The sanitizers probe memory through a pipe of their own, which a
    // process without descriptors cannot open; the plain build runs this.
    QSKIP("the sanitizers need descriptors of their own");
#endif
    CSingleInstance running(m_name);
    QVERIFY(Serve(running));

    rlimit limit{};
    QCOMPARE(::getrlimit(RLIMIT_NOFILE, &limit), 0);
    const rlimit lowered{rlim_t(OpenDescriptors() + 64), limit.rlim_max};
    QCOMPARE(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
    std::vector<int> taken;
    for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
        taken.push_back(fd);
    // The one descriptor left goes to the request, none to its acceptance.
    ::close(taken.back());
    taken.pop_back();
    const int client = ConnectAndSend(m_name, CSingleInstance::Request("/d/day.fg3"));
    QVERIFY(client >= 0);
    const int wakes = WakesWhileIdle(300);
    for (const int fd : taken)
        ::close(fd);
    ::setrlimit(RLIMIT_NOFILE, &limit);
    QVERIFY2(wakes < 50, qPrintable(QString::number(wakes)));
    QTRY_COMPARE_WITH_TIMEOUT(m_taken.size(), 1, 2000);
    QCOMPARE(m_taken.value(0), QByteArray("/d/day.fg3"));
    ::close(client);
}

void SingleInstanceTest::onlyTheOwnerMayConnect()
{
    {
        CSingleInstance running(m_name);
        QCOMPARE(running.Start({}), Role::Server);
        struct stat status {};
        QCOMPARE(::stat(m_name.constData(), &status), 0);
        QCOMPARE(status.st_mode & 0777, mode_t(0600));
    }
    // The server's file goes with it.
    QVERIFY(!IsThere(m_name));
}

void SingleInstanceTest::anotherUsersRequestIsIgnored()
{
    if (::geteuid() != 0)
        QSKIP("needs root to speak as another user");
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody)
        QSKIP("no user nobody");
    CSingleInstance running(m_name);
    QVERIFY(Serve(running));
    // Even where the file lets them in, another user is not listened to.
    QCOMPARE(::chmod(m_name.constData(), 0777), 0);
    QCOMPARE(::chmod(QFile::encodeName(m_folder->path()).constData(), 0755), 0);
    // Made before the fork: the child of a threaded program calls nothing
    // but the system.
    const sockaddr_un address = AddressOf(m_name);
    const QByteArray request = CSingleInstance::Request("/tmp/theirs.fg3");
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(gid) != 0 || ::setuid(uid) != 0)
            ::_exit(2);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            ::_exit(3);
        ::_exit(::send(fd, request.constData(), request.size(), MSG_NOSIGNAL) == request.size() ? 0 : 4);
    }
    int status = 0;
    bool reaped = false;
    // The server answers from the event loop, so the child is waited for there.
    QTRY_VERIFY(reaped || (reaped = ::waitpid(child, &status, WNOHANG) == child));
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    QTest::qWait(200);
    QCOMPARE(m_taken.size(), 0);
}

// Whatever is at the socket's name in the user's own folder and does not
// answer, a program that did not end or a file that is no socket, gives way
// to the program, which says so once; a folder is not removed.
void SingleInstanceTest::whatIsNotOurSocketIsReplacedAndTold_data()
{
    QTest::addColumn<QString>("thing");
    QTest::addColumn<Role>("role");
    QTest::addColumn<QByteArray>("told");
    const QByteArray replaced = "was not a running program's socket; it has been replaced.";
    QTest::newRow("a stale socket") << "socket" << Role::Server << replaced;
    QTest::newRow("a regular file") << "file" << Role::Server << replaced;
    QTest::newRow("a link to nowhere") << "link" << Role::Server << replaced;
    QTest::newRow("a FIFO") << "fifo" << Role::Server << replaced;
    QTest::newRow("a folder") << "folder" << Role::Standalone
                              << QByteArray("is in the way of the program's socket; this program runs on its own.");
}

void SingleInstanceTest::whatIsNotOurSocketIsReplacedAndTold()
{
    QFETCH(QString, thing);
    QFETCH(Role, role);
    QFETCH(QByteArray, told);
    const QByteArray target = QFile::encodeName(m_folder->filePath("elsewhere"));
    if (thing == "socket")
        QVERIFY(MakeStaleSocket(m_name));
    else if (thing == "file")
        QVERIFY(QFile(QFile::decodeName(m_name)).open(QIODevice::WriteOnly));
    else if (thing == "link")
        QCOMPARE(::symlink(target.constData(), m_name.constData()), 0);
    else if (thing == "fifo")
        QCOMPARE(::mkfifo(m_name.constData(), 0600), 0);
    else
        QCOMPARE(::mkdir(m_name.constData(), 0700), 0);

    StderrCapture said;
    CSingleInstance starting(m_name);
    QCOMPARE(Serve(starting, "/d/day.fg3") ? Role::Server : Role::Standalone, role);
    QCOMPARE(said.Text(), "figurel: " + m_name + ' ' + told + '\n');
    // What a link pointed to is left alone.
    QVERIFY(!IsThere(target));
    if (role == Role::Server) {
        QCOMPARE(StartBeside(m_name, "/d/other.fg3"), Role::Forwarded);
        QTRY_COMPARE(m_taken, QByteArrayList{"/d/other.fg3"});
        // Once replaced, it is the program's: the next start says nothing.
        QCOMPARE(said.Text(), "figurel: " + m_name + ' ' + told + '\n');
    } else {
        struct stat status {};
        QVERIFY(::lstat(m_name.constData(), &status) == 0 && S_ISDIR(status.st_mode));
    }
}

// A folder someone else can reach is not used at all, whatever it holds:
// the program runs on its own, says why, and does not wait.
void SingleInstanceTest::aFolderNotTheUsersAloneIsNotUsed_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("open to the group") << "group";
    QTest::newRow("open to everyone") << "everyone";
    QTest::newRow("a link to a folder of ours") << "link";
    QTest::newRow("a file") << "file";
    QTest::newRow("another user's") << "theirs";
}

void SingleInstanceTest::aFolderNotTheUsersAloneIsNotUsed()
{
    QFETCH(QString, folder);
    const QByteArray place = QFile::encodeName(m_folder->filePath("place"));
    const QByteArray ours = QFile::encodeName(m_folder->filePath("ours"));
    QCOMPARE(::mkdir(ours.constData(), 0700), 0);
    if (folder == "group" || folder == "everyone") {
        QCOMPARE(::mkdir(place.constData(), 0700), 0);
        QCOMPARE(::chmod(place.constData(), folder == "group" ? 0770 : 0777), 0);
    } else if (folder == "link") {
        QCOMPARE(::symlink(ours.constData(), place.constData()), 0);
    } else if (folder == "file") {
        QVERIFY(QFile(QFile::decodeName(place)).open(QIODevice::WriteOnly));
    } else {
        const passwd* nobody = ::getpwnam("nobody");
        if (::geteuid() != 0 || !nobody)
            QSKIP("needs root and the user nobody to make a folder another user owns");
        QCOMPARE(::mkdir(place.constData(), 0700), 0);
        QCOMPARE(::chown(place.constData(), nobody->pw_uid, nobody->pw_gid), 0);
    }
    // What a stranger left there: a socket at the name, and its lock held.
    const QByteArray name = place + "/figurel.socket";
    if (folder != "file" && folder != "theirs")
        QVERIFY(MakeStaleSocket(name));
    const int held = folder == "file" || folder == "theirs" ? -1 : ::open((name + ".lock").constData(), O_RDWR | O_CREAT, 0600);
    if (held >= 0)
        QCOMPARE(::flock(held, LOCK_EX), 0);

    StderrCapture said;
    CSingleInstance starting(name);
    QCOMPARE(starting.Start("/d/day.fg3"), Role::Standalone);
    QCOMPARE(said.Text(), "figurel: " + place +
                              " is not a folder of this user's alone (theirs, mode 0700, no symbolic link); this "
                              "program runs on its own.\n");
    // Nothing was made or taken there, nor in the folder a link leads to.
    const QStringList left = {"figurel.socket", "figurel.socket.lock"};
    const auto entries = [](const QByteArray& path) {
        return QDir(QFile::decodeName(path)).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    };
    QCOMPARE(entries(ours), folder == "link" ? left : QStringList());
    if (folder == "group" || folder == "everyone")
        QCOMPARE(entries(place), left);
    if (held >= 0)
        ::close(held);
}

// Another start of this user's that stopped while it held the lock, a
// stranger's lock on the folder itself: neither keeps a start waiting.
void SingleInstanceTest::aLockHeldElsewhereKeepsNobodyWaiting_data()
{
    QTest::addColumn<QString>("held");
    QTest::addColumn<Role>("role");
    QTest::newRow("the lock in the folder") << "lock" << Role::Standalone;
    QTest::newRow("the folder itself") << "folder" << Role::Server;
}

void SingleInstanceTest::aLockHeldElsewhereKeepsNobodyWaiting()
{
    QFETCH(QString, held);
    QFETCH(Role, role);
    QVERIFY(MakeStaleSocket(m_name));
    const QByteArray locked = held == "lock" ? m_name + ".lock" : QFile::encodeName(m_folder->path());
    const int fd = ::open(locked.constData(), held == "lock" ? O_RDWR | O_CREAT : O_RDONLY | O_DIRECTORY, 0600);
    QCOMPARE(::flock(fd, LOCK_EX), 0);
    StderrCapture said;
    CSingleInstance starting(m_name);
    QCOMPARE(Serve(starting, "/d/day.fg3") ? Role::Server : Role::Standalone, role);
    if (role == Role::Standalone)
        QCOMPARE(said.Text(),
                 "figurel: Could not lock " + locked + " in time; this program runs on its own.\n");
    ::close(fd);
}

// Without a runtime folder of the user's own, the socket goes into a folder
// the program makes for the user in the temporary folder.
void SingleInstanceTest::theSocketsPlaceIsTheUsersOwn_data()
{
    QTest::addColumn<QString>("runtime");
    QTest::addColumn<QString>("folder");
    QTest::newRow("a runtime folder of the user's") << "ours" << "run";
    QTest::newRow("no runtime folder") << "" << "tmp/figurel-%1";
    QTest::newRow("a runtime folder open to others") << "open" << "tmp/figurel-%1";
    QTest::newRow("a relative runtime folder") << "relative" << "tmp/figurel-%1";
}

void SingleInstanceTest::theSocketsPlaceIsTheUsersOwn()
{
    QFETCH(QString, runtime);
    QFETCH(QString, folder);
    const Environment runtimeFolder("XDG_RUNTIME_DIR");
    const Environment temporaryFolder("TMPDIR");
    QDir(m_folder->path()).mkdir("tmp");
    QDir(m_folder->path()).mkdir("run");
    QFile::setPermissions(m_folder->filePath("run"), runtime == "open" ? QFileDevice::Permissions(0x7777)
                                                                       : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                                             QFileDevice::ExeOwner);
    qputenv("TMPDIR", QFile::encodeName(m_folder->filePath("tmp")));
    if (runtime.isEmpty())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", runtime == "relative" ? QByteArray("run") : QFile::encodeName(m_folder->filePath("run")));
    const QByteArray name = CSingleInstance::DefaultServerName();
    {
        CSingleInstance program(name);
        QCOMPARE(program.Start({}), Role::Server);
        struct stat status {};
        QCOMPARE(::lstat(FolderOf(name).constData(), &status), 0);
        QCOMPARE(status.st_mode & 0777, mode_t(0700));
    }
    const QString uid = QString::number(::getuid());
    QCOMPARE(QFile::decodeName(name),
             m_folder->filePath(folder.replace("%1", uid) + QStringLiteral("/figurel-%1.socket").arg(uid)));
}

// Gives an event loop without needing a display.
QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"
