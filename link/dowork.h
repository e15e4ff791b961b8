#pragma once

#include <QAbstractSocket>
#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>
#include <atomic>
#include <functional>

#include "link/replyqueue.h"

class QTcpSocket;
class QTimer;

// The control link to the unit. Lives in the main window's worker thread; its socket and
// keep-alive timer are created there by initDevSlot() and freed with the worker.
class DoWork : public QObject
{
    Q_OBJECT
public:
    explicit DoWork(QObject *parent = nullptr);
    ~DoWork() override;

    // Callable from any thread.
    bool isConnected() const { return m_connected.load(); }

    // Timing; tests may shorten these before connecting.
    static int keepAlivePeriodMs;   // idle period that ends with a keep-alive (4000)
    static int connectWaitMs;       // longest wait for a connection attempt (30000)
    static int connectSliceMs;      // how often a pending attempt looks for a thread interruption (50)

    // Framing bounds, in UTF-16 code units.
    // Text held back whose counts of '<' and '>' differ is discarded once it holds this many
    // characters.
    static constexpr int maxUnbalancedChars = 10240;
    // No element longer than this is handed on; text held back behind an element that has not
    // closed by this length is discarded.
    static constexpr int maxElementChars = 16384;
    // No element nested deeper than this is handed on (the top element is level 1): the DOM
    // parser recurses once per level and would overflow the stack on hostile input.
    static constexpr int maxElementDepth = 32;
    // Nesting depth of an element's text, counted no further than just past limit.
    static int elementDepth(const QString &text, int limit);

    // Cuts received bytes into reply elements and emits getInfo() for each while something
    // listens to it. While something listens to repliesReady(), the elements of the read join
    // the reply queue, and repliesReady() is emitted when the queue had none waiting. The
    // socket's readyRead() feeds it; tests call it directly. Takes the mutex.
    void processReceived(const QByteArray &bytes);

    // The GUI thread's side of the reply queue: up to max elements, oldest first. Callable
    // from any thread.
    QStringList takeReplies(int max);
    // Replies that newer ones replaced before the GUI thread took them (see ReplyQueue).
    qint64 mergedReplies() const { return m_replies.mergedCount(); }

    // The most the socket holds back for the worker, so that a worker that has stopped reading
    // (see ReplyQueue) bounds what waits; TCP then holds the unit back.
    static constexpr qint64 readBufferBytes = 1 << 20;

    // Received text not yet cut into elements.
    QString receiveBuffer() const;

signals:
    void connectStatus(bool ok);
    void connectIp(bool ok, QString address = QString());
    void getInfo(QString element);
    // Replies wait in the reply queue: one emission for each read that finds the queue
    // without replies the listener was told about. The listener takes them with takeReplies()
    // until it gets fewer than it asked for.
    void repliesReady();

public slots:
    void initDevSlot();
    void TCPConnect(QString address, ushort port);
    void sendCmd(QByteArray cmd);
    void closeSolt();
    void connectedSlot();
    void disconnectedSlot();
    void connectErrorSlot(QAbstractSocket::SocketError error);
    void on_readClient();
    void on_timeLiveCheck();
    // Reads again once the reply queue has room (see ReplyQueue).
    void resumeReading();

private:
    bool waitForConnection();
    void runDeferred();
    void frame(const QByteArray &bytes);
    // Where the search in the element at the start of the receive buffer stopped, so that
    // held text is not scanned again with each read. Positions are in the buffer.
    struct Resume
    {
        int tagEnd = -1;     // '>' of the opening tag, or -1 while it has not come
        int nameLength = 0;  // of the opening tag, once tagEnd is known
        int tagStart = -1;   // '<' of a later tag whose '>' has not come, or -1
        int scanned = 0;     // text before this holds nothing of what the search looks for
    };

    // The receive buffer that a read's text was appended to: its length and bracket counts.
    struct Held
    {
        int length = 0;
        int lt = 0;
        int gt = 0;
    };

    void hold(QString &work, int from, const Held &held, const Resume &resume);
    void clearReceiveBuffer();
    QString decodeUtf8(const QByteArray &bytes);
    void handOn(QString element);

    QTcpSocket *m_socket = nullptr;
    QTimer *m_keepAliveTimer = nullptr;
    mutable QMutex m_mutex;
    std::atomic<bool> m_connected{false};
    bool m_idle = false;
    QString m_receiveBuffer;
    QByteArray m_utf8Tail; // the start of a character cut off at the end of the last read

    // Counts of '<' and '>' in m_receiveBuffer, so that a read is not counted twice.
    int m_bufferLt = 0;
    int m_bufferGt = 0;
    Resume m_resume;

    // The elements of the read being framed, for the reply queue, and whether they go there.
    QStringList m_batch;
    bool m_queueing = false;
    bool m_infoListened = false; // something is connected to getInfo()
    ReplyQueue m_replies;
    bool m_readingStopped = false; // worker thread only

    // While a connection attempt waits, slots that the attempt would have kept waiting are
    // queued here and run, in order, after it.
    bool m_connecting = false;
    QVector<std::function<void()>> m_deferred;
};
