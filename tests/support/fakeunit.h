#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>

class QTcpServer;
class QTcpSocket;

// Stands in for the unit's TCP control link in tests: a server on 127.0.0.1 only.
//
// - Records every byte it receives, exactly and in order, over all connections: received(),
//   receivedCount(), waitForReceived(), or the bytesReceived() signal (QSignalSpy-friendly).
// - Sends scripted replies: send() cuts the bytes at chosen offsets into separate writes, so a
//   test can split one reply anywhere, or end one reply and start the next in the same write.
// - Answers commands by itself: addResponse(trigger, reply).
// - Drops the link on demand: dropLink() (orderly close) or abortLink() (reset).
//
// It lives in the test's thread and does its work in that thread's event loop; the wait
// helpers spin that loop, so the client may live in the same thread or in another one.
// The unit's other services (the UDP search answer, the HTTP update service) are separate
// fakes beside this one in tests/support/; a test starts the ones it needs.
class FakeUnit : public QObject
{
    Q_OBJECT
public:
    explicit FakeUnit(QObject *parent = nullptr);
    ~FakeUnit() override;

    static QString address() { return QStringLiteral("127.0.0.1"); }

    // Starts listening on 127.0.0.1; port 0 picks a free port. False if the port is taken.
    bool listen(quint16 port = 0);
    void stopListening();
    quint16 port() const;

    // A loopback port on which nothing listens, so a connection attempt there is refused.
    static quint16 unusedPort();

    // A connection is open; a newer connection replaces (and closes) an older one.
    bool isConnected() const;
    int connectionCount() const; // connections accepted since construction
    bool waitForConnection(int timeoutMs = 5000);
    bool waitForDisconnection(int timeoutMs = 5000);
    void dropLink();  // closes the connection the orderly way (FIN)
    void abortLink(); // resets it (RST)

    QByteArray received() const { return m_received; }
    void clearReceived();
    int receivedCount(const QByteArray &text) const; // occurrences, not overlapping
    // Waits until text has arrived at least count times in all.
    bool waitForReceived(const QByteArray &text, int count = 1, int timeoutMs = 5000);

    // Writes bytes to the connection, split before each offset in cutPoints (ascending; offsets
    // outside the bytes are ignored). Each piece is written and flushed on its own; between
    // pieces the event loop runs for delayMs, so the client sees them as separate reads. With
    // delayMs 0 the pieces go out back to back and may merge on the way. False if no connection.
    bool send(const QByteArray &bytes, const QList<int> &cutPoints = {}, int delayMs = 20);
    // The same with pieces of pieceSize bytes.
    bool sendInPieces(const QByteArray &bytes, int pieceSize, int delayMs = 20);

    // Whenever trigger arrives (each further occurrence too), reply is written at once.
    void addResponse(const QByteArray &trigger, const QByteArray &reply);
    void clearResponses();

signals:
    void clientConnected();
    void clientDisconnected();
    void bytesReceived(QByteArray bytes);

private:
    void onNewConnection();
    void onReadyRead();
    void onDisconnected();
    void writePiece(const QByteArray &piece);

    struct Response
    {
        QByteArray trigger;
        QByteArray reply;
        int scanFrom = 0;
    };

    QTcpServer *m_server = nullptr;
    QPointer<QTcpSocket> m_client;
    QByteArray m_received;
    QVector<Response> m_responses;
    int m_connectionCount = 0;
};

// A loopback port whose connection attempts stay pending: its accept queue is full and is
// never served, so the connection neither completes nor is refused. For tests of the
// connection wait. Unix only; isValid() is false where it cannot be made.
class StalledListener
{
public:
    StalledListener();
    ~StalledListener();
    StalledListener(const StalledListener &) = delete;
    StalledListener &operator=(const StalledListener &) = delete;

    bool isValid() const { return m_port != 0; }
    quint16 port() const { return m_port; }

private:
    int m_fd = -1;
    quint16 m_port = 0;
    QTcpSocket *m_filler = nullptr;
};
