#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>

class QTcpServer;
class QTcpSocket;

// Stands in for the unit's HTTP update service in tests: a server on a loopback address only,
// speaking just enough HTTP/1.1 for the version query and the firmware upload.
//
// - Records every request from its request line on: method, path, headers in the order sent
//   (names as sent), body, and how far it got (a request cut off still counts).
// - Answers each path as scripted: a JSON body with a status (at once, after a delay or when
//   the test releases it), nothing at all, only the first bytes of an answer whose announced
//   length is longer, or bytes given whole (an answer in chunks of a given size among them);
//   or hangs up without answering, after the headers, part of the body or the whole request;
//   or stops reading once the headers are in, so that the client's sending stalls. It can
//   also hang up on every connection as soon as it is accepted. An unscripted path gets
//   "404 Not Found" with an empty body.
// - Closes each connection after a complete answer ("Connection: close").
class FakeUpdateService : public QObject
{
    Q_OBJECT
public:
    using Header = QPair<QByteArray, QByteArray>;

    struct Request
    {
        QByteArray method;
        QByteArray path;
        QList<Header> headers;
        QByteArray head;           // request line and header lines as received, blank line included
        QByteArray body;           // as much of it as was read
        bool headersComplete = false;
        bool complete = false; // the whole announced body has arrived

        // Value of the first header of that name (case-insensitive); null when absent.
        QByteArray header(const QByteArray &name) const;
        QList<QByteArray> headerNames() const;
    };

    struct Response
    {
        enum Kind {
            Answer,
            Silence,
            Partial,
            Raw,
            CloseAfterHeaders,
            CloseInBody,
            CloseAfterBody,
            Held,
            NeverRead
        };
        Kind kind = Answer;
        int status = 200;
        QByteArray body;
        int delayMs = 0;
        int sentBytes = 0; // Partial: bytes of body written; the headers announce all of it
        int readBytes = 0; // CloseInBody: bytes of the request body read before hanging up
    };

    static Response json(const QByteArray &body, int delayMs = 0, int status = 200);
    static Response silence();
    // Announces body's length, writes its first sentBytes bytes and then nothing more.
    static Response partial(const QByteArray &body, int sentBytes);
    // Writes bytes, status line and headers included, as they are and closes.
    static Response raw(const QByteArray &bytes);
    // Hangs up without a word: once the headers are in, after readBytes bytes of the body,
    // or once the whole request is in.
    static Response closeAfterHeaders();
    static Response closeInBody(int readBytes);
    static Response closeAfterBody();
    // The JSON answer of json(), written when releaseHeld() is called.
    static Response held(const QByteArray &body, int status = 200);
    // "200 OK" with body in chunks of chunkSize bytes (chunked transfer encoding), framed here
    // so that writing it costs the service one call.
    static Response chunked(const QByteArray &body, int chunkSize);
    // Reads the request line and headers and then nothing more, until resumeReading(); never
    // answers. The client's close is seen only once reading resumes.
    static Response neverRead();

    explicit FakeUpdateService(QObject *parent = nullptr);
    ~FakeUpdateService() override;

    // Loopback addresses only (127.0.0.1 by default, or ::1); port 0 picks a free port.
    bool listen(const QHostAddress &address = QHostAddress(QHostAddress::LocalHost),
                quint16 port = 0);
    quint16 port() const;

    // path as in the request line, e.g. "/version".
    void setResponse(const QByteArray &path, const Response &response);
    // Hangs up on every connection from now on as soon as it is accepted, reading nothing.
    void setCloseOnAccept(bool close) { m_closeOnAccept = close; }
    // Answers every request held so far (see held()); returns how many.
    int releaseHeld();
    // Reads again on the connections neverRead() stopped, and does not stop new ones; what
    // arrives is recorded, and a request that completes is hung up on.
    void resumeReading();

    const QList<Request> &requests() const { return m_requests; }
    // Complete requests with that method (all methods when empty).
    int requestCount(const QByteArray &method = QByteArray()) const;
    // Request lines with that method (all methods when empty), whether or not the headers and
    // the body followed.
    int requestLineCount(const QByteArray &method = QByteArray()) const;
    bool waitForRequests(int count, const QByteArray &method = QByteArray(), int timeoutMs = 5000);

    int connectionCount() const { return m_connectionCount; } // accepted since construction
    int openConnections() const;
    bool waitForNoOpenConnections(int timeoutMs = 5000);

signals:
    void requestReceived(int index);

private:
    struct Connection
    {
        QPointer<QTcpSocket> socket;
        QByteArray buffer;
        int requestIndex = -1; // request whose headers or body are still arriving
        qint64 bodyLength = 0;
        bool paused = false; // reads nothing more (neverRead)
    };

    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    void parse(Connection &c);
    void hangUp(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const Request &request);
    void write(QTcpSocket *socket, const Response &response);

    QTcpServer *m_server = nullptr;
    QHash<QTcpSocket *, Connection> m_connections;
    QHash<QByteArray, Response> m_responses;
    QList<Request> m_requests;
    QList<QPair<QPointer<QTcpSocket>, Response>> m_held;
    int m_connectionCount = 0;
    bool m_closeOnAccept = false;
    bool m_readingResumed = false;
};
