#include "app/single_instance.h"

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTimer>

#include <unistd.h>

namespace {

constexpr int kConnectTimeoutMs = 500;
constexpr int kWriteTimeoutMs = 2000;
// A peer that connects and never finishes its line is dropped.
constexpr int kRequestTimeoutMs = 5000;
const QByteArray kOpenVerb = QByteArrayLiteral("open ");

bool HasControlCharacters(const QString& text)
{
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control)
            return true;
    return false;
}

}  // namespace

CSingleInstance::CSingleInstance(QString serverName, QObject* parent)
    : QObject(parent), m_serverName(std::move(serverName))
{
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &CSingleInstance::OnNewConnection);
}

QString CSingleInstance::DefaultServerName()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(QStringLiteral("figurel-%1.socket").arg(::getuid()));
}

CSingleInstance::Role CSingleInstance::Start(const QString& path)
{
    if (!path.isEmpty() && Forward(path))
        return Role::Forwarded;
    if (path.isEmpty() && AnswersConnect())
        return Role::Standalone;
    return Listen() ? Role::Server : Role::Standalone;
}

bool CSingleInstance::Forward(const QString& path)
{
    const QByteArray request = Request(path);
    if (request.size() > kMaxRequest)
        return false;
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    if (!socket.waitForConnected(kConnectTimeoutMs))
        return false;
    socket.write(request);
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(kWriteTimeoutMs))
            return false;
    socket.disconnectFromServer();
    return true;
}

bool CSingleInstance::AnswersConnect()
{
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    const bool answered = socket.waitForConnected(kConnectTimeoutMs);
    socket.abort();
    return answered;
}

bool CSingleInstance::Listen()
{
    if (m_server.listen(m_serverName))
        return true;
    // Left behind by a program that did not end cleanly, and nobody answered
    // it just now: only then is it safe to take its place.
    if (m_server.serverError() != QAbstractSocket::AddressInUseError || AnswersConnect())
        return false;
    QLocalServer::removeServer(m_serverName);
    return m_server.listen(m_serverName);
}

QByteArray CSingleInstance::Request(const QString& path)
{
    return kOpenVerb + path.toUtf8() + '\n';
}

QString CSingleInstance::ParseRequest(const QByteArray& line)
{
    if (!line.startsWith(kOpenVerb) || line.size() >= kMaxRequest)
        return {};
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString path = decoder.decode(line.mid(kOpenVerb.size()));
    if (decoder.hasError() || path.isEmpty() || !QDir::isAbsolutePath(path) || HasControlCharacters(path))
        return {};
    return path;
}

void CSingleInstance::OnNewConnection()
{
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { OnReadyRead(socket); });
        QTimer::singleShot(kRequestTimeoutMs, socket, &QLocalSocket::abort);
        // The whole request may have arrived before we connected to readyRead.
        if (socket->bytesAvailable() > 0)
            OnReadyRead(socket);
    }
}

void CSingleInstance::OnReadyRead(QLocalSocket* socket)
{
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() >= kMaxRequest)
            socket->abort();
        return;
    }
    const QByteArray line = socket->readLine(kMaxRequest);
    // One request per connection; whatever follows is not looked at.
    socket->abort();
    if (!line.endsWith('\n'))
        return;
    const QString path = ParseRequest(line.chopped(1));
    if (!path.isEmpty())
        emit OpenRequested(path);
}
