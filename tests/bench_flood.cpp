#include <QtTest>

#include "app/mainwindow.h"
#include "link/dowork.h"
#include "support/benchfigures.h"
#include "support/tempworkdir.h"
#include "widgets/cpuload.h"
#include "widgets/metergraph.h"

#include <QAbstractEventDispatcher>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <functional>
#include <unistd.h>

// A unit that floods the console over loopback. With level reports, 150,000 a second for a
// minute (KELVANE_FLOOD_SECONDS sets another length): every channel shows the last level it was
// sent. With meter reports in many small writes: every meter shows the last level it was sent.
// The GUI thread's longest pause and the rate the unit kept move with the machine and are shown.
// What must not grow is counted: the GUI thread takes the replies once per socket read, not once
// per reply; each meter repaints at most once per frame, not once per report; memory grows by
// less than 50 MB and comes back, since every buffer on the way is bounded.

namespace {

constexpr int kRatePerSecond = 150000;
constexpr int kTickMs = 10;
constexpr qint64 kPauseGoalMs = 200;
constexpr double kMaxGrowthMb = 50;
// At most one call per read by design, and every read has a wake-up of its own; the room is for
// the few calls the window gets for other reasons.
constexpr double kCallsPerWakeUpLimit = 1.1;
// One repaint per frame by design; a coarse frame timer may fire up to 5 % early, and the rest
// is room for a paint the window asks for now and then.
constexpr double kRepaintsPerFrameLimit = 1.2;
constexpr int kChannels[32] = {0,   1,   2,   3,   4,   5,   6,   7,   8,   9,   10,
                               11,  12,  13,  14,  15,  100, 101, 102, 103, 104, 105,
                               106, 107, 108, 109, 110, 111, 112, 113, 114, 115};

double residentMb()
{
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toDouble() * sysconf(_SC_PAGESIZE) / 1048576.0 : 0;
}

QByteArray levelReply(int channel, int step)
{
    return "<HLevCtrl no=\"" + QByteArray::number(channel) + "\">-"
           + QByteArray::number(step % 90) + ".5</HLevCtrl>";
}

QByteArray meterReply(int channel, int step)
{
    return "<HMtr no=\"" + QByteArray::number(channel) + "\" rms=\"-"
           + QByteArray::number(step % 64) + "\"></HMtr>";
}

// The meter that shows a channel in the main window's meter band.
MeterGraph *meterOf(MainWindow &window, int channel)
{
    const QString name = channel < 100 ? QStringLiteral("input%1Meter").arg(channel + 1)
                                       : QStringLiteral("output%1Meter").arg(channel - 99);
    return window.findChild<MeterGraph *>(name);
}

// Counts the events of one type that reach each watched object.
class EventCounter : public QObject
{
public:
    explicit EventCounter(QEvent::Type type)
        : m_type(type)
    {
    }
    void watch(QObject *object)
    {
        object->installEventFilter(this);
        m_counts.insert(object, 0);
    }
    void reset()
    {
        for (qint64 &n : m_counts)
            n = 0;
    }
    qint64 total() const
    {
        qint64 sum = 0;
        for (qint64 n : m_counts)
            sum += n;
        return sum;
    }
    qint64 most() const
    {
        qint64 top = 0;
        for (qint64 n : m_counts)
            top = qMax(top, n);
        return top;
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == m_type)
            ++m_counts[watched];
        return false;
    }

private:
    QEvent::Type m_type;
    QHash<QObject *, qint64> m_counts;
};

// What one flood writes: every tickMs, count replies made by reply(step); at the end, last.
struct FloodSpec
{
    int tickMs;
    int count;
    std::function<QByteArray(int step)> reply;
    QByteArray last;
};

// The flooding unit, in a thread of its own. It writes while the console takes what it writes,
// so that its own buffer never holds more than a hundred writes.
class Flooder : public QObject
{
public:
    explicit Flooder(const FloodSpec &spec)
        : m_spec(spec)
    {
    }

    // Made in the flooder's thread, by listen().
    QTcpServer *server = nullptr;
    QTcpSocket *peer = nullptr;
    QTimer *tick = nullptr;
    qint64 sent = 0;
    qint64 skipped = 0;
    int step = 0;

    bool listen()
    {
        server = new QTcpServer(this);
        tick = new QTimer(this);
        connect(server, &QTcpServer::newConnection, this, [this] {
            peer = server->nextPendingConnection();
            // Each write goes out as it is made, not held back for the console's acknowledgement.
            peer->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        });
        return server->listen(QHostAddress::LocalHost);
    }
    void start()
    {
        tick->setTimerType(Qt::PreciseTimer);
        connect(tick, &QTimer::timeout, this, [this] {
            if (!peer)
                return;
            if (peer->bytesToWrite() > m_spec.count * 40 * 100) {
                skipped += m_spec.count;
                return;
            }
            QByteArray chunk;
            chunk.reserve(m_spec.count * 40);
            for (int i = 0; i < m_spec.count; ++i, ++step)
                chunk += m_spec.reply(step) + '\n';
            peer->write(chunk);
            sent += m_spec.count;
        });
        tick->start(m_spec.tickMs);
    }
    void stop()
    {
        tick->stop();
        peer->write(m_spec.last);
    }

private:
    FloodSpec m_spec;
};

// What a flood did, and what the console did meanwhile.
struct FloodResult
{
    qint64 sent = 0;
    qint64 skipped = 0;
    qint64 longestPauseMs = 0;
    double beforeMb = 0;
    double peakMb = 0;
    // The GUI thread's turns taken for replies: the queued calls the main window received (the
    // worker's repliesReady(), and the take loop's own call when its time slice ran out).
    qint64 guiCalls = 0;
    // The link thread's wake-ups, each of which reads the socket at most once.
    qint64 linkWakeUps = 0;
    // Paint events of the busiest meter and of all meters, and the frames the flood lasted.
    qint64 mostRepaints = 0;
    qint64 allRepaints = 0;
    int meters = 0;
    double frames = 0;
};

// The flooding unit in a thread of its own, for the life of the object.
class FloodingUnit
{
public:
    explicit FloodingUnit(const FloodSpec &spec)
        : flooder(new Flooder(spec))
    {
        flooder->moveToThread(&thread);
        thread.start();
    }
    ~FloodingUnit()
    {
        Flooder *f = flooder;
        QMetaObject::invokeMethod(f, [f] { delete f; }, Qt::BlockingQueuedConnection);
        thread.quit();
        thread.wait();
    }
    // Runs fn in the flooder's thread and waits for it.
    template <class F>
    void run(F fn)
    {
        QMetaObject::invokeMethod(flooder, fn, Qt::BlockingQueuedConnection);
    }

    QThread thread;
    Flooder *flooder;
};

// Connects the shown window (through its link worker) to the unit, floods it for the given time,
// and leaves the unit stopped with its last replies written. Nothing sent unless the window
// connected.
FloodResult flood(MainWindow &window, DoWork *worker, FloodingUnit &unit, int seconds)
{
    FloodResult result;
    Flooder *flooder = unit.flooder;
    bool listening = false;
    unit.run([&] { listening = flooder->listen(); });
    if (!listening)
        return result;
    const quint16 port = flooder->server->serverPort();
    QMetaObject::invokeMethod(worker, [worker, port] {
        worker->TCPConnect(QStringLiteral("127.0.0.1"), port);
    }, Qt::QueuedConnection);
    if (!QTest::qWaitFor([worker] { return worker->isConnected(); }, 5000))
        return result;
    QTest::qWait(500); // settled, so that the baseline is the window's own

    EventCounter calls(QEvent::MetaCall);
    calls.watch(&window);
    std::atomic<qint64> linkWakeUps{0};
    QAbstractEventDispatcher *linkLoop = worker->thread()->eventDispatcher();
    const QMetaObject::Connection wakeUps = QObject::connect(
        linkLoop, &QAbstractEventDispatcher::awake, linkLoop, [&linkWakeUps] { ++linkWakeUps; },
        Qt::DirectConnection);
    EventCounter repaints(QEvent::Paint);
    const QList<MeterGraph *> meters = window.findChildren<MeterGraph *>();
    for (MeterGraph *meter : meters)
        repaints.watch(meter);

    result.beforeMb = residentMb();
    result.peakMb = result.beforeMb;
    QElapsedTimer sinceTick;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    int ticks = 0;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        result.longestPauseMs = qMax(result.longestPauseMs, sinceTick.elapsed());
        sinceTick.restart();
        if (++ticks % 10 == 0)
            result.peakMb = qMax(result.peakMb, residentMb());
    });
    calls.reset();
    repaints.reset();
    linkWakeUps = 0;
    QElapsedTimer flooding;
    flooding.start();
    unit.run([flooder] { flooder->start(); });
    sinceTick.start();
    probe.start(10);
    // The program's own event loop: QTest::qWait() would sleep between its turns.
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    probe.stop();
    result.guiCalls = calls.total();
    result.linkWakeUps = linkWakeUps.load();
    result.mostRepaints = repaints.most();
    result.allRepaints = repaints.total();
    result.meters = meters.size();
    result.frames = double(flooding.elapsed()) / MeterGraph::frameIntervalMs;
    QObject::disconnect(wakeUps);
    unit.run([&] {
        flooder->stop();
        result.sent = flooder->sent;
        result.skipped = flooder->skipped;
    });

    qInfo("%lld replies in %d s (%.0f/s, %lld held back by the unit), longest GUI pause %lld ms; "
          "%lld queued calls to the main window, %lld link thread wake-ups; %d meters repainted "
          "%lld times in %.0f frames, the busiest %lld times",
          result.sent, seconds, result.sent / double(seconds), result.skipped,
          result.longestPauseMs, result.guiCalls, result.linkWakeUps, result.meters,
          result.allRepaints, result.frames, result.mostRepaints);
    return result;
}

} // namespace

class BenchFlood : public QObject
{
    Q_OBJECT
private slots:
    void levelFlood();
    void meterFlood();
};

void BenchFlood::levelFlood()
{
    const int seconds = qEnvironmentVariableIsSet("KELVANE_FLOOD_SECONDS")
                            ? qEnvironmentVariableIntValue("KELVANE_FLOOD_SECONDS")
                            : 60;
    TempWorkDir workDir;
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    FloodSpec spec;
    spec.tickMs = kTickMs;
    spec.count = kRatePerSecond * kTickMs / 1000;
    spec.reply = [](int step) { return levelReply(kChannels[step % 32], step / 32); };
    for (int k = 0; k < 32; ++k)
        spec.last += "<HLevCtrl no=\"" + QByteArray::number(kChannels[k]) + "\">-"
                     + QByteArray::number(k + 10) + ".5</HLevCtrl>\n";
    FloodingUnit unit(spec);
    const FloodResult result = flood(window, window.linkWorker, unit, seconds);
    QVERIFY2(result.sent > 0, "the unit did not flood");

    QWidget *strips = window.centralWidget()->findChild<QWidget *>("volFrame");
    for (int k = 0; k < 32; ++k) {
        auto *box = strips->findChild<QDoubleSpinBox *>(
            QStringLiteral("chan%1DoubleSpinBox").arg(kChannels[k]));
        QTRY_COMPARE_WITH_TIMEOUT(box->value(), -(k + 10.5), 20000);
    }
    QTest::qWait(2000);
    const double after = residentMb();

    qInfo("level flood: memory %.1f MB before, %.1f MB at most, %.1f MB after", result.beforeMb,
          result.peakMb, after);
    BenchFigures::printGoal("flood_longest_pause_ms", result.longestPauseMs, kPauseGoalMs, 0);
    BenchFigures::printFigure("flood_replies_per_second", result.sent / double(seconds), 0);
    BenchFigures::Guards guards;
    guards.check("flood_gui_calls_per_link_wakeup",
                 result.guiCalls / double(result.linkWakeUps), kCallsPerWakeUpLimit, 2);
    guards.check("flood_memory_growth_mb", result.peakMb - result.beforeMb, kMaxGrowthMb, 1);
    guards.check("flood_memory_left_mb", after - result.beforeMb, kMaxGrowthMb / 2, 1);
    QVERIFY2(guards.passed(), qPrintable(guards.failures()));
    clearCpuLoadSamples();
}

// A report of each of the 32 meters in one small write, a write a millisecond: the GUI thread
// takes replies far more often than meters may repaint, so that a repaint per report would show.
void BenchFlood::meterFlood()
{
    const int seconds = 5;
    TempWorkDir workDir;
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    FloodSpec spec;
    spec.tickMs = 1;
    spec.count = 32;
    spec.reply = [](int step) { return meterReply(kChannels[step % 32], step / 32); };
    for (int k = 0; k < 32; ++k)
        spec.last += meterReply(kChannels[k], k + 10) + '\n';
    FloodingUnit unit(spec);
    const FloodResult result = flood(window, window.linkWorker, unit, seconds);
    QVERIFY2(result.sent > 0, "the unit did not flood");
    for (int k = 0; k < 32; ++k) {
        MeterGraph *meter = meterOf(window, kChannels[k]);
        QVERIFY(meter);
        QTRY_COMPARE_WITH_TIMEOUT(meter->level, -(k + 10), 20000);
    }

    BenchFigures::printFigure("flood_meter_gui_calls_per_second", result.guiCalls / double(seconds),
                              0);
    BenchFigures::Guards guards;
    guards.check("flood_meter_gui_calls_per_link_wakeup",
                 result.guiCalls / double(result.linkWakeUps), kCallsPerWakeUpLimit, 2);
    guards.check("flood_repaints_per_meter_per_frame", result.mostRepaints / result.frames,
                 kRepaintsPerFrameLimit, 2);
    QVERIFY2(guards.passed(), qPrintable(guards.failures()));
    clearCpuLoadSamples();
}

QTEST_MAIN(BenchFlood)
#include "bench_flood.moc"
