#include <QtTest>

#include <QElapsedTimer>
#include <QThread>

#include "link/dowork.h"
#include "support/benchfigures.h"

// Speed of the reply framing on the unit's usual traffic, read as the socket delivers it in
// 1460-byte pieces, and its growth with the amount of text. Its speed against decoding alone
// moves with the machine (the two scale differently) and is printed; how the framing's time
// grows with the text, both measured in turn in one run, is the same on every machine and
// fails above its limit.

namespace {

const int readSize = 1460;

QByteArray typicalTraffic(int bytes)
{
    QByteArray out;
    int round = 0;
    while (out.size() < bytes) {
        for (int ch = 0; ch < 32; ++ch) {
            out += "<HMtr no=\"" + QByteArray::number(ch < 16 ? ch : ch + 84) + "\" rms=\"-"
                + QByteArray::number((ch * 7 + round) % 100) + "\"></HMtr>\n";
        }
        out += "<HCpu clk=\"" + QByteArray::number(800000 + round % 1000) + "\"></HCpu>\n";
        out += "<HPeq no=\"" + QByteArray::number(round % 16) + "\" opt=\"1\">";
        for (int band = 0; band < 8; ++band) {
            out += "<Band no=\"" + QByteArray::number(band) + "\" opt=\"1\" type=\"0\" frq=\""
                + QByteArray::number(31 << band) + "\" wd=\"141\">-" + QByteArray::number(band * 5)
                + "</Band>";
        }
        out += "</HPeq>\n";
        ++round;
    }
    return out;
}

// A reply that never closes, then ordinary meters: held back, discarded at the bound, again.
QByteArray unclosedTraffic(int bytes)
{
    QByteArray out;
    while (out.size() < bytes) {
        out += "<HPeq no=\"1\"><Band no=\"0\">-35</Band>\n";
        for (int i = 0; i < 700; ++i)
            out += "<HMtr no=\"4\" rms=\"-20\"></HMtr>\n";
    }
    return out;
}

// Elements of about length characters, mostly plain text, so that each stays held over many
// reads.
QByteArray longElements(int bytes, int length)
{
    const QByteArray head = "<HMmx no=\"1\"><In no=\"1\">1</In>";
    const QByteArray tail = "</HMmx>\n";
    QByteArray out;
    while (out.size() < bytes)
        out += head + QByteArray(length - head.size() - tail.size(), 'x') + tail;
    return out;
}

// Reads of size bytes.
QList<QByteArray> cutEvery(const QByteArray &text, int size)
{
    QList<QByteArray> out;
    for (int at = 0; at < text.size(); at += size)
        out << text.mid(at, size);
    return out;
}

// Reads of readSize bytes cut anywhere, or (betweenReplies) shortened to end after a reply.
QList<QByteArray> pieces(const QByteArray &text, bool betweenReplies = false)
{
    QList<QByteArray> out;
    for (int at = 0; at < text.size();) {
        int size = readSize;
        if (betweenReplies && at + size < text.size())
            size = text.lastIndexOf('\n', at + size - 1) + 1 - at;
        out << text.mid(at, size);
        at += size;
    }
    return out;
}

int repliesIn(const QByteArray &text)
{
    return text.count("</HMtr>") + text.count("</HCpu>") + text.count("</HPeq>");
}

// Feeds the reads to a fresh worker; returns the number of elements handed on, counted through
// a connected getInfo().
int feed(const QList<QByteArray> &reads)
{
    DoWork worker;
    int elements = 0;
    QObject::connect(&worker, &DoWork::getInfo, &worker, [&elements] { ++elements; });
    for (const QByteArray &read : reads)
        worker.processReceived(read);
    return elements;
}

// Feeds the reads to a fresh worker the way the program runs it: nothing listens to getInfo();
// the elements of each read join the reply queue, and on repliesReady() they are taken from it
// as the main window takes them, 256 at a time, here after each read. Returns the number taken.
int feedThroughQueue(const QList<QByteArray> &reads)
{
    DoWork worker;
    bool ready = false;
    QObject::connect(&worker, &DoWork::repliesReady, &worker, [&ready] { ready = true; });
    int elements = 0;
    for (const QByteArray &read : reads) {
        worker.processReceived(read);
        while (ready) {
            const QStringList taken = worker.takeReplies(256);
            elements += taken.size();
            ready = taken.size() == 256;
        }
    }
    return elements;
}

using BenchFigures::threadCpuNs;

qint64 bestOf(int runs, const QList<QByteArray> &reads,
              int (*feeder)(const QList<QByteArray> &) = feed)
{
    qint64 best = std::numeric_limits<qint64>::max();
    for (int i = 0; i < runs; ++i) {
        const qint64 start = threadCpuNs();
        feeder(reads);
        best = qMin(best, threadCpuNs() - start);
    }
    return best;
}

// The least any framing must do: decode each read and look at every character once.
int decodeOnly(const QList<QByteArray> &reads)
{
    int brackets = 0;
    for (const QByteArray &read : reads) {
        const QString text = QString::fromUtf8(read);
        brackets += text.count(QLatin1Char('<'));
    }
    return brackets;
}

qint64 bestDecodeOf(int runs, const QList<QByteArray> &reads)
{
    qint64 best = std::numeric_limits<qint64>::max();
    volatile int sink = 0;
    for (int i = 0; i < runs; ++i) {
        const qint64 start = threadCpuNs();
        sink = sink + decodeOnly(reads);
        best = qMin(best, threadCpuNs() - start);
    }
    return best;
}

} // namespace

class BenchFraming : public QObject
{
    Q_OBJECT
private slots:
    void framing_data();
    void framing();
    void growsLinearly_data();
    void growsLinearly();
    void heldTextIsScannedOnce();
    void framingVsDecode();
    void crossThreadVsDecode();
};

void BenchFraming::framing_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("betweenReplies");
    QTest::newRow("typical, 1 MB") << typicalTraffic(1 << 20) << false;
    QTest::newRow("typical, 4 MB") << typicalTraffic(4 << 20) << false;
    QTest::newRow("typical, reads end between replies, 1 MB") << typicalTraffic(1 << 20) << true;
    QTest::newRow("typical, reads end between replies, 4 MB") << typicalTraffic(4 << 20) << true;
    QTest::newRow("held behind unclosed, 1 MB") << unclosedTraffic(1 << 20) << false;
    QTest::newRow("held behind unclosed, 4 MB") << unclosedTraffic(4 << 20) << false;
}

void BenchFraming::framing()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, betweenReplies);
    const QList<QByteArray> reads = pieces(text, betweenReplies);
    int elements = 0;
    int runs = 0;
    QElapsedTimer clock;
    clock.start();
    QBENCHMARK {
        elements = feed(reads);
        ++runs;
    }
    const double seconds = clock.nsecsElapsed() / 1e9;
    static QSet<QString> reported; // the test function runs more than once while calibrating
    if (!reported.contains(QTest::currentDataTag())) {
        reported.insert(QTest::currentDataTag());
        qInfo("%s: %d bytes, %d reads, %d of %d replies handed on; %.0f elements/s, %.1f MB/s",
              QTest::currentDataTag(), text.size(), reads.size(), elements, repliesIn(text),
              elements * double(runs) / seconds, text.size() * double(runs) / seconds / 1e6);
    }
    QVERIFY(elements > 0);
    // Reads cut inside tags cost no reply, wherever they end.
    if (QByteArray(QTest::currentDataTag()).startsWith("typical"))
        QCOMPARE(elements, repliesIn(text));
}

void BenchFraming::growsLinearly_data()
{
    QTest::addColumn<bool>("unclosed");
    QTest::newRow("typical") << false;
    QTest::newRow("held behind unclosed") << true;
}

// Four times the text may take about four times as long, not sixteen: the same 1 MB of reads
// four times over to one worker, against once to each of four workers. The bytes are the same,
// so only what a worker keeps from one read to the next can make the longer stream cost more.
void BenchFraming::growsLinearly()
{
    QFETCH(bool, unclosed);
    const QList<QByteArray> reads = pieces((unclosed ? unclosedTraffic : typicalTraffic)(1 << 20));
    QList<QByteArray> fourTimes;
    for (int i = 0; i < 4; ++i)
        fourTimes += reads;
    QCOMPARE(feed(fourTimes), 4 * feed(reads));
    const BenchFigures::TimeRatio times = BenchFigures::compareTimes(
        21, [&] { for (int i = 0; i < 4; ++i) feed(reads); }, [&] { feed(fourTimes); });
    const double ratio = 4 * times.ratio;
    qInfo("%s: 1 MB %.1f ms, 4 MB %.1f ms, ratio %.2f", QTest::currentDataTag(),
          times.leastANs / 4e6, times.leastBNs / 1e6, ratio);
    BenchFigures::Guards guards;
    guards.check(unclosed ? "framing_growth_4x_unclosed" : "framing_growth_4x", ratio,
                 BenchFigures::kGrowth4xLimit, 2);
    QVERIFY2(guards.passed(), qPrintable(guards.failures()));
}

// The same amount of text in elements sixteen times as long, each held over hundreds of small
// reads: about the same time if held text is scanned once, far longer if each read scans it
// again.
void BenchFraming::heldTextIsScannedOnce()
{
    const QList<QByteArray> shortOnes = cutEvery(longElements(2 << 20, 1000), 64);
    const QList<QByteArray> longOnes = cutEvery(longElements(2 << 20, 16000), 64);
    QCOMPARE(feed(longOnes), (2 << 20) / 16000 + 1);
    const BenchFigures::TimeRatio times =
        BenchFigures::compareTimes(5, [&] { feed(shortOnes); }, [&] { feed(longOnes); });
    const double ratio = times.ratio;
    qInfo("1000-character elements %.1f ms, 16000-character elements %.1f ms, ratio %.2f",
          times.leastANs / 1e6, times.leastBNs / 1e6, ratio);
    BenchFigures::Guards guards;
    guards.check("framing_long_vs_short_elements", ratio, 3, 2);
    QVERIFY2(guards.passed(), qPrintable(guards.failures()));
}

// Framing the unit's usual traffic, against decoding the same reads and counting '<' once.
// framing_vs_decode times the framing with each element handed to a connected getInfo(): the
// framing alone plus one direct call per element. Beside it, the program's own path
// (feedThroughQueue: each read framed, its elements pushed to the reply queue, taken from it and
// freed), which adds the queue's keying of state reports; the cross-thread figure below holds
// the goal for that path.
void BenchFraming::framingVsDecode()
{
    const QByteArray text = typicalTraffic(1 << 20);
    const QList<QByteArray> reads = pieces(text);
    const int replies = repliesIn(text);
    QCOMPARE(feedThroughQueue(reads), replies);
    QCOMPARE(feed(reads), replies);
    const qint64 decodeNs = bestDecodeOf(5, reads);
    const qint64 framingNs = bestOf(5, reads, feed);
    const qint64 queueNs = bestOf(5, reads, feedThroughQueue);
    const double ratio = double(framingNs) / double(decodeNs);
    const double queueRatio = double(queueNs) / double(decodeNs);
    qInfo("1 MB: decode and count %.1f ms, framing %.1f ms, framing through the reply queue "
          "%.1f ms (%.2f times the decoding)", decodeNs / 1e6, framingNs / 1e6, queueNs / 1e6,
          queueRatio);
    BenchFigures::printGoal("framing_vs_decode", ratio, 3);
}

// The same reads framed by a worker in its own thread and taken by this thread through the
// reply queue, as the main window takes them; until the last element has arrived here.
void BenchFraming::crossThreadVsDecode()
{
    QList<QByteArray> reads = pieces(typicalTraffic(1 << 20));
    reads << QByteArray("<HCpu clk=\"-1\"></HCpu>\n"); // the last one; never replaced
    const qint64 decodeNs = bestDecodeOf(5, reads);

    qint64 bestNs = std::numeric_limits<qint64>::max();
    for (int run = 0; run < 3; ++run) {
        QThread thread;
        auto *worker = new DoWork;
        worker->moveToThread(&thread);
        thread.start();
        bool done = false;
        int taken = 0;
        QEventLoop loop;
        connect(worker, &DoWork::repliesReady, this, [&] {
            for (;;) {
                const QStringList got = worker->takeReplies(256);
                taken += got.size();
                if (!got.isEmpty() && got.last() == QLatin1String("<HCpu clk=\"-1\"></HCpu>")) {
                    done = true;
                    loop.quit();
                }
                if (got.size() < 256)
                    return;
            }
        });
        QElapsedTimer clock;
        clock.start();
        QMetaObject::invokeMethod(worker, [worker, &reads] {
            for (const QByteArray &read : reads)
                worker->processReceived(read);
        }, Qt::QueuedConnection);
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        loop.exec();
        const qint64 ns = clock.nsecsElapsed();
        QVERIFY(done);
        QVERIFY(taken > 0);
        bestNs = qMin(bestNs, ns);
        QMetaObject::invokeMethod(worker, [worker] { delete worker; }, Qt::BlockingQueuedConnection);
        thread.quit();
        thread.wait();
    }
    const double ratio = double(bestNs) / double(decodeNs);
    qInfo("1 MB: decode and count %.1f ms, framed and taken across threads %.1f ms",
          decodeNs / 1e6, bestNs / 1e6);
    BenchFigures::printGoal("framing_crossthread_vs_decode", ratio, 20);
}

QTEST_MAIN(BenchFraming)
#include "bench_framing.moc"
