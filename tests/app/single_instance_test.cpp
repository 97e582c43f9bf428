// One program per user: a later start hands its day file to the running
// program over the local socket; anything else on the socket is ignored.
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include "app/single_instance.h"

using Role = CSingleInstance::Role;
Q_DECLARE_METATYPE(Role)

namespace {

// A socket file with nobody behind it, as a program that crashed leaves.
bool MakeStaleSocket(const QString& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), std::min<std::size_t>(name.size(), sizeof address.sun_path - 1));
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound && QFile::exists(path);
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

private:
    QString m_name;
    std::unique_ptr<QTemporaryDir> m_folder;
};

void SingleInstanceTest::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    m_name = m_folder->filePath(QStringLiteral("figurel.socket"));
}

void SingleInstanceTest::aLaterStartHandsItsFileOver()
{
    CSingleInstance running(m_name);
    QCOMPARE(running.Start(QString()), Role::Server);
    QSignalSpy opened(&running, &CSingleInstance::OpenRequested);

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
        CSingleInstance second(m_name);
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
    QTest::newRow("too long") << "open /" + QByteArray(CSingleInstance::kMaxRequest, 'a') + "\n";
    QTest::newRow("other verb") << QByteArray("delete /d/day.fg3\n");
    QTest::newRow("relative path") << QByteArray("open day.fg3\n");
    QTest::newRow("no path") << QByteArray("open \n");
    QTest::newRow("not UTF-8") << QByteArray("open /d/\xff\xfe.fg3\n");
    QTest::newRow("control character") << QByteArray("open /d/a\tb.fg3\n");
    QTest::newRow("NUL") << QByteArray("open /d/a\0b.fg3\n", 17);
    QTest::newRow("binary") << QByteArray("\x00\x01\x02\x03\n", 5);
}

void SingleInstanceTest::malformedRequestsAreIgnored()
{
    QFETCH(QByteArray, request);
    CSingleInstance running(m_name);
    QCOMPARE(running.Start(QString()), Role::Server);
    QSignalSpy opened(&running, &CSingleInstance::OpenRequested);

    QLocalSocket peer;
    peer.connectToServer(m_name);
    QVERIFY(peer.waitForConnected(1000));
    peer.write(request);
    QVERIFY(peer.waitForBytesWritten(1000));
    QTest::qWait(100);
    peer.abort();
    QTest::qWait(50);
    QCOMPARE(opened.count(), 0);

    // The server still takes the next well-formed request.
    CSingleInstance later(m_name);
    QCOMPARE(later.Start(QStringLiteral("/d/day.fg3")), Role::Forwarded);
    QTRY_COMPARE(opened.count(), 1);
    QCOMPARE(opened.at(0).at(0).toString(), QStringLiteral("/d/day.fg3"));
}

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"
