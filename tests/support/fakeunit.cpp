#include "fakeunit.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#ifdef Q_OS_UNIX
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

FakeUnit::FakeUnit(QObject *parent)
    : QObject(parent)
    , m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &FakeUnit::onNewConnection);
}

FakeUnit::~FakeUnit()
{
    // abort() drops the connection at once, discarding unsent bytes.
    if (m_client)
        m_client->abort();
}

bool FakeUnit::listen(quint16 port)
{
    return m_server->listen(QHostAddress::LocalHost, port);
}

void FakeUnit::stopListening()
{
    m_server->close();
}

quint16 FakeUnit::port() const
{
    return m_server->serverPort();
}

quint16 FakeUnit::unusedPort()
{
    QTcpServer probe;
    // The probe closes before returning, so nothing listens on the port afterwards; 0 when no port
    // could be had.
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

bool FakeUnit::isConnected() const
{
    // The QPointer turns null once the socket is deleted, so a socket gone through deleteLater
    // reads as not connected.
    return m_client && m_client->state() == QAbstractSocket::ConnectedState;
}

int FakeUnit::connectionCount() const
{
    return m_connectionCount;
}

bool FakeUnit::waitForConnection(int timeoutMs)
{
    return QTest::qWaitFor([this] { return isConnected(); }, timeoutMs);
}

bool FakeUnit::waitForDisconnection(int timeoutMs)
{
    return QTest::qWaitFor([this] { return !isConnected(); }, timeoutMs);
}

void FakeUnit::dropLink()
{
    if (m_client)
        m_client->disconnectFromHost();
}

void FakeUnit::abortLink()
{
    if (m_client)
        m_client->abort();
}

void FakeUnit::clearReceived()
{
    m_received.clear();
    for (Response &response : m_responses)
        response.scanFrom = 0;
}

int FakeUnit::receivedCount(const QByteArray &text) const
{
    // An empty text would match at every offset, so it counts as 0.
    if (text.isEmpty())
        return 0;
    int count = 0;
    // Searching resumes after each match, so matches never overlap: "aa" in "aaaa" counts 2.
    for (int at = m_received.indexOf(text); at >= 0; at = m_received.indexOf(text, at + text.size()))
        ++count;
    return count;
}

bool FakeUnit::waitForReceived(const QByteArray &text, int count, int timeoutMs)
{
    // The lambda captures by reference and is used only while this wait runs.
    return QTest::qWaitFor([&] { return receivedCount(text) >= count; }, timeoutMs);
}

bool FakeUnit::send(const QByteArray &bytes, const QList<int> &cutPoints, int delayMs)
{
    if (!isConnected())
        return false;
    int from = 0;
    for (int cut : cutPoints) {
        // Cuts at or before the previous cut, or outside 1..size-1, are skipped. For 10 bytes with
        // cuts {0, 4, 4, 12}, bytes 0..3 go out, then 4..9.
        if (cut <= from || cut >= bytes.size())
            continue;
        writePiece(bytes.mid(from, cut - from));
        from = cut;
        if (delayMs > 0)
            QTest::qWait(delayMs);
        // The wait spins the event loop, in which the client may have closed the link; the rest is
        // then not sent.
        if (!isConnected())
            return false;
    }
    writePiece(bytes.mid(from));
    return true;
}

bool FakeUnit::sendInPieces(const QByteArray &bytes, int pieceSize, int delayMs)
{
    QList<int> cuts;
    // A piece size below 1 is taken as 1. For 10 bytes in pieces of 4, the cuts fall at 4 and 8.
    for (int at = qMax(1, pieceSize); at < bytes.size(); at += qMax(1, pieceSize))
        cuts << at;
    return send(bytes, cuts, delayMs);
}

void FakeUnit::addResponse(const QByteArray &trigger, const QByteArray &reply)
{
    Response response;
    response.trigger = trigger;
    response.reply = reply;
    // Only bytes arriving after this call can trigger the new response.
    response.scanFrom = m_received.size();
    m_responses.append(response);
}

void FakeUnit::clearResponses()
{
    m_responses.clear();
}

void FakeUnit::writePiece(const QByteArray &piece)
{
    if (!m_client || piece.isEmpty())
        return;
    m_client->write(piece);
    m_client->flush();
}

void FakeUnit::onNewConnection()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        if (m_client) {
            // The replaced socket's connections to this object are cut first, so its closing never
            // reaches onDisconnected or onReadyRead.
            m_client->disconnect(this);
            m_client->abort();
            m_client->deleteLater();
        }
        m_client = socket;
        ++m_connectionCount;
        // Every piece goes out at once, not gathered by Nagle's algorithm.
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        connect(socket, &QTcpSocket::readyRead, this, &FakeUnit::onReadyRead);
        connect(socket, &QTcpSocket::disconnected, this, &FakeUnit::onDisconnected);
        emit clientConnected();
    }
}

void FakeUnit::onReadyRead()
{
    auto *socket = qobject_cast<QTcpSocket *>(sender());
    if (!socket)
        return;
    const QByteArray bytes = socket->readAll();
    if (bytes.isEmpty())
        return;
    m_received.append(bytes);
    emit bytesReceived(bytes);
    for (Response &response : m_responses) {
        if (response.trigger.isEmpty())
            continue;
        // Each match moves scanFrom past it, so every occurrence is answered once. Because the
        // whole record is scanned, a trigger split across reads is found too.
        for (int at = m_received.indexOf(response.trigger, response.scanFrom); at >= 0;
             at = m_received.indexOf(response.trigger, response.scanFrom)) {
            response.scanFrom = at + response.trigger.size();
            writePiece(response.reply);
        }
    }
}

void FakeUnit::onDisconnected()
{
    auto *socket = qobject_cast<QTcpSocket *>(sender());
    if (socket)
        socket->deleteLater();
    // Only the current client's disconnection is signalled; a socket deleted here is not emitted
    // for.
    if (socket == m_client)
        emit clientDisconnected();
}

StalledListener::StalledListener()
{
#ifdef Q_OS_UNIX
    // A raw socket is used so the listen backlog can be set to exactly 0.
    m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (m_fd < 0)
        return;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    // On any failure m_port stays 0, so isValid() is false.
    if (::bind(m_fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
        || ::listen(m_fd, 0) != 0
        || ::getsockname(m_fd, reinterpret_cast<sockaddr *>(&address), &length) != 0)
        return;
    // With a backlog of 0 the queue holds one connection; fill it and never accept.
    m_filler = new QTcpSocket;
    m_filler->connectToHost(QHostAddress::LocalHost, ntohs(address.sin_port));
    // The port is set only once the filler has connected, that is once the accept queue is full.
    if (m_filler->waitForConnected(2000))
        m_port = ntohs(address.sin_port);
#endif
}

StalledListener::~StalledListener()
{
    delete m_filler;
#ifdef Q_OS_UNIX
    if (m_fd >= 0)
        ::close(m_fd);
#endif
}
