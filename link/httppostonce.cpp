/*
 * Sends one HTTP/1.1 POST over a plain TCP socket and reads back one answer, bounding how much it
 * accepts. The constructor builds the request head from the request's URL and raw headers, then
 * schedules start() through the event loop. start() connects, writes head and body once connected,
 * and routes each readyRead and the drop to UnconnectedState into readAnswer(). readAnswer() steps
 * through m_stage: takeHead() parses the head and picks Body, UntilClose or the chunked stages,
 * and bytes then flow into m_answer until finish() sets Done or Failed, cuts the socket and emits
 * finished().
 */
#include "link/httppostonce.h"

#include <QNetworkRequest>
#include <QTcpSocket>
#include <QTimer>

namespace {

// Status line, header lines, a chunk-size line: far more than any server writes.
const int kMaxHeadBytes = 64 * 1024;

// Host, Content-Length and Connection are written from what this post sends, and Transfer-Encoding
// is dropped because the body goes out with a Content-Length, so caller copies cannot contradict
// the framing.
bool isFramingHeader(const QByteArray &name)
{
    // Written by the post itself, from what it sends.
    for (const char *own : {"Host", "Content-Length", "Connection", "Transfer-Encoding"})
        if (name.compare(own, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// An empty text is never a number; no sign or space is accepted, and "1A" passes only with hex.
bool isDigits(const QByteArray &text, bool hex = false)
{
    if (text.isEmpty())
        return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))))
            return false;
    return true;
}

} // namespace

HttpPostOnce::HttpPostOnce(const QNetworkRequest &request, const QByteArray &body,
                           qint64 maxAnswerBytes, QObject *parent)
    : QObject(parent)
    , m_url(request.url())
    , m_requestBody(body)
    , m_maxAnswer(maxAnswerBytes)
{
    QByteArray host = m_url.host(QUrl::FullyEncoded).toLatin1();
    // An IPv6 literal needs brackets in Host: host ::1 with port 8080 gives "[::1]:8080". The port
    // is added only when the URL names one.
    if (host.contains(':'))
        host = '[' + host + ']';
    if (m_url.port() >= 0)
        host += ':' + QByteArray::number(m_url.port());
    QByteArray target = m_url.path(QUrl::FullyEncoded).toLatin1();
    // The request target cannot be empty, so a bare host posts to "/".
    if (target.isEmpty())
        target = "/";
    if (m_url.hasQuery())
        target += '?' + m_url.query(QUrl::FullyEncoded).toLatin1();

    m_head = "POST " + target + " HTTP/1.1\r\nHost: " + host + "\r\n";
    for (const QByteArray &name : request.rawHeaderList()) {
        const QByteArray value = request.rawHeader(name);
        // A name or value holding CR or LF could add lines of its own to the head, so such headers
        // are skipped.
        if (isFramingHeader(name) || name.contains('\n') || name.contains('\r')
            || value.contains('\n') || value.contains('\r'))
            continue;
        m_head += name + ": " + value + "\r\n";
    }
    // One request per connection: the answer ends at the close at the latest.
    m_head += "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n";

    // Starting from the event loop lets the caller connect to finished() before a failing URL can
    // emit it.
    QTimer::singleShot(0, this, &HttpPostOnce::start);
}

HttpPostOnce::~HttpPostOnce()
{
    // The socket is a child deleted after this destructor; disconnecting first keeps its teardown
    // signals away from readAnswer().
    if (m_socket)
        m_socket->disconnect(this);
}

void HttpPostOnce::start()
{
    if (isFinished())
        return;
    // Only plain http with a host is handled; anything else fails at once.
    if (!m_url.isValid() || m_url.scheme() != QLatin1String("http") || m_url.host().isEmpty()) {
        finish(Failed);
        return;
    }
    m_socket = new QTcpSocket(this);
    connect(m_socket, &QTcpSocket::connected, this, [this] {
        m_socket->write(m_head);
        m_socket->write(m_requestBody);
    });
    connect(m_socket, &QTcpSocket::readyRead, this, &HttpPostOnce::readAnswer);
    // Every end of the connection passes here: refused, reset, closed by the server, an error.
    connect(m_socket, &QTcpSocket::stateChanged, this, [this](QAbstractSocket::SocketState state) {
        // Refusal, reset, server close and errors all end here, so readAnswer() reads what is left
        // and sees the close.
        if (state == QAbstractSocket::UnconnectedState)
            readAnswer();
    });
    // port(80) gives 80 when the URL names no port.
    m_socket->connectToHost(m_url.host(), quint16(m_url.port(80)));
}

void HttpPostOnce::abort()
{
    if (isFinished())
        return;
    // Unlike finish(), this emits nothing and leaves m_in and m_answer as they are.
    m_stage = Failed;
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->abort();
    }
}

void HttpPostOnce::finish(Stage stage)
{
    if (isFinished())
        return;
    m_stage = stage;
    m_in.clear();
    if (stage == Failed)
        m_answer.clear();
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->abort();
    }
    emit finished();
}

void HttpPostOnce::readAnswer()
{
    if (isFinished() || !m_socket)
        return;
    const QByteArray more = m_socket->readAll();
    m_in += more;
    m_received += more.size();
    // The state is read after readAll(), so bytes that came before the close are already in m_in.
    const bool closed = m_socket->state() == QAbstractSocket::UnconnectedState;
    // A close is the answer's end only when the server made it, not a failing network.
    const QAbstractSocket::SocketError error = m_socket->error();
    // A reset or timeout ends a close-delimited answer as Failed, not Done.
    const bool closedCleanly = closed
        && (error == QAbstractSocket::RemoteHostClosedError
            || error == QAbstractSocket::UnknownSocketError);
    // Total bytes are capped at the answer limit plus room for head and chunk lines: with a 1 MiB
    // limit, more than 1 MiB + 128 KiB fails in any stage.
    if (m_received > m_maxAnswer + 2 * kMaxHeadBytes) {
        finish(Failed);
        return;
    }

    // Each break enters a new stage that works on what remains of m_in in the same call; only
    // waiting for more bytes or finishing returns.
    for (;;) {
        switch (m_stage) {
        case Head: {
            const int end = m_in.indexOf("\r\n\r\n");
            if (end < 0) {
                if (closed || m_in.size() > kMaxHeadBytes)
                    finish(Failed);
                return;
            }
            const QByteArray head = m_in.left(end);
            m_in.remove(0, end + 4);
            if (!takeHead(head)) {
                finish(Failed);
                return;
            }
            // takeHead() may have reset the stage to Head for an interim answer, or finished as
            // Done.
            break;
        }
        case Body: {
            // At most m_left is taken; bytes past the announced length stay in m_in and are never
            // used.
            const int take = int(qMin<qint64>(m_left, m_in.size()));
            m_answer += m_in.left(take);
            m_in.remove(0, take);
            m_left -= take;
            if (m_left == 0)
                finish(Done);
            else if (closed)
                finish(Failed);
            return;
        }
        case UntilClose:
            m_answer += m_in;
            m_in.clear();
            // With no length the close ends the answer, so the size limit is checked as each read
            // arrives.
            if (m_answer.size() > m_maxAnswer)
                finish(Failed);
            else if (closed)
                finish(closedCleanly ? Done : Failed);
            return;
        case ChunkSize: {
            const int eol = m_in.indexOf("\r\n");
            if (eol < 0) {
                if (closed || m_in.size() > kMaxHeadBytes)
                    finish(Failed);
                return;
            }
            QByteArray line = m_in.left(eol);
            m_in.remove(0, eol + 2);
            // Extensions after ';' are dropped and at most 15 hex digits are read, so toLongLong
            // cannot overflow: "1a;x=y" gives 26. The limit is checked before any chunk data is
            // taken.
            const int extension = line.indexOf(';');
            if (extension >= 0)
                line.truncate(extension);
            line = line.trimmed();
            const qint64 size = isDigits(line, true) && line.size() <= 15 ? line.toLongLong(nullptr, 16)
                                                                          : -1;
            if (size < 0 || m_answer.size() + size > m_maxAnswer) {
                finish(Failed);
                return;
            }
            m_left = size;
            // A zero-size chunk is the last one and leads to the trailers.
            m_stage = size == 0 ? Trailers : ChunkData;
            break;
        }
        case ChunkData: {
            const int take = int(qMin<qint64>(m_left, m_in.size()));
            m_answer += m_in.left(take);
            m_in.remove(0, take);
            m_left -= take;
            if (m_left > 0) {
                if (closed)
                    finish(Failed);
                return;
            }
            m_stage = ChunkEnd;
            break;
        }
        case ChunkEnd:
            // Each chunk's data must be followed by CRLF; the stage waits until both bytes are
            // there.
            if (m_in.size() < 2) {
                if (closed)
                    finish(Failed);
                return;
            }
            if (!m_in.startsWith("\r\n")) {
                finish(Failed);
                return;
            }
            m_in.remove(0, 2);
            m_stage = ChunkSize;
            break;
        case Trailers: {
            const int eol = m_in.indexOf("\r\n");
            if (eol < 0) {
                if (closed || m_in.size() > kMaxHeadBytes)
                    finish(Failed);
                return;
            }
            // Trailer lines are skipped; the empty line ends the answer.
            const bool last = eol == 0;
            m_in.remove(0, eol + 2);
            if (last) {
                finish(Done);
                return;
            }
            break;
        }
        case Done:
        case Failed:
            return;
        }
    }
}

bool HttpPostOnce::takeHead(const QByteArray &head)
{
    // Splitting on '\n' and trimming each line accepts both CRLF and bare LF.
    const QList<QByteArray> lines = head.split('\n');
    // "HTTP/1.x NNN reason", the reason optional.
    const QByteArray statusLine = lines.value(0).trimmed();
    // "HTTP/1.1 200 OK" has a space at 8, the code at 9 to 11, and a space at 12 or nothing after
    // the code.
    if (!statusLine.startsWith("HTTP/1.") || statusLine.size() < 12 || statusLine.at(8) != ' '
        || (statusLine.size() > 12 && statusLine.at(12) != ' '))
        return false;
    const QByteArray code = statusLine.mid(9, 3);
    if (!isDigits(code))
        return false;
    m_status = code.toInt();

    qint64 length = -1;
    bool chunked = false;
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const int colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = line.left(colon).trimmed();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name.compare("Content-Length", Qt::CaseInsensitive) == 0) {
            // Up to 18 digits always fit in qint64; repeated lengths must agree.
            if (!isDigits(value) || value.size() > 18)
                return false;
            const qint64 announced = value.toLongLong();
            if (length >= 0 && announced != length)
                return false; // which one frames the answer is anybody's guess
            length = announced;
        } else if (name.compare("Transfer-Encoding", Qt::CaseInsensitive) == 0) {
            // Only the last coding counts, so "gzip, chunked" is chunked; chunked then wins over
            // any Content-Length.
            chunked = value.toLower().endsWith("chunked");
        }
    }

    if (m_status < 100)
        return false;
    if (m_status < 200) {
        // An interim answer ("100 Continue"); the real one follows. Nothing is switched to.
        if (m_status == 101)
            return false;
        // Back to Head, so readAnswer()'s loop parses the next head from the bytes already held.
        m_stage = Head;
        return true;
    }
    if (m_status == 204 || m_status == 304) {
        // finish() is called from here and true returned, so readAnswer() loops, meets Done and
        // returns.
        finish(Done); // no body
        return true;
    }
    if (chunked) {
        m_stage = ChunkSize;
    } else if (length >= 0) {
        // An announced body over the limit fails before any of it is read.
        if (length > m_maxAnswer)
            return false;
        m_left = length;
        m_stage = Body;
    } else {
        m_stage = UntilClose;
    }
    return true;
}
