#include "fakeupdateservice.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

namespace {
// Requests bigger than this are cut off; the tests' firmware files are far smaller.
const qint64 kMaxBody = 64 * 1024 * 1024;
const int kMaxHead = 64 * 1024;

QByteArray reason(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}
} // namespace

QByteArray FakeUpdateService::Request::header(const QByteArray &name) const
{
    for (const Header &h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    return QByteArray();
}

QList<QByteArray> FakeUpdateService::Request::headerNames() const
{
    QList<QByteArray> names;
    for (const Header &h : headers)
        names << h.first;
    return names;
}

FakeUpdateService::Response FakeUpdateService::json(const QByteArray &body, int delayMs, int status)
{
    Response r;
    r.body = body;
    r.delayMs = delayMs;
    r.status = status;
    return r;
}

FakeUpdateService::Response FakeUpdateService::silence()
{
    Response r;
    r.kind = Response::Silence;
    return r;
}

FakeUpdateService::Response FakeUpdateService::partial(const QByteArray &body, int sentBytes)
{
    Response r;
    r.kind = Response::Partial;
    r.body = body;
    r.sentBytes = sentBytes;
    return r;
}

FakeUpdateService::FakeUpdateService(QObject *parent)
    : QObject(parent)
    , m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &FakeUpdateService::onNewConnection);
}

FakeUpdateService::~FakeUpdateService()
{
    for (auto it = m_connections.begin(); it != m_connections.end(); ++it)
        if (it->socket)
            it->socket->abort();
}

bool FakeUpdateService::listen(const QHostAddress &address, quint16 port)
{
    if (!address.isLoopback())
        return false;
    return m_server->listen(address, port);
}

quint16 FakeUpdateService::port() const
{
    return m_server->serverPort();
}

void FakeUpdateService::setResponse(const QByteArray &path, const Response &response)
{
    m_responses.insert(path, response);
}

int FakeUpdateService::requestCount(const QByteArray &method) const
{
    int n = 0;
    for (const Request &r : m_requests)
        if (r.complete && (method.isEmpty() || r.method == method))
            ++n;
    return n;
}

bool FakeUpdateService::waitForRequests(int count, const QByteArray &method, int timeoutMs)
{
    return QTest::qWaitFor([&] { return requestCount(method) >= count; }, timeoutMs);
}

int FakeUpdateService::openConnections() const
{
    int n = 0;
    for (const Connection &c : m_connections)
        if (c.socket && c.socket->state() == QAbstractSocket::ConnectedState)
            ++n;
    return n;
}

bool FakeUpdateService::waitForNoOpenConnections(int timeoutMs)
{
    return QTest::qWaitFor([this] { return openConnections() == 0; }, timeoutMs);
}

void FakeUpdateService::onNewConnection()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        ++m_connectionCount;
        Connection c;
        c.socket = socket;
        m_connections.insert(socket, c);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_connections.remove(socket);
            socket->deleteLater();
        });
        if (socket->bytesAvailable() > 0)
            onReadyRead(socket);
    }
}

void FakeUpdateService::onReadyRead(QTcpSocket *socket)
{
    auto it = m_connections.find(socket);
    if (it == m_connections.end())
        return;
    it->buffer.append(socket->readAll());
    parse(*it);
}

void FakeUpdateService::parse(Connection &c)
{
    {
        if (c.requestIndex < 0) {
            const int end = c.buffer.indexOf("\r\n\r\n");
            if (end < 0) {
                if (c.buffer.size() > kMaxHead)
                    c.socket->abort();
                return;
            }
            const QList<QByteArray> lines = c.buffer.left(end).split('\n');
            c.buffer.remove(0, end + 4);
            Request request;
            const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
            request.method = first.value(0);
            request.path = first.value(1);
            qint64 length = 0;
            for (int i = 1; i < lines.size(); ++i) {
                const QByteArray line = lines.at(i).trimmed();
                const int colon = line.indexOf(':');
                if (colon <= 0)
                    continue;
                Header h(line.left(colon).trimmed(), line.mid(colon + 1).trimmed());
                if (h.first.compare("Content-Length", Qt::CaseInsensitive) == 0)
                    length = qBound<qint64>(0, h.second.toLongLong(), kMaxBody);
                request.headers << h;
            }
            m_requests << request;
            c.requestIndex = m_requests.size() - 1;
            c.bodyLength = length;
        }
        Request &request = m_requests[c.requestIndex];
        const qint64 missing = c.bodyLength - request.body.size();
        request.body.append(c.buffer.left(int(qMin<qint64>(missing, c.buffer.size()))));
        c.buffer.remove(0, int(qMin<qint64>(missing, c.buffer.size())));
        if (request.body.size() < c.bodyLength)
            return;
        request.complete = true;
        const int index = c.requestIndex;
        c.requestIndex = -1;
        // Every answer closes the connection, so nothing pipelined behind it is served; and
        // answering may end the connection (and c) at once, so c is not touched afterwards.
        QPointer<QTcpSocket> socket = c.socket;
        emit requestReceived(index);
        if (socket)
            answer(socket, m_requests.at(index));
        return;
    }
}

void FakeUpdateService::answer(QTcpSocket *socket, const Request &request)
{
    Response response = m_responses.value(request.path, json(QByteArray(), 0, 404));
    if (response.kind == Response::Silence)
        return;
    if (response.delayMs <= 0) {
        write(socket, response);
        return;
    }
    QPointer<QTcpSocket> guarded(socket);
    QTimer::singleShot(response.delayMs, this, [this, guarded, response] {
        if (guarded)
            write(guarded, response);
    });
}

void FakeUpdateService::write(QTcpSocket *socket, const Response &response)
{
    QByteArray out = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reason(response.status)
        + "\r\nContent-Type: application/json\r\nContent-Length: "
        + QByteArray::number(response.body.size()) + "\r\nConnection: close\r\n\r\n";
    if (response.kind == Response::Partial) {
        socket->write(out + response.body.left(response.sentBytes));
        socket->flush();
        return;
    }
    socket->write(out + response.body);
    socket->flush();
    socket->disconnectFromHost();
}
