// One running program per user: a later start with a day file hands the
// file to the running program over a local socket and ends.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <map>

class CSingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Role {
        Forwarded,   // a running program took the file; this one ends
        Server,      // this program now takes the requests of later starts
        Standalone,  // another program runs but there was nothing to hand over
    };

    // The longest request accepted, newline included.
    static constexpr qsizetype kMaxRequest = 4096;

    explicit CSingleInstance(QString serverName, QObject* parent = nullptr);
    ~CSingleInstance() override;

    // Asks a running program first; becomes the server only when nobody
    // answers. path is absolute, or empty when there is nothing to open.
    Role Start(const QString& path);

    // The request a start sends for path: "open PATH\n" in UTF-8.
    static QByteArray Request(const QString& path);
    // The path of a well-formed request line (without its newline), or an
    // empty string for anything else.
    static QString ParseRequest(const QByteArray& line);

    // Per user: in the user's runtime folder, else the temporary folder.
    static QString DefaultServerName();

signals:
    void OpenRequested(const QString& path);

private:
    struct Peer;

    bool Forward(const QString& path);
    bool AnswersConnect();
    bool Listen();
    void OnConnectionWaiting();
    void OnPeerReadable(int fd);
    void DropPeer(int fd);

    QString m_serverName;
    // The listening socket, its file's identity, and the connections it
    // accepted, each owned by this object as its child.
    int m_listener = -1;
    unsigned long long m_listenerFile = 0;
    std::map<int, Peer*> m_peers;
};
