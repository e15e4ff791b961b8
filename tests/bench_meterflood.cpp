#include <QtTest>

#include "app/mainwindow.h"
#include "channels/input.h"
#include "link/dowork.h"
#include "support/benchfigures.h"
#include "support/connectedmainwindow.h"
#include "support/fakeunit.h"
#include "support/tempworkdir.h"
#include "widgets/cpuload.h"

#include <QElapsedTimer>
#include <QHash>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <functional>

// A parameter reply behind a flood of meter reports:
// - queued while the window is busy (50,000 gain-reduction reports round the expanders and
//   compressors of the inputs and the limiters of the outputs, or round every meter and the
//   unit's load): how many replies the window dispatches before the parameter reply, and how
//   many of one meter (guards: one per meter and kind, and the load reports the load guard
//   needs), and how long that takes (a goal, printed only);
// - live over loopback at 50,000 a second, round the blocks or all on the shown compressor:
//   how long the parameter reply takes to reach the page (a goal, printed only).

namespace {

constexpr int kRatePerSecond = 50000;
constexpr int kTickMs = 10;
constexpr int kFloodReports = 50000;
const QByteArray kParameter = "<HChanl no=\"0\" mu=\"1\">0</HChanl>";

// The i-th gain-reduction report of the flood: 16 expanders, 16 compressors, 16 limiters.
QByteArray gainReduction(int i)
{
    const int channel = i % 16;
    const QByteArray gr = QByteArray::number(-((i / 48) % 300));
    switch ((i / 16) % 3) {
    case 0:
        return "<HExp no=\"" + QByteArray::number(channel) + "\" gr=\"" + gr + "\"></HExp>";
    case 1:
        return "<HCom no=\"" + QByteArray::number(channel) + "\" gr=\"" + gr + "\" rms=\"-20\"></HCom>";
    default:
        return "<HLmt no=\"" + QByteArray::number(100 + channel) + "\" gr=\"" + gr
            + "\" rms=\"-6\"></HLmt>";
    }
}

// The i-th report of a flood of every meter the console shows, and the unit's load.
QByteArray everyMeter(int i)
{
    const int k = i % 114;
    const QByteArray v = QByteArray::number(-((i / 114) % 60));
    if (k < 32) // the strips
        return "<HMtr no=\"" + QByteArray::number(k < 16 ? k : 84 + k) + "\" rms=\"" + v + "\"></HMtr>";
    if (k < 80) // the dynamics blocks' gain reduction
        return gainReduction(k - 32 + 48 * (i / 114));
    if (k < 96)
        return "<HAgc no=\"" + QByteArray::number(k - 80) + "\" Irms=\"" + v + "\" Orms=\"" + v
            + "\"></HAgc>";
    if (k < 113) // the automixer's inputs and output
        return "<HAmx no=\"" + QByteArray::number(k < 112 ? k - 96 : 96) + "\" rms=\"" + v
            + "\"></HAmx>";
    return "<HCpu clk=\"" + QByteArray::number((i % 90) * kCpuLoadPerPercent) + "\"></HCpu>";
}

// The tag and channel of a report, which the window shows on one control.
QString meterOf(const QString &reply)
{
    const int blank = reply.indexOf(' ');
    const int no = reply.indexOf("no=\"");
    return reply.left(blank) + reply.mid(no, reply.indexOf('"', no + 4) - no);
}

QPushButton *stripMute(MainWindow *w)
{
    return w->centralWidget()->findChild<QWidget *>("volFrame")->findChild<QPushButton *>("mute0Btn");
}

// The i-th report of a flood of the shown compressor's meters.
QByteArray shownCompressor(int i)
{
    return "<HCom no=\"0\" gr=\"" + QByteArray::number(-(i % 300)) + "\" rms=\""
        + QByteArray::number(-(i % 60)) + "\"></HCom>";
}

using Report = QByteArray (*)(int);

} // namespace

Q_DECLARE_METATYPE(Report)

class BenchMeterFlood : public QObject
{
    Q_OBJECT
private slots:
    void queuedFlood_data();
    void queuedFlood();
    void liveFlood_data();
    void liveFlood();
};

void BenchMeterFlood::queuedFlood_data()
{
    QTest::addColumn<Report>("report");
    QTest::addColumn<int>("meters");      // each reported again and again
    QTest::addColumn<int>("loadReports"); // what the load guard needs of the load reports
    QTest::newRow("gain_reduction") << Report(gainReduction) << 48 << 0;
    // 438 of the 50,000 are the unit's load, of which the latest 28 stay.
    QTest::newRow("every_meter") << Report(everyMeter) << 113 << 28;
}

void BenchMeterFlood::queuedFlood()
{
    QFETCH(Report, report);
    QFETCH(int, meters);
    QFETCH(int, loadReports);
    ConnectedMainWindow rig;
    MainWindow *w = rig.window();
    QVERIFY(rig.connect());
    QCOMPARE(rig.drainLink(), QByteArray());
    DoWork *worker = rig.worker();

    // The worker frames the unit's bytes, read by read, in its own thread, while this thread
    // takes nothing.
    QByteArray stream;
    for (int i = 0; i < kFloodReports; ++i)
        stream += report(i);
    stream += kParameter;
    QMetaObject::invokeMethod(worker, [worker, &stream] {
        for (int at = 0; at < stream.size(); at += 1460)
            worker->processReceived(stream.mid(at, 1460));
    }, Qt::BlockingQueuedConnection);

    // Then the window dispatches them as its drain does, until the parameter reply.
    QElapsedTimer timer;
    timer.start();
    int before = 0;
    int loads = 0;
    QHash<QString, int> perMeter;
    for (bool reached = false; !reached;) {
        const QStringList replies = worker->takeReplies(256);
        QVERIFY(!replies.isEmpty());
        for (const QString &reply : replies) {
            w->getInfoSlot(reply);
            if (reply.toUtf8() == kParameter) {
                reached = true;
                break;
            }
            ++before;
            if (reply.startsWith("<HCpu"))
                ++loads;
            else
                ++perMeter[meterOf(reply)];
        }
    }
    const double latencyMs = timer.nsecsElapsed() / 1e6;
    QVERIFY(stripMute(w)->isChecked());
    QCOMPARE(perMeter.size(), meters);
    int most = 0;
    for (int n : qAsConst(perMeter))
        most = qMax(most, n);

    const char *name = QTest::currentDataTag();
    qInfo("queued flood of %s: %d reports, then a parameter reply; %d dispatched before it "
          "(%d of the load), in %.1f ms", name, kFloodReports, before, loads, latencyMs);
    // Times are goals, shown only; counts are guards, the same on every machine.
    const QByteArray prefix = QByteArray("meterflood_") + name;
    BenchFigures::printGoal(prefix + "_parameter_latency_ms", latencyMs, 50, 1);
    BenchFigures::Guards guards;
    guards.check(prefix + "_dispatched_before_parameter", before, meters + loadReports);
    guards.check(prefix + "_reports_per_meter", most, 1);
    QCOMPARE(rig.drainLink(), QByteArray());
    QVERIFY2(guards.passed(), qPrintable(guards.failures()));
    clearCpuLoadSamples();
}

void BenchMeterFlood::liveFlood_data()
{
    QTest::addColumn<bool>("shownOnly");
    QTest::newRow("every_block") << false;
    QTest::newRow("shown_compressor") << true;
}

void BenchMeterFlood::liveFlood()
{
    QFETCH(bool, shownOnly);
    const Report report = shownOnly ? shownCompressor : gainReduction;
    TempWorkDir dir;
    MainWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The compressor of input 1 on the page, so that its meters paint.
    QVERIFY(QMetaObject::invokeMethod(&w, "on_inputBtn_toggled", Q_ARG(bool, true)));
    w.findChild<Input *>()->findChild<QPushButton *>("compressorBtn")->click();

    // The unit in a thread of its own, so that this thread does the window's work alone.
    QThread unitThread;
    auto *unit = new FakeUnit;
    unit->moveToThread(&unitThread);
    unitThread.start();
    const auto inUnitThread = [unit](const std::function<void()> &fn) {
        QMetaObject::invokeMethod(unit, fn, Qt::BlockingQueuedConnection);
    };
    bool listening = false;
    inUnitThread([&] { listening = unit->listen(); });
    QVERIFY(listening);
    DoWork *worker = w.linkWorker;
    const quint16 port = unit->port();
    QMetaObject::invokeMethod(worker, [worker, port] {
        worker->TCPConnect(FakeUnit::address(), port);
    }, Qt::QueuedConnection);
    QTRY_VERIFY(worker->isConnected());

    QElapsedTimer clock;
    clock.start();
    QTimer *flood = nullptr;
    int step = 0;
    inUnitThread([&] {
        flood = new QTimer;
        flood->setTimerType(Qt::PreciseTimer);
        QObject::connect(flood, &QTimer::timeout, unit, [&] {
            QByteArray chunk;
            for (int i = 0; i < kRatePerSecond * kTickMs / 1000; ++i)
                chunk += report(step++);
            unit->send(chunk, {}, 0);
        });
        flood->start(kTickMs);
    });
    QTest::qWait(3000); // the flood settles: the window either keeps up or its queue fills
    QPushButton *mute = stripMute(&w);
    QVERIFY(!mute->isChecked());
    qint64 arrivedNs = 0;
    connect(mute, &QPushButton::toggled, this, [&] { arrivedNs = clock.nsecsElapsed(); });
    std::atomic<qint64> sentNs{0};
    // The parameter reply, in the stream of meters as it goes on.
    QMetaObject::invokeMethod(unit, [&] {
        unit->send(kParameter, {}, 0);
        sentNs = clock.nsecsElapsed();
    });
    QTRY_VERIFY_WITH_TIMEOUT(mute->isChecked(), 60000);
    inUnitThread([&] { delete flood; });
    const double latencyMs = (arrivedNs - sentNs.load()) / 1e6;

    const char *name = QTest::currentDataTag();
    qInfo("live flood of %d gain-reduction reports a second (%s): the parameter reply reached the "
          "page after %.1f ms", kRatePerSecond, name, latencyMs);
    BenchFigures::printGoal(QByteArray("meterflood_live_") + name + "_parameter_latency_ms",
                            latencyMs, 100, 1);

    inUnitThread([&] { delete unit; });
    unitThread.quit();
    unitThread.wait();
    clearCpuLoadSamples();
}

QTEST_MAIN(BenchMeterFlood)
#include "bench_meterflood.moc"
