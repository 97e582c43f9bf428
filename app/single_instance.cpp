// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/single_instance.h"

#include <QDeadlineTimer>
#include <QSocketNotifier>
#include <QTimer>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>

#include "app/socket_place.h"
#include "res/strings/string_ids.h"
#include "res/strings/string_table.h"

namespace {

constexpr int kConnectTimeoutMs = 500;
constexpr int kWriteTimeoutMs = 2000;
// A peer that connects and never finishes its line is dropped.
constexpr int kRequestTimeoutMs = 5000;
constexpr int kBacklog = 16;
// How soon to look again for a free descriptor.
constexpr int kRetryMs = 200;
// Only a start of ours that was stopped while it took the name holds it long.
constexpr int kLockTimeoutMs = 2000;
const QByteArray kOpenVerb = QByteArrayLiteral("open ");
const QByteArray kTaken = QByteArrayLiteral("ok\n");
const QByteArray kBusy = QByteArrayLiteral("busy\n");

// A descriptor closed when it goes out of scope, unless released.
class CDescriptor {
public:
    explicit CDescriptor(int fd) : m_fd(fd) {}
    CDescriptor(const CDescriptor&) = delete;
    CDescriptor& operator=(const CDescriptor&) = delete;
    ~CDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int Get() const { return m_fd; }
    int Release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

std::optional<sockaddr_un> AddressOf(const QByteArray& name)
{
    sockaddr_un address{};
    if (name.isEmpty() || name.contains('\0') || name.size() >= qsizetype(sizeof address.sun_path))
        return std::nullopt;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), name.size());
    return address;
}

// Only a program of this user is talked to or listened to.
bool PeerIsThisUser(int fd)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid();
}

void SetTimeout(int fd, int option, int milliseconds)
{
    const timeval timeout{milliseconds / 1000, (milliseconds % 1000) * 1000};
    ::setsockopt(fd, SOL_SOCKET, option, &timeout, sizeof timeout);
}

// A connection to this user's program listening at path, or -1.
int ConnectTo(const QByteArray& path)
{
    const std::optional<sockaddr_un> address = AddressOf(path);
    if (!address)
        return -1;
    CDescriptor fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (fd.Get() < 0)
        return -1;
    // A local connect waits only while the program's queue is full.
    SetTimeout(fd.Get(), SO_SNDTIMEO, kConnectTimeoutMs);
    if (::connect(fd.Get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0 ||
        !PeerIsThisUser(fd.Get()))
        return -1;
    return fd.Release();
}

bool SendAll(int fd, const QByteArray& bytes)
{
    SetTimeout(fd, SO_SNDTIMEO, kWriteTimeoutMs);
    for (qsizetype sent = 0; sent < bytes.size();) {
        const ssize_t n = ::send(fd, bytes.constData() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        sent += n;
    }
    return true;
}

// Whether the program at the other end answers, within the time, that it
// took the day.
bool AnswersTaken(int fd, int milliseconds)
{
    const QDeadlineTimer deadline(milliseconds);
    QByteArray answer;
    while (!answer.endsWith('\n') && answer.size() < kBusy.size()) {
        pollfd ready{fd, POLLIN, 0};
        const int n = ::poll(&ready, 1, int(deadline.remainingTime()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        char buffer[8];
        const ssize_t received = ::recv(fd, buffer, sizeof buffer, 0);
        if (received < 0 && errno == EINTR)
            continue;
        if (received <= 0)
            return false;
        answer.append(buffer, received);
    }
    return answer == kTaken;
}

void Tell(unsigned text, const QByteArray& argument)
{
    std::fprintf(stderr, "figurel: %s\n", FormatMessage1(LoadString(text), argument.toStdString()).c_str());
}

// The identity of the socket file at path, or 0 when there is none.
unsigned long long SocketFileAt(const QByteArray& path)
{
    struct stat status {};
    if (::lstat(path.constData(), &status) != 0 || !S_ISSOCK(status.st_mode))
        return 0;
    return (static_cast<unsigned long long>(status.st_dev) << 32) ^ status.st_ino;
}

}  // namespace

// One accepted connection and the bytes it has sent.
struct CSingleInstance::Peer : QObject {
    Peer(int descriptor, unsigned long long order, QObject* parent)
        : QObject(parent), fd(descriptor), serial(order), notifier(descriptor, QSocketNotifier::Read, this)
    {
        timeout.setSingleShot(true);
        timeout.start(kRequestTimeoutMs);
    }
    ~Peer() override { ::close(fd); }

    const int fd;
    const unsigned long long serial;  // the order of acceptance
    QSocketNotifier notifier;
    // Its own, so it goes with the peer: a flood of connections leaves no
    // timers behind.
    QTimer timeout;
    QByteArray received;
};

CSingleInstance::CSingleInstance(QByteArray serverName, QObject* parent)
    : QObject(parent), m_serverName(std::move(serverName))
{
    m_retryTimer.setSingleShot(true);
    m_retryTimer.setInterval(kRetryMs);
    connect(&m_retryTimer, &QTimer::timeout, this, &CSingleInstance::ResumeListening);
}

CSingleInstance::~CSingleInstance()
{
    if (m_listener < 0)
        return;
    // The file goes first, unless another has taken its place: a start
    // that still finds it finds a program that listens.
    if (SocketFileAt(m_serverName) == m_listenerFile)
        ::unlink(m_serverName.constData());
    ::close(m_listener);
}

QByteArray CSingleInstance::DefaultServerName()
{
    return PrivateRuntimeFolder() + "/figurel-" + QByteArray::number(::getuid()) + ".socket";
}

CSingleInstance::Role CSingleInstance::Start(const QByteArray& path)
{
    // Whatever is in a folder another user can reach may be theirs.
    const QByteArray folder = FolderOf(m_serverName);
    if (!MakePrivateFolder(folder)) {
        Tell(figurel::strings::kSocketFolderNotPrivate, folder);
        return Role::Standalone;
    }
    HandOver handOver = HandOver::NobodyThere;
    if (!path.isEmpty())
        handOver = Forward(path);
    else if (AnswersConnect())
        return Role::Standalone;
    // A program that listens and does not take the day keeps its name: it
    // may only be busy, or stopped for a while.
    if (handOver == HandOver::NobodyThere) {
        const Name name = Listen();
        if (name == Name::Taken)
            return Role::Server;
        if (name == Name::Unusable)
            return Role::Standalone;
        // Another program started at the same moment took the name first.
        if (!path.isEmpty())
            handOver = Forward(path);
    }
    if (handOver == HandOver::Taken)
        return Role::Forwarded;
    if (!path.isEmpty())
        Tell(figurel::strings::kDayNotTaken, path);
    return Role::Standalone;
}

CSingleInstance::HandOver CSingleInstance::Forward(const QByteArray& path)
{
    if (path.size() > kMaxPath)
        return HandOver::NotTaken;
    const CDescriptor fd(ConnectTo(m_serverName));
    if (fd.Get() < 0)
        return HandOver::NobodyThere;
    return SendAll(fd.Get(), Request(path)) && AnswersTaken(fd.Get(), kAnswerTimeoutMs) ? HandOver::Taken
                                                                                       : HandOver::NotTaken;
}

bool CSingleInstance::AnswersConnect()
{
    const CDescriptor fd(ConnectTo(m_serverName));
    return fd.Get() >= 0;
}

bool CSingleInstance::NobodyListens()
{
    const std::optional<sockaddr_un> address = AddressOf(m_serverName);
    const CDescriptor fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!address || fd.Get() < 0)
        return false;
    // A program whose queue is full refuses nobody; it is busy.
    return ::connect(fd.Get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0 &&
           errno == ECONNREFUSED;
}

CSingleInstance::Name CSingleInstance::Listen()
{
    // The socket is bound and listens under a name of its own and only then
    // takes the program's name, so a start that finds the name is answered.
    // Its own to this process and this object.
    static std::atomic<unsigned> made = 0;
    const QByteArray preparing = m_serverName + '.' + QByteArray::number(::getpid()) + '.' + QByteArray::number(made++);
    const std::optional<sockaddr_un> address = AddressOf(preparing);
    if (!address)
        return Name::Unusable;
    CDescriptor fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (fd.Get() < 0)
        return Name::Unusable;
    // Left by an earlier program of the same number that did not end.
    if (SocketFileAt(preparing) != 0)
        ::unlink(address->sun_path);
    if (::bind(fd.Get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0)
        return Name::Unusable;
    // Others may not even connect; were they to, they would not be heard.
    ::chmod(address->sun_path, S_IRUSR | S_IWUSR);
    const Name name = ::listen(fd.Get(), kBacklog) == 0 ? TakeName(address->sun_path) : Name::Unusable;
    if (name != Name::Taken) {
        ::unlink(address->sun_path);
        return name;
    }
    m_listenerFile = SocketFileAt(m_serverName);
    m_listener = fd.Release();
    m_listenerNotifier = new QSocketNotifier(m_listener, QSocketNotifier::Read, this);
    connect(m_listenerNotifier, &QSocketNotifier::activated, this, &CSingleInstance::OnConnectionWaiting);
    return Name::Taken;
}

CSingleInstance::Name CSingleInstance::TakeName(const char* preparing)
{
    const char* name = m_serverName.constData();
    if (::renameat2(AT_FDCWD, preparing, AT_FDCWD, name, RENAME_NOREPLACE) == 0)
        return Name::Taken;
    if (errno != EEXIST)
        return Name::Unusable;
    // Something is at the name, and nobody answered there just now.
    // Programs started together take turns at it, under a lock in the
    // folder that only this user's programs can hold, so the second finds
    // the first listening.
    const QByteArray lockPath = m_serverName + ".lock";
    const CDescriptor lock(LockWithin(lockPath, kLockTimeoutMs));
    if (lock.Get() < 0) {
        Tell(figurel::strings::kSocketNotLocked, lockPath);
        return Name::Unusable;
    }
    struct stat status {};
    if (::lstat(name, &status) != 0)
        return errno == ENOENT && ::renameat2(AT_FDCWD, preparing, AT_FDCWD, name, RENAME_NOREPLACE) == 0
                   ? Name::Taken
                   : Name::Unusable;
    if (S_ISSOCK(status.st_mode) && !NobodyListens())
        return Name::Held;
    if (S_ISDIR(status.st_mode)) {
        Tell(figurel::strings::kSocketInTheWay, m_serverName);
        return Name::Unusable;
    }
    // Left by a program that did not end cleanly, or not a socket at all:
    // in this user's own folder, nobody else's, so it is replaced, in one
    // step that never follows a link.
    if (::rename(preparing, name) != 0)
        return Name::Unusable;
    Tell(figurel::strings::kSocketReplaced, m_serverName);
    return Name::Taken;
}

QByteArray CSingleInstance::Request(const QByteArray& path)
{
    return kOpenVerb + QByteArray::number(path.size()) + '\n' + path;
}

CSingleInstance::Parsed CSingleInstance::ParseRequest(const QByteArray& received)
{
    const qsizetype end = received.indexOf('\n');
    const QByteArray prefix = received.left(kOpenVerb.size());
    if (!kOpenVerb.startsWith(prefix) || (end < 0 && received.size() > kMaxRequest - kMaxPath))
        return {Parsed::bad, {}};
    if (end < 0)
        return {Parsed::incomplete, {}};
    // Digits only: no sign, blank or second line end slips through.
    const QByteArray digits = received.mid(kOpenVerb.size(), end - kOpenVerb.size());
    bool number = !digits.isEmpty() && digits.size() <= 4;
    for (const char c : digits)
        number = number && c >= '0' && c <= '9';
    const qsizetype length = number ? digits.toLongLong() : 0;
    if (length < 1 || length > kMaxPath)
        return {Parsed::bad, {}};
    if (received.size() - (end + 1) < length)
        return {Parsed::incomplete, {}};
    // One request per connection; whatever follows is not looked at.
    QByteArray path = received.mid(end + 1, length);
    if (path.front() != '/' || path.contains('\0'))
        return {Parsed::bad, {}};
    return {Parsed::complete, std::move(path)};
}

void CSingleInstance::OnConnectionWaiting()
{
    // A queue's worth at a time: a dropped connection's descriptor is
    // closed only once the event loop is back.
    for (std::size_t taken = 0; taken < kMaxPeers; ++taken) {
        const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR)
                continue;
            // The connection stays queued and the socket readable: watched
            // on, it would wake us at once, again and again.
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                m_listenerNotifier->setEnabled(false);
                m_retryTimer.start();
            }
            return;
        }
        if (!PeerIsThisUser(fd)) {
            ::close(fd);
            continue;
        }
        if (m_peers.size() >= kMaxPeers)
            DropPeer(OldestPeer());
        auto* peer = new Peer(fd, m_nextPeerSerial++, this);
        m_peers[fd] = peer;
        connect(&peer->notifier, &QSocketNotifier::activated, this, [this, fd] { OnPeerReadable(fd); });
        connect(&peer->timeout, &QTimer::timeout, this, [this, fd] { DropPeer(fd); });
        // Read at once: a request sent with its connection is done before
        // any later connection could push it out.
        OnPeerReadable(fd);
    }
}

int CSingleInstance::OldestPeer() const
{
    const auto oldest = std::min_element(m_peers.begin(), m_peers.end(), [](const auto& a, const auto& b) {
        return a.second->serial < b.second->serial;
    });
    return oldest->first;
}

void CSingleInstance::ResumeListening()
{
    if (m_listenerNotifier && !m_listenerNotifier->isEnabled()) {
        m_listenerNotifier->setEnabled(true);
        OnConnectionWaiting();
    }
}

void CSingleInstance::OnPeerReadable(int fd)
{
    const auto found = m_peers.find(fd);
    if (found == m_peers.end())
        return;
    Peer& peer = *found->second;
    char buffer[kMaxRequest];
    const ssize_t n = ::recv(fd, buffer, sizeof buffer - static_cast<std::size_t>(peer.received.size()), 0);
    if (n < 0 && (errno == EINTR || errno == EAGAIN))
        return;
    if (n > 0)
        peer.received.append(buffer, n);
    const Parsed parsed = ParseRequest(peer.received);
    // Closed or failed before its request was whole.
    if (parsed.state == Parsed::incomplete && n > 0)
        return;
    if (parsed.state == Parsed::complete) {
        const QByteArray& answer = m_taker && m_taker(parsed.path) ? kTaken : kBusy;
        // A few bytes on a connection that has sent nothing back yet: they fit.
        ::send(fd, answer.constData(), answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    }
    DropPeer(fd);
}

void CSingleInstance::DropPeer(int fd)
{
    const auto found = m_peers.find(fd);
    if (found == m_peers.end())
        return;
    Peer* peer = found->second;
    m_peers.erase(found);
    // Its notifier may be the one calling; it goes once that call is over.
    peer->notifier.setEnabled(false);
    peer->timeout.stop();
    peer->deleteLater();
    // Its descriptor is closed only with it: a listener out of descriptors
    // looks again once it is.
    QTimer::singleShot(0, this, &CSingleInstance::ResumeListening);
}
