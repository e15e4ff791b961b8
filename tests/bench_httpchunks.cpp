#include <QtTest>

#include "link/httptransfer.h"
#include "support/benchfigures.h"
#include "support/fakeupdateservice.h"
#include "support/longestpause.h"

#include <QEventLoop>
#include <QNetworkRequest>
#include <QThread>

// Answers of the update service cut into chunks of one byte each, taken by the upload's HTTP
// transfer. How the time grows with the answer (four times the bytes, both sizes run in turn
// in one process) is the same on every machine and fails above its limit; the GUI thread's
// longest pause meanwhile is a time, printed as a goal. The service runs on a thread of its
// own and the transfer on its worker, so the times are CPU time of the whole process.

namespace {

// Above the update dialog's bound, which only a smaller answer would stay below: big answers
// make the growth stand out of the costs of each transfer.
const qint64 kMaxAnswerBytes = 8 * 1024 * 1024;
const int kSmall = 1000 * 1000;
const int kLarge = 4 * kSmall;

QByteArray answerOf(int size)
{
    QByteArray answer = R"({"err":0,"pad":")";
    answer += QByteArray(size - answer.size() - 2, 'x') + "\"}";
    return answer;
}

// A FakeUpdateService living on its own thread; every call goes there and waits.
class ServiceThread
{
public:
    ServiceThread()
    {
        m_thread.start();
        m_context.moveToThread(&m_thread);
        run([this] {
            m_service = new FakeUpdateService;
            m_service->listen();
            m_port = m_service->port();
        });
    }
    ~ServiceThread()
    {
        run([this] {
            delete m_service;
            m_context.moveToThread(QCoreApplication::instance()->thread());
        });
        m_thread.quit();
        m_thread.wait();
    }

    quint16 port() const { return m_port; }
    void setResponse(const QByteArray &path, const FakeUpdateService::Response &response)
    {
        run([&] { m_service->setResponse(path, response); });
    }
    int requestLines()
    {
        int n = 0;
        run([&] { n = m_service->requestLineCount(); });
        return n;
    }

private:
    template <class F>
    void run(F f)
    {
        QMetaObject::invokeMethod(&m_context, f, Qt::BlockingQueuedConnection);
    }

    QThread m_thread;
    QObject m_context;
    FakeUpdateService *m_service = nullptr;
    quint16 m_port = 0;
};

// One upload's transfer to path, waited for in a local event loop; its answer (empty: failed).
QByteArray post(quint16 port, const QByteArray &path)
{
    QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1%2")
                                     .arg(port)
                                     .arg(QString::fromLatin1(path))));
    request.setRawHeader("Content-Type", "charset='utf-8'");
    request.setRawHeader("update", "dspapp");
    HttpTransfer transfer(HttpTransfer::Method::Post, request, QByteArray(1000, 'i'),
                          kMaxAnswerBytes);
    QEventLoop loop;
    QObject::connect(&transfer, &HttpTransfer::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    loop.exec();
    return transfer.answer();
}

} // namespace

class BenchHttpChunks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void growsLinearly();
    void guiThreadPause();

private:
    ServiceThread *service = nullptr;
};

void BenchHttpChunks::initTestCase()
{
    service = new ServiceThread;
    service->setResponse("/small", FakeUpdateService::chunked(answerOf(kSmall), 1));
    service->setResponse("/large", FakeUpdateService::chunked(answerOf(kLarge), 1));
}

void BenchHttpChunks::cleanupTestCase()
{
    delete service;
}

// Four answers of 1 000 000 bytes against one of 4 000 000, each in one-byte chunks: about the
// same time if each byte is parsed once, four times as long if each chunk copies what is left.
void BenchHttpChunks::growsLinearly()
{
    QCOMPARE(post(service->port(), "/small"), answerOf(kSmall));
    QCOMPARE(post(service->port(), "/large"), answerOf(kLarge));
    const int before = service->requestLines();
    const int pairs = 21;
    const BenchFigures::TimeRatio times = BenchFigures::compareTimes(
        pairs,
        [this] {
            for (int i = 0; i < 4; ++i)
                post(service->port(), "/small");
        },
        [this] { post(service->port(), "/large"); }, BenchFigures::processCpuNs);
    QCOMPARE(service->requestLines() - before, pairs * 5);
    // The median of the pairs: a busy spell that falls on one run of a pair moves only that
    // pair, where the shortest runs of each kind may come from different moments.
    const double ratio = 4.0 * times.ratio;
    qInfo("one-byte chunks: %d bytes %.1f ms, %d bytes %.1f ms (CPU, shortest runs), ratio %.2f",
          kSmall, times.leastANs / 4e6, kLarge, times.leastBNs / 1e6, ratio);
    BenchFigures::printFigure("httpchunks_4mb_cpu_ms", times.leastBNs / 1e6, 1);
    BenchFigures::Guards guards;
    guards.check("httpchunks_growth_4x", ratio, BenchFigures::kGrowth4xLimit, 2);
    QVERIFY2(guards.passed(), qPrintable(guards.failures()));
}

// The GUI thread while the 4 000 000-byte answer comes in one-byte chunks: it only waits.
void BenchHttpChunks::guiThreadPause()
{
    double longest = 0;
    for (int run = 0; run < 3; ++run) {
        LongestPause pause;
        QCOMPARE(post(service->port(), "/large"), answerOf(kLarge));
        pause.stop();
        longest = qMax(longest, pause.longestMs());
    }
    BenchFigures::printGoal("httpchunks_gui_longest_pause_ms", longest, 20, 1);
}

QTEST_MAIN(BenchHttpChunks)
#include "bench_httpchunks.moc"
