// SPDX-License-Identifier: GPL-3.0-or-later
// One running program per user: a later start with a day file hands the
// file to the running program over a local socket and ends once the
// program answers that it took the day.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <functional>
#include <map>

class CSingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Role {
        Forwarded,   // a running program took the file; this one ends
        Server,      // this program now takes the requests of later starts
        // Another program runs but there was nothing to hand over, or it did
        // not take the day: this one opens it.
        Standalone,
    };
    // Takes a handed-over path; false when there is no room for it now.
    using Taker = std::function<bool(const QByteArray& path)>;

    // The longest path handed over, in bytes: a path the system takes.
    static constexpr qsizetype kMaxPath = 4095;
    // The longest request accepted: its header line and the path.
    static constexpr qsizetype kMaxRequest = kMaxPath + 16;
    // Connections read at once; the oldest that has not finished its
    // request makes room for a new one.
    static constexpr std::size_t kMaxPeers = 16;

    // How long a later start waits for the running program to say it took
    // the day: a stopped or hung program does not keep the day from opening.
    static constexpr int kAnswerTimeoutMs = 3000;

    // serverName: the socket's path, in the file system's bytes.
    explicit CSingleInstance(QByteArray serverName, QObject* parent = nullptr);
    ~CSingleInstance() override;

    // Who takes the days of later starts; without one, none is taken.
    void SetTaker(Taker taker) { m_taker = std::move(taker); }

    // Asks a running program first; becomes the server only when nobody
    // answers. path is absolute, or empty when there is nothing to open; it
    // is the file system's bytes, carried as they are.
    Role Start(const QByteArray& path);

    // The request a start sends for the path's bytes: "open LENGTH\n" and
    // the bytes as they are, so that every byte a file name may hold
    // arrives unchanged. The program answers "ok\n" when it took the day,
    // "busy\n" when it has no room for it, and closes the connection.
    static QByteArray Request(const QByteArray& path);
    // What a request received so far comes to.
    struct Parsed {
        enum { incomplete, complete, bad } state;
        QByteArray path;  // when complete: absolute, without NUL
    };
    static Parsed ParseRequest(const QByteArray& received);

    // Per user, in a folder of theirs alone: the runtime folder, else one
    // of their own in the temporary folder.
    static QByteArray DefaultServerName();

private:
    struct Peer;
    enum class HandOver { Taken, NobodyThere, NotTaken };
    // Whether this program got the name; when it is unusable, why is told.
    enum class Name { Taken, Held, Unusable };

    HandOver Forward(const QByteArray& path);
    bool AnswersConnect();
    bool NobodyListens();
    Name Listen();
    // Gives the listening socket at preparing the program's name.
    Name TakeName(const char* preparing);
    void OnConnectionWaiting();
    void OnPeerReadable(int fd);
    void DropPeer(int fd);
    int OldestPeer() const;
    // Listens again once there is room for another connection.
    void ResumeListening();

    QByteArray m_serverName;
    Taker m_taker;
    // The listening socket, its file's identity, and the connections it
    // accepted, each owned by this object as its child.
    int m_listener = -1;
    unsigned long long m_listenerFile = 0;
    QSocketNotifier* m_listenerNotifier = nullptr;
    std::map<int, Peer*> m_peers;
    unsigned long long m_nextPeerSerial = 0;
    // Out of descriptors, nothing tells when one frees; this looks again.
    QTimer m_retryTimer;
};
