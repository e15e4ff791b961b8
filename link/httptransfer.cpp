#include "link/httptransfer.h"

#include <QMetaObject>
#include <QNetworkRequest>
#include <QUrl>

#include <curl/curl.h>

#include <system_error>

namespace {

// Status lines and header lines of an answer, interim ones included: far more than any
// service writes.
const qint64 kMaxHeadBytes = 64 * 1024;
// The worker sleeps in curl_multi_poll until the socket or abort() wakes it; this is only how
// long it sleeps when neither does.
const int kPollMs = 60000;

// Once per process, whichever thread asks first; never cleaned up, as other parts of the
// process may use libcurl too.
bool curlReady()
{
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
}

bool isFramingHeader(const QByteArray &name)
{
    // Written by libcurl from what it sends.
    for (const char *own : {"Host", "Content-Length", "Connection", "Transfer-Encoding", "Expect"})
        if (name.compare(own, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

struct HttpTransfer::Curl
{
    CURLM *multi = nullptr;
    CURL *easy = nullptr;
    curl_slist *headers = nullptr;
    bool added = false;
    QByteArray url;
    QByteArray body;   // stays put while libcurl sends it
    QByteArray answer;
    qint64 maxAnswer = 0;
    qint64 headBytes = 0;
    qint64 contentLength = -1; // of the answer whose headers are arriving

    ~Curl()
    {
        if (added)
            curl_multi_remove_handle(multi, easy);
        if (easy)
            curl_easy_cleanup(easy);
        if (multi)
            curl_multi_cleanup(multi);
        curl_slist_free_all(headers);
    }

    static size_t takeBody(char *data, size_t size, size_t count, void *self)
    {
        auto *c = static_cast<Curl *>(self);
        const size_t n = size * count;
        if (qint64(n) > c->maxAnswer - c->answer.size())
            return 0; // no answer of the unit's: the transfer fails
        c->answer.append(data, int(n));
        return n;
    }

    static size_t takeHeader(char *data, size_t size, size_t count, void *self)
    {
        auto *c = static_cast<Curl *>(self);
        const size_t n = size * count;
        c->headBytes += qint64(n);
        if (c->headBytes > kMaxHeadBytes)
            return 0;
        const QByteArray line = QByteArray::fromRawData(data, int(n)).trimmed();
        if (line.startsWith("HTTP/")) {
            c->contentLength = -1; // a new answer after an interim one
            return n;
        }
        const int colon = line.indexOf(':');
        if (colon > 0
            && line.left(colon).trimmed().compare("Content-Length", Qt::CaseInsensitive) == 0) {
            bool ok = false;
            const qint64 announced = line.mid(colon + 1).trimmed().toLongLong(&ok);
            // Two lengths that differ: which one frames the answer is anybody's guess.
            if (ok && c->contentLength >= 0 && announced != c->contentLength)
                return 0;
            if (ok)
                c->contentLength = announced;
        }
        return n;
    }
};

HttpTransfer::HttpTransfer(Method method, const QNetworkRequest &request, const QByteArray &body,
                           qint64 maxAnswerBytes, QObject *parent)
    : QObject(parent)
    , m_curl(new Curl)
{
    const QUrl url = request.url();
    Curl &c = *m_curl;
    c.url = url.toEncoded();
    c.body = body;
    c.maxAnswer = maxAnswerBytes;

    bool ready = curlReady() && url.isValid() && url.scheme() == QLatin1String("http")
        && !url.host().isEmpty();
    if (ready) {
        c.multi = curl_multi_init();
        c.easy = curl_easy_init();
        ready = c.multi && c.easy;
    }
    if (ready) {
        for (const QByteArray &name : request.rawHeaderList()) {
            const QByteArray value = request.rawHeader(name);
            if (isFramingHeader(name) || name.contains('\n') || name.contains('\r')
                || name.contains(':') || value.contains('\n') || value.contains('\r'))
                continue;
            // "name;" is libcurl's way of sending a header with an empty value.
            const QByteArray line = value.isEmpty() ? name + ';' : name + ": " + value;
            c.headers = curl_slist_append(c.headers, line.constData());
        }
        // libcurl asks a large body's "Expect: 100-continue" and waits for a go-ahead that
        // the unit does not give; named empty, it is left out.
        c.headers = curl_slist_append(c.headers, "Expect:");

        CURLcode set = CURLE_OK;
        auto opt = [&set](CURLcode r) {
            if (set == CURLE_OK)
                set = r;
        };
        CURL *e = c.easy;
        opt(curl_easy_setopt(e, CURLOPT_URL, c.url.constData()));
        opt(curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http"));
        opt(curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http"));
        opt(curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L));
        opt(curl_easy_setopt(e, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1)));
        opt(curl_easy_setopt(e, CURLOPT_HTTP09_ALLOWED, 0L));
        // Straight to the unit, whatever the environment names as a proxy.
        opt(curl_easy_setopt(e, CURLOPT_PROXY, ""));
        opt(curl_easy_setopt(e, CURLOPT_NOPROXY, "*"));
        // One request per connection, never a connection from before, never after.
        opt(curl_easy_setopt(e, CURLOPT_FRESH_CONNECT, 1L));
        opt(curl_easy_setopt(e, CURLOPT_FORBID_REUSE, 1L));
        opt(curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L));
        opt(curl_easy_setopt(e, CURLOPT_HTTPHEADER, c.headers));
        opt(curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(maxAnswerBytes)));
        opt(curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Curl::takeBody));
        opt(curl_easy_setopt(e, CURLOPT_WRITEDATA, &c));
        opt(curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Curl::takeHeader));
        opt(curl_easy_setopt(e, CURLOPT_HEADERDATA, &c));
        if (method == Method::Post) {
            opt(curl_easy_setopt(e, CURLOPT_POST, 1L));
            opt(curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(c.body.size())));
            opt(curl_easy_setopt(e, CURLOPT_POSTFIELDS, c.body.constData()));
        } else {
            opt(curl_easy_setopt(e, CURLOPT_HTTPGET, 1L));
        }
        ready = set == CURLE_OK && curl_multi_add_handle(c.multi, e) == CURLM_OK;
        c.added = ready;
    }

    if (ready) {
        try {
            m_worker = std::thread(&HttpTransfer::run, this);
        } catch (const std::system_error &) {
            ready = false;
        }
    }
    if (!ready) {
        delete m_curl;
        m_curl = nullptr;
        // Reported as any failure is, from the event loop.
        QMetaObject::invokeMethod(this, [this] { takeResult(false, QByteArray()); },
                                  Qt::QueuedConnection);
    }
}

HttpTransfer::~HttpTransfer()
{
    stopWorker();
}

void HttpTransfer::abort()
{
    if (m_finished || m_aborted)
        return;
    m_aborted = true;
    stopWorker();
}

void HttpTransfer::stopWorker()
{
    if (m_worker.joinable()) {
        m_stop = true;
        curl_multi_wakeup(m_curl->multi);
        m_worker.join();
    }
    // Closes the connection, if the transfer left one open.
    delete m_curl;
    m_curl = nullptr;
}

void HttpTransfer::run()
{
    Curl &c = *m_curl;
    CURLcode result = CURLE_FAILED_INIT;
    bool done = false;
    while (!m_stop) {
        int running = 0;
        if (curl_multi_perform(c.multi, &running) != CURLM_OK)
            break;
        int left = 0;
        while (CURLMsg *msg = curl_multi_info_read(c.multi, &left)) {
            if (msg->msg == CURLMSG_DONE) {
                result = msg->data.result;
                done = true;
            }
        }
        if (done || running == 0)
            break;
        if (curl_multi_poll(c.multi, nullptr, 0, kPollMs, nullptr) != CURLM_OK)
            break;
    }
    if (m_stop)
        return; // abort() is waiting for this thread; it reports nothing

    long status = 0;
    if (done)
        curl_easy_getinfo(c.easy, CURLINFO_RESPONSE_CODE, &status);
    const bool succeeded = done && result == CURLE_OK && status >= 200 && status < 400;
    const QByteArray answer = succeeded ? c.answer : QByteArray();
    QMetaObject::invokeMethod(this, [this, succeeded, answer] { takeResult(succeeded, answer); },
                              Qt::QueuedConnection);
}

void HttpTransfer::takeResult(bool succeeded, const QByteArray &answer)
{
    if (m_finished || m_aborted)
        return;
    stopWorker(); // it has ended already; joined here, and the connection closed
    m_finished = true;
    m_succeeded = succeeded;
    m_answer = answer;
    emit finished();
}
