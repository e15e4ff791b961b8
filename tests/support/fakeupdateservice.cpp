/*
 * Serves loopback HTTP/1.1 for tests and tracks each accepted socket in m_connections with its
 * unread bytes and the index of the request it is still filling. onReadyRead appends incoming
 * bytes and calls parse, which moves from request line to headers to a body bounded by
 * Content-Length, recording progress in m_requests. The Response scripted for the path decides
 * whether to hang up, pause reading or call answer. answer writes at once, after a timer, or keeps
 * the socket in m_held for releaseHeld.
 */
#include "fakeupdateservice.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

namespace {
// Requests bigger than this are cut off; the tests' firmware files are far smaller.
const qint64 kMaxBody = 64 * 1024 * 1024;
const int kMaxHead = 64 * 1024;

// Reason phrase for the status line; any status besides these three gets the generic word, e.g.
// 302 yields "302 Status".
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

// write() announces the whole body in Content-Length but sends only its first sentBytes bytes and
// leaves the connection open, so the client waits for the rest.
FakeUpdateService::Response FakeUpdateService::partial(const QByteArray &body, int sentBytes)
{
    Response r;
    r.kind = Response::Partial;
    r.body = body;
    r.sentBytes = sentBytes;
    return r;
}

FakeUpdateService::Response FakeUpdateService::raw(const QByteArray &bytes)
{
    Response r;
    r.kind = Response::Raw;
    r.body = bytes;
    return r;
}

FakeUpdateService::Response FakeUpdateService::closeAfterHeaders()
{
    Response r;
    r.kind = Response::CloseAfterHeaders;
    return r;
}

FakeUpdateService::Response FakeUpdateService::closeInBody(int readBytes)
{
    Response r;
    r.kind = Response::CloseInBody;
    r.readBytes = readBytes;
    return r;
}

FakeUpdateService::Response FakeUpdateService::closeAfterBody()
{
    Response r;
    r.kind = Response::CloseAfterBody;
    return r;
}

FakeUpdateService::Response FakeUpdateService::held(const QByteArray &body, int status)
{
    Response r = json(body, 0, status);
    r.kind = Response::Held;
    return r;
}

// Frames the body by hand with hexadecimal sizes: a 10-byte body with chunkSize 4 becomes chunks
// of 4, 4 and 2 bytes, then the "0" terminator; a chunkSize of zero or less counts as 1.
FakeUpdateService::Response FakeUpdateService::chunked(const QByteArray &body, int chunkSize)
{
    const int size = qMax(1, chunkSize);
    QByteArray out = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                     "Transfer-Encoding: chunked\r\nConnection: close\r\n\r\n";
    out.reserve(out.size() + body.size() / size * (size + 12) + 64);
    for (int at = 0; at < body.size(); at += size) {
        const int n = qMin(size, body.size() - at);
        out += QByteArray::number(n, 16);
        out += "\r\n";
        out.append(body.constData() + at, n);
        out += "\r\n";
    }
    out += "0\r\n\r\n";
    return raw(out);
}

FakeUpdateService::Response FakeUpdateService::neverRead()
{
    Response r;
    r.kind = Response::NeverRead;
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
    // Each abort removes its connection from the table.
    QList<QPointer<QTcpSocket>> sockets;
    // Pointers are copied first because abort() can emit disconnected, whose handler removes
    // entries from m_connections while it would otherwise be iterated.
    for (const Connection &c : qAsConst(m_connections))
        sockets << c.socket;
    for (const QPointer<QTcpSocket> &socket : sockets)
        if (socket)
            socket->abort();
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

int FakeUpdateService::releaseHeld()
{
    // Copied and cleared first, so each held answer is written at most once; sockets already
    // destroyed are skipped and left out of the returned count.
    const auto held = m_held;
    m_held.clear();
    int n = 0;
    for (const auto &h : held) {
        if (!h.first)
            continue;
        Response r = h.second;
        // Forcing Answer makes write() send the stored status and body whole and close; delayMs is
        // not applied here.
        r.kind = Response::Answer;
        write(h.first, r);
        ++n;
    }
    return n;
}

void FakeUpdateService::resumeReading()
{
    // Set before draining so parse() no longer pauses any NeverRead request, including ones whose
    // headers arrive later.
    m_readingResumed = true;
    // Sockets are collected first because parse() can hang up, and the disconnected handler then
    // removes the entry from m_connections.
    QList<QPointer<QTcpSocket>> paused;
    for (Connection &c : m_connections) {
        if (c.paused) {
            c.paused = false;
            paused << c.socket;
        }
    }
    for (const QPointer<QTcpSocket> &socket : paused) {
        if (!socket)
            continue;
        // A read buffer size of 0 lifts the 4096-byte limit set when pausing; onReadyRead then
        // resumes parse() on the body.
        socket->setReadBufferSize(0);
        onReadyRead(socket);
    }
}

int FakeUpdateService::requestCount(const QByteArray &method) const
{
    int n = 0;
    for (const Request &r : m_requests)
        if (r.complete && (method.isEmpty() || r.method == method))
            ++n;
    return n;
}

int FakeUpdateService::requestLineCount(const QByteArray &method) const
{
    int n = 0;
    for (const Request &r : m_requests)
        if (method.isEmpty() || r.method == method)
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
    // Sockets hung up by close-on-accept never enter m_connections and so are never counted here.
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
    // Drains every pending connection; m_connectionCount also counts the ones refused by
    // close-on-accept.
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        ++m_connectionCount;
        if (m_closeOnAccept) {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            hangUp(socket);
            continue;
        }
        Connection c;
        c.socket = socket;
        m_connections.insert(socket, c);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_connections.remove(socket);
            socket->deleteLater();
        });
        // Bytes that arrived before readyRead was connected would raise no signal, so they are
        // parsed at once.
        if (socket->bytesAvailable() > 0)
            onReadyRead(socket);
    }
}

void FakeUpdateService::onReadyRead(QTcpSocket *socket)
{
    auto it = m_connections.find(socket);
    // Paused connections read nothing, so data stays in the socket, whose limited read buffer then
    // stops taking more.
    if (it == m_connections.end() || it->paused)
        return;
    it->buffer.append(socket->readAll());
    parse(*it);
}

void FakeUpdateService::parse(Connection &c)
{
    // requestIndex below zero means the connection awaits a new request line; "POST /version
    // HTTP/1.1" yields method POST and path /version, and missing fields stay empty.
    if (c.requestIndex < 0) {
        const int eol = c.buffer.indexOf("\r\n");
        if (eol < 0) {
            if (c.buffer.size() > kMaxHead)
                c.socket->abort();
            return;
        }
        // Counted from its first line on, so that a request cut off later is still seen.
        Request request;
        const QList<QByteArray> first = c.buffer.left(eol).trimmed().split(' ');
        request.method = first.value(0);
        request.path = first.value(1);
        request.head = c.buffer.left(eol + 2);
        c.buffer.remove(0, eol + 2);
        m_requests << request;
        c.requestIndex = m_requests.size() - 1;
        c.bodyLength = 0;
    }
    const int index = c.requestIndex;
    // Looked up on every call, so a script changed between reads applies to the rest of the
    // request; an unscripted path gets an empty 404.
    const Response response = m_responses.value(m_requests.at(index).path,
                                                 json(QByteArray(), 0, 404));
    if (!m_requests.at(index).headersComplete) {
        // The header lines end with an empty line (straight away when there are none).
        const bool none = c.buffer.startsWith("\r\n");
        const int end = none ? 0 : c.buffer.indexOf("\r\n\r\n");
        if (end < 0) {
            if (c.buffer.size() > kMaxHead)
                c.socket->abort();
            return;
        }
        const QList<QByteArray> lines = none ? QList<QByteArray>() : c.buffer.left(end).split('\n');
        Request &request = m_requests[index];
        request.head += c.buffer.left(none ? 2 : end + 4);
        c.buffer.remove(0, none ? 2 : end + 4);
        for (const QByteArray &raw : lines) {
            const QByteArray line = raw.trimmed();
            const int colon = line.indexOf(':');
            if (colon <= 0)
                continue;
            Header h(line.left(colon).trimmed(), line.mid(colon + 1).trimmed());
            // A later Content-Length overrides an earlier one; text that is not a number reads as
            // 0, and the value is clamped to 0..kMaxBody.
            if (h.first.compare("Content-Length", Qt::CaseInsensitive) == 0)
                c.bodyLength = qBound<qint64>(0, h.second.toLongLong(), kMaxBody);
            request.headers << h;
        }
        request.headersComplete = true;
        if (response.kind == Response::CloseAfterHeaders) {
            hangUp(c.socket); // c may be gone now
            return;
        }
        // Checked after headersComplete is set, so a later call skips this block and a resumed
        // connection goes straight on to the body.
        if (response.kind == Response::NeverRead && !m_readingResumed) {
            // What the socket holds stays unread, and it takes no more from the kernel, whose
            // buffers then fill until the client can send nothing more.
            c.paused = true;
            c.socket->setReadBufferSize(4096);
            return;
        }
    }
    // Reads no further than the script says before hanging up.
    const bool cutShort = response.kind == Response::CloseInBody && response.readBytes < c.bodyLength;
    const qint64 wanted = cutShort ? response.readBytes : c.bodyLength;
    Request &request = m_requests[index];
    // Takes only what is still missing: with wanted 100, 60 already read and 70 buffered, 40 are
    // taken and 30 stay in the buffer.
    const int take = int(qMin<qint64>(wanted - request.body.size(), c.buffer.size()));
    request.body.append(c.buffer.left(take));
    c.buffer.remove(0, take);
    if (request.body.size() < wanted)
        return;
    if (cutShort) {
        hangUp(c.socket);
        return;
    }
    request.complete = true;
    c.requestIndex = -1;
    // Every answer closes the connection, so nothing pipelined behind it is served; and
    // answering may end the connection (and c) at once, so c is not touched afterwards.
    QPointer<QTcpSocket> socket = c.socket;
    // A slot connected here runs before answering and may close the socket, which the QPointer
    // check catches; answer() also looks up the script afresh.
    emit requestReceived(index);
    if (!socket)
        return;
    // A NeverRead request gets here only after reading resumed; it is hung up on without an
    // answer.
    if (response.kind == Response::CloseAfterBody || response.kind == Response::NeverRead)
        hangUp(socket);
    else
        answer(socket, m_requests.at(index));
}

void FakeUpdateService::hangUp(QTcpSocket *socket)
{
    // Whatever the client sent that was not read is dropped with the connection.
    socket->disconnectFromHost();
}

void FakeUpdateService::answer(QTcpSocket *socket, const Request &request)
{
    Response response = m_responses.value(request.path, json(QByteArray(), 0, 404));
    if (response.kind == Response::Silence)
        return;
    if (response.kind == Response::Held) {
        m_held.append({QPointer<QTcpSocket>(socket), response});
        return;
    }
    if (response.delayMs <= 0) {
        write(socket, response);
        return;
    }
    // The timer's context is this service, so it cannot fire after the service is gone; the guard
    // skips a socket deleted meanwhile.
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
    if (response.kind == Response::Raw) {
        socket->write(response.body);
        socket->flush();
        socket->disconnectFromHost();
        return;
    }
    if (response.kind == Response::Partial) {
        socket->write(out + response.body.left(response.sentBytes));
        socket->flush();
        return;
    }
    socket->write(out + response.body);
    socket->flush();
    socket->disconnectFromHost();
}
