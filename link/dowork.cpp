#include "dowork.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <QEventLoop>
#include <QHostAddress>
#include <QMetaMethod>
#include <QMutexLocker>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

int DoWork::keepAlivePeriodMs = 4000;
int DoWork::connectWaitMs = 30000;
int DoWork::connectSliceMs = 50;

namespace {

const char keepAliveText[] = "<HNoop></HNoop>\n";

// First c in s[from, end), or -1. The searches are mostly as short as a tag, too short for
// QStringView's search to make up for its call; eight characters at a time where SSE2 is.
int indexOf(const QChar *s, QChar c, int from, int end)
{
    int i = from;
#if defined(__SSE2__)
    const __m128i wanted = _mm_set1_epi16(short(c.unicode()));
    for (; i + 8 <= end; i += 8) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s + i));
        const uint found = uint(_mm_movemask_epi8(_mm_cmpeq_epi16(chunk, wanted)));
        if (found)
            return i + int(qCountTrailingZeroBits(found)) / 2;
    }
#endif
    for (; i < end; ++i) {
        if (s[i] == c)
            return i;
    }
    return -1;
}

int indexOf(const QChar *s, const char *text, int from, int end)
{
    const int n = int(qstrlen(text));
    for (int i = from; i + n <= end; ++i) {
        int k = 0;
        while (k < n && s[i + k] == QLatin1Char(text[k]))
            ++k;
        if (k == n)
            return i;
    }
    return -1;
}

bool startsWith(const QChar *s, int at, int end, const char *text)
{
    const int n = int(qstrlen(text));
    if (end - at < n)
        return false;
    for (int k = 0; k < n; ++k) {
        if (s[at + k] != QLatin1Char(text[k]))
            return false;
    }
    return true;
}

void countBrackets(const QChar *s, int from, int end, int *lt, int *gt)
{
    int l = 0;
    int g = 0;
    for (int i = from; i < end; ++i) {
        const ushort c = s[i].unicode();
        if (c == '<')
            ++l;
        else if (c == '>')
            ++g;
    }
    *lt = l;
    *gt = g;
}

bool nameIs(const QChar *name, int length, const char *text)
{
    return int(qstrlen(text)) == length && startsWith(name, 0, length, text);
}

// Nesting depth of the element text s[0, end), stopping as soon as it exceeds limit. Errs on
// the deep side: anything that a parser could take for a start tag counts as one, and only
// end tags, empty-element tags, comments, CDATA sections and processing instructions, which
// never nest, are passed over.
int nestingDepth(const QChar *s, int end, int limit)
{
    int depth = 0;
    int deepest = 0;
    int i = 0;
    while (i < end) {
        if (s[i] != QLatin1Char('<')) {
            ++i;
            continue;
        }
        const char *closer = nullptr;
        int skip = 0;
        if (startsWith(s, i, end, "<!--")) {
            closer = "-->";
            skip = 4;
        } else if (startsWith(s, i, end, "<![CDATA[")) {
            closer = "]]>";
            skip = 9;
        } else if (startsWith(s, i, end, "<?")) {
            closer = "?>";
            skip = 2;
        }
        if (closer) {
            const int at = indexOf(s, closer, i + skip, end);
            if (at < 0)
                return deepest;
            i = at + int(qstrlen(closer));
            continue;
        }
        if (i + 1 < end && s[i + 1] == QLatin1Char('/')) {
            if (depth > 0)
                --depth;
            const int at = indexOf(s, QLatin1Char('>'), i + 2, end);
            if (at < 0)
                return deepest;
            i = at + 1;
            continue;
        }
        // A start tag: its end is the first '>' outside quotes.
        QChar quote;
        int j = i + 1;
        for (; j < end; ++j) {
            const QChar c = s[j];
            if (!quote.isNull()) {
                if (c == quote)
                    quote = QChar();
            } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                quote = c;
            } else if (c == QLatin1Char('>')) {
                break;
            }
        }
        if (j >= end || s[j - 1] != QLatin1Char('/')) {
            deepest = qMax(deepest, ++depth);
            if (deepest > limit || j >= end)
                return deepest;
        }
        i = j + 1;
    }
    return deepest;
}

} // namespace

int DoWork::elementDepth(const QString &text, int limit)
{
    return nestingDepth(text.constData(), text.size(), limit);
}

DoWork::DoWork(QObject *parent)
    : QObject(parent)
{
}

DoWork::~DoWork()
{
    // Runs in the worker thread when the thread's finished() deletes the worker.
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->abort();
    }
    delete m_socket;
    delete m_keepAliveTimer;
}

QString DoWork::receiveBuffer() const
{
    QMutexLocker lock(&m_mutex);
    return m_receiveBuffer;
}

void DoWork::initDevSlot()
{
    if (m_socket)
        return;
    m_socket = new QTcpSocket;
    m_socket->setSocketOption(QAbstractSocket::KeepAliveOption, 1);
    connect(m_socket, SIGNAL(readyRead()), this, SLOT(on_readClient()));
    connect(m_socket, SIGNAL(connected()), this, SLOT(connectedSlot()));
    connect(m_socket, SIGNAL(disconnected()), this, SLOT(disconnectedSlot()));
    connect(m_socket, SIGNAL(error(QAbstractSocket::SocketError)), this,
            SLOT(connectErrorSlot(QAbstractSocket::SocketError)));
    m_socket->setReadBufferSize(readBufferBytes);

    m_keepAliveTimer = new QTimer;
    connect(m_keepAliveTimer, SIGNAL(timeout()), this, SLOT(on_timeLiveCheck()));
}

void DoWork::TCPConnect(QString address, ushort port)
{
    if (m_connecting) {
        m_deferred.append([this, address, port] { TCPConnect(address, port); });
        return;
    }
    if (m_connected.load())
        return;
    if (!m_socket) {
        emit connectStatus(false);
        return;
    }

    m_socket->abort();
    m_socket->connectToHost(address, port, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    if (waitForConnection()) {
        emit connectStatus(true);
        {
            QMutexLocker lock(&m_mutex);
            m_idle = true;
        }
        m_keepAliveTimer->start(keepAlivePeriodMs);
        m_connected = true;
    } else {
        emit connectStatus(false);
    }
    runDeferred();
}

// Waits up to connectWaitMs for the pending attempt. The wait runs the thread's event loop,
// so that the main window can end the thread promptly (quit() or requestInterruption());
// the worker's own queued slots are held back meanwhile (see m_deferred).
bool DoWork::waitForConnection()
{
    const auto pending = [this] {
        const QAbstractSocket::SocketState state = m_socket->state();
        return state == QAbstractSocket::HostLookupState
            || state == QAbstractSocket::ConnectingState;
    };
    QThread *thread = QThread::currentThread();

    if (pending() && !thread->isInterruptionRequested()) {
        QEventLoop loop;
        connect(m_socket, &QAbstractSocket::stateChanged, &loop, [&] {
            if (!pending())
                loop.quit();
        });
        QTimer deadline;
        deadline.setSingleShot(true);
        deadline.setTimerType(Qt::PreciseTimer);
        connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
        QTimer slice;
        connect(&slice, &QTimer::timeout, &loop, [&] {
            if (thread->isInterruptionRequested())
                loop.quit();
        });
        deadline.start(qMax(0, connectWaitMs));
        slice.start(qMax(1, connectSliceMs));

        m_connecting = true;
        loop.exec();
        m_connecting = false;
    }

    if (m_socket->state() == QAbstractSocket::ConnectedState)
        return true;
    // Give up the attempt, so that a late connection cannot come up unannounced.
    m_socket->abort();
    return false;
}

void DoWork::runDeferred()
{
    while (!m_connecting && !m_deferred.isEmpty()) {
        const std::function<void()> call = m_deferred.takeFirst();
        call();
    }
}

void DoWork::sendCmd(QByteArray cmd)
{
    if (m_connecting) {
        m_deferred.append([this, cmd] { sendCmd(cmd); });
        return;
    }
    if (!m_socket || !m_socket->isOpen() || cmd.isEmpty())
        return;
    {
        QMutexLocker lock(&m_mutex);
        m_idle = false;
    }
    m_socket->write(cmd);
}

void DoWork::closeSolt()
{
    if (m_connecting) {
        m_deferred.append([this] { closeSolt(); });
        return;
    }
    if (m_keepAliveTimer)
        m_keepAliveTimer->stop();
    QMutexLocker lock(&m_mutex);
    if (m_socket)
        m_socket->close();
}

void DoWork::connectedSlot()
{
    m_connected = true;
    // Qt keeps no socket options for a socket that is not connected yet: set it again now.
    m_socket->setSocketOption(QAbstractSocket::KeepAliveOption, 1);
    emit connectIp(true, m_socket->peerAddress().toString());
}

void DoWork::disconnectedSlot()
{
    // No mutex: this can run inside closeSolt(), which holds it.
    if (m_keepAliveTimer)
        m_keepAliveTimer->stop();
    emit connectStatus(false);
    m_connected = false;
    clearReceiveBuffer();
    m_utf8Tail.clear();
    emit connectIp(false, QString(""));
}

void DoWork::connectErrorSlot(QAbstractSocket::SocketError)
{
    // The outcome of the connection wait and disconnected() say all that matters.
}

void DoWork::on_readClient()
{
    // A full reply queue: the bytes stay in the socket until the GUI thread has caught up.
    if (m_readingStopped)
        return;
    if (!m_socket || m_socket->bytesAvailable() <= 0)
        return;
    const QByteArray bytes = m_socket->readAll();
    if (bytes.isEmpty())
        return;
    processReceived(bytes);
}

void DoWork::on_timeLiveCheck()
{
    QMutexLocker lock(&m_mutex);
    if (m_idle && m_socket)
        m_socket->write(QByteArray::fromRawData(keepAliveText, int(sizeof(keepAliveText)) - 1));
    m_idle = true;
}

void DoWork::resumeReading()
{
    m_readingStopped = false;
    on_readClient();
}

void DoWork::processReceived(const QByteArray &bytes)
{
    QMutexLocker lock(&m_mutex);
    static const QMetaMethod ready = QMetaMethod::fromSignal(&DoWork::repliesReady);
    static const QMetaMethod info = QMetaMethod::fromSignal(&DoWork::getInfo);
    m_queueing = isSignalConnected(ready);
    m_infoListened = isSignalConnected(info);
    frame(bytes);
    if (m_batch.isEmpty())
        return;
    const int elements = m_batch.size();
    const ReplyQueue::PushResult pushed = m_replies.push(m_batch);
    // The list keeps its room for the next read, unless one huge read made it large.
    if (elements > 4096)
        m_batch = QStringList();
    m_readingStopped = pushed.full;
    // Queued to the listener's thread: the emission only posts it.
    if (pushed.notify)
        emit repliesReady();
}

QStringList DoWork::takeReplies(int max)
{
    bool resume = false;
    QStringList taken = m_replies.take(max, &resume);
    if (resume)
        QMetaObject::invokeMethod(this, &DoWork::resumeReading, Qt::QueuedConnection);
    return taken;
}

void DoWork::handOn(QString element)
{
    // The element moves on without a copy: sharing a string costs two atomic operations.
    if (!m_queueing) {
        if (m_infoListened)
            emit getInfo(std::move(element));
        return;
    }
    if (m_infoListened)
        emit getInfo(element);
    // QList has no moving append: append an empty string and swap the element in.
    m_batch.append(QString());
    m_batch.last().swap(element);
}

// Decodes one read. A multi-byte character that a read cuts in two is kept back and decoded
// with the next read, instead of turning into two replacement characters. A NUL ends what the
// read carries, so nothing is kept back past one.
QString DoWork::decodeUtf8(const QByteArray &bytes)
{
    // One search for the NUL (memchr is vectorised); QString::fromUtf8(QByteArray) would look
    // for one again.
    int size = bytes.size();
    const void *nul = size > 0 ? std::memchr(bytes.constData(), 0, size_t(size)) : nullptr;
    if (nul)
        size = int(static_cast<const char *>(nul) - bytes.constData());

    QByteArray joined;
    const char *data = bytes.constData();
    if (!m_utf8Tail.isEmpty()) {
        joined = m_utf8Tail + QByteArray::fromRawData(data, size);
        data = joined.constData();
        size = joined.size();
        m_utf8Tail.clear();
    }
    if (!nul) {
        // Look back at most three bytes for the lead byte of an unfinished sequence.
        for (int back = 1; back <= 3 && back <= size; ++back) {
            const uchar c = uchar(data[size - back]);
            if ((c & 0xC0) == 0x80)
                continue; // continuation byte: keep looking for its lead
            const int need = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 1;
            if (need > back) {
                m_utf8Tail = QByteArray(data + size - back, back);
                size -= back;
            }
            break;
        }
    }
    return QString::fromUtf8(data, size);
}

void DoWork::clearReceiveBuffer()
{
    m_receiveBuffer.clear();
    m_bufferLt = 0;
    m_bufferGt = 0;
    m_resume = Resume();
}

// Keeps work[from, end of work) as the receive buffer. Work begins with the receive buffer that
// the read was appended to, whose length and bracket counts held carries: only the read's own
// text from `from` on is counted, so that held text is counted once. resume is in positions of
// work.
void DoWork::hold(QString &work, int from, const Held &held, const Resume &resume)
{
    const int length = work.size() - from;
    if (length >= maxElementChars) {
        // An element that has not closed by now could not be handed on anyway: resynchronise.
        clearReceiveBuffer();
        return;
    }
    const QChar *s = work.constData();
    int lt = 0;
    int gt = 0;
    if (from < held.length) {
        int headLt = 0;
        int headGt = 0;
        countBrackets(s, 0, from, &headLt, &headGt);
        countBrackets(s, held.length, work.size(), &lt, &gt);
        lt += held.lt - headLt;
        gt += held.gt - headGt;
    } else {
        countBrackets(s, from, work.size(), &lt, &gt);
    }
    if (lt != gt && length >= maxUnbalancedChars) {
        // No reply is still inside a tag after this much text: the stream is out of step (or
        // carries a bare '<'). Start afresh with the next read.
        clearReceiveBuffer();
        return;
    }
    m_receiveBuffer = from == 0 ? std::move(work) : work.mid(from);
    m_bufferLt = lt;
    m_bufferGt = gt;
    const auto shift = [from](int at) { return at < 0 ? -1 : at - from; };
    m_resume.tagEnd = shift(resume.tagEnd);
    m_resume.nameLength = resume.nameLength;
    m_resume.tagStart = shift(resume.tagStart);
    m_resume.scanned = resume.scanned - from;
}

// Elements are cut from the front of the text as soon as they are complete, whether or not the
// text after them is: the unit's meter traffic fills whole TCP segments, so a read nearly
// always ends inside a tag, and waiting for a read that happens to end between tags would let
// complete replies pile up until the bound throws them away. Only the incomplete element at
// the end is held back, white space and all: a read may end in "<HMtr " and the next begin
// with "no=". Each search resumes where the previous read left it, so held text is scanned
// once however many reads it takes to complete.
void DoWork::frame(const QByteArray &bytes)
{
    const QString decoded = decodeUtf8(bytes);

    // Brackets are counted only in the text that is held back (see hold()).
    const Held held{m_receiveBuffer.size(), m_bufferLt, m_bufferGt};
    QString work;
    if (m_receiveBuffer.isEmpty()) {
        work = decoded; // nothing held back: no copy
    } else {
        work.swap(m_receiveBuffer);
        work.append(decoded);
    }
    Resume resume = m_resume;
    clearReceiveBuffer();

    const QChar *s = work.constData();
    const int end = work.size();
    int begin = 0;
    for (;;) {
        while (begin < end && s[begin].isSpace())
            ++begin;
        const int f = indexOf(s, QLatin1Char('<'), begin, end);
        if (f < 0)
            return;
        // Only the element that the buffer started with has a search to resume.
        const Resume at = f == 0 ? resume : Resume();
        resume = Resume();

        int g = at.tagEnd;
        int nameLength = at.nameLength;
        int h = at.tagStart;
        int scanned = at.scanned;
        if (g < 0) {
            g = indexOf(s, QLatin1Char('>'), qMax(f + 1, scanned), end);
            if (g < 0) {
                hold(work, f, held, Resume{-1, 0, -1, end});
                return;
            }
            nameLength = g - f - 1;
            const int blank = indexOf(s, QLatin1Char(' '), f + 1, g);
            if (blank >= 0)
                nameLength = blank - f - 1;

            // "Band" and "In" are children, never replies. A tag that can never be closed
            // (empty name, end tag, declaration, processing instruction, empty-element tag) is
            // dropped by itself too, instead of holding back everything after it.
            const QChar *name = s + f + 1;
            if (nameIs(name, nameLength, "Band") || nameIs(name, nameLength, "In")
                || nameLength == 0 || name[0] == QLatin1Char('/') || name[0] == QLatin1Char('?')
                || name[0] == QLatin1Char('!') || s[g - 1] == QLatin1Char('/')) {
                begin = g + 1;
                continue;
            }
            scanned = g + 1;
        }

        const QChar *name = s + f + 1;
        int p = g;
        // Whether a tag lies inside the element; resumed, it may have passed one already.
        bool inner = at.tagEnd >= 0;
        for (;;) {
            if (h < 0) {
                h = indexOf(s, QLatin1Char('<'), qMax(p + 1, scanned), end);
                if (h < 0) {
                    hold(work, f, held, Resume{g, nameLength, -1, end});
                    return;
                }
            }
            const int close = indexOf(s, QLatin1Char('>'), qMax(h + 1, scanned), end);
            if (close < 0) {
                hold(work, f, held, Resume{g, nameLength, h, end});
                return;
            }
            const int innerLength = close - h - 1;
            const bool closing = innerLength >= 2 && s[h + 1] == QLatin1Char('/')
                && innerLength - 1 == nameLength
                && std::equal(name, name + nameLength, s + h + 2);
            p = close;
            h = -1;
            if (closing)
                break;
            inner = true;
        }

        // Without a tag inside, the element is one level deep: no need to count. Each level
        // opens with a '<', so an element with no more '<' than the limit is not too deep
        // either, and counting them is far cheaper than following the markup.
        const int length = p - f + 1;
        if (length <= maxElementChars
            && (!inner || std::count(s + f, s + p, QLatin1Char('<')) <= maxElementDepth
                || nestingDepth(s + f, length, maxElementDepth) <= maxElementDepth))
            handOn(work.mid(f, length));
        begin = p + 1;
    }
}
