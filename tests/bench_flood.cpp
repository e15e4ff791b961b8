#include <QtTest>

#include "app/mainwindow.h"
#include "link/dowork.h"
#include "support/tempworkdir.h"
#include "widgets/cpuload.h"

#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

// A unit that floods the console with level reports, 150,000 a second for a minute, over
// loopback: the GUI thread never stops for 200 ms or more, memory grows by less than 50 MB and
// comes back, and every channel shows the last level it was sent. KELVANE_FLOOD_SECONDS sets
// another length.

namespace {

constexpr int kRatePerSecond = 150000;
constexpr int kTickMs = 10;
constexpr qint64 kMaxPauseMs = 200;
constexpr double kMaxGrowthMb = 50;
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

// The flooding unit, in a thread of its own. It writes while the console takes what it writes,
// so that its own buffer never holds more than a second's worth.
class Flooder : public QObject
{
public:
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
        connect(server, &QTcpServer::newConnection, this,
                [this] { peer = server->nextPendingConnection(); });
        return server->listen(QHostAddress::LocalHost);
    }
    void start()
    {
        tick->setTimerType(Qt::PreciseTimer);
        connect(tick, &QTimer::timeout, this, [this] {
            if (!peer)
                return;
            const int count = kRatePerSecond * kTickMs / 1000;
            if (peer->bytesToWrite() > count * 40 * 100) {
                skipped += count;
                return;
            }
            QByteArray chunk;
            chunk.reserve(count * 40);
            for (int i = 0; i < count; ++i, ++step)
                chunk += levelReply(kChannels[step % 32], step / 32) + '\n';
            peer->write(chunk);
            sent += count;
        });
        tick->start(kTickMs);
    }
    void stopWithLastLevels()
    {
        tick->stop();
        QByteArray last;
        for (int k = 0; k < 32; ++k)
            last += "<HLevCtrl no=\"" + QByteArray::number(kChannels[k]) + "\">-" +
                    QByteArray::number(k + 10) + ".5</HLevCtrl>\n";
        peer->write(last);
    }
};

} // namespace

class BenchFlood : public QObject
{
    Q_OBJECT
private slots:
    void levelFlood();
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

    QThread unitThread;
    Flooder *unit = new Flooder;
    unit->moveToThread(&unitThread);
    unitThread.start();
    bool listening = false;
    QMetaObject::invokeMethod(unit, [&] { listening = unit->listen(); }, Qt::BlockingQueuedConnection);
    QVERIFY(listening);
    const quint16 port = unit->server->serverPort();
    DoWork *worker = window.linkWorker;
    QMetaObject::invokeMethod(worker, [worker, port] {
        worker->TCPConnect(QStringLiteral("127.0.0.1"), port);
    }, Qt::QueuedConnection);
    QTRY_VERIFY(worker->isConnected());
    QTest::qWait(500); // settled, so that the baseline is the window's own

    const double before = residentMb();
    double peak = before;
    qint64 longestPauseMs = 0;
    QElapsedTimer sinceTick;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    int ticks = 0;
    connect(&probe, &QTimer::timeout, this, [&] {
        longestPauseMs = qMax(longestPauseMs, sinceTick.elapsed());
        sinceTick.restart();
        if (++ticks % 10 == 0)
            peak = qMax(peak, residentMb());
    });
    QMetaObject::invokeMethod(unit, [unit] { unit->start(); }, Qt::BlockingQueuedConnection);
    sinceTick.start();
    probe.start(10);
    QTest::qWait(seconds * 1000);
    probe.stop();
    qint64 sent = 0;
    qint64 skipped = 0;
    QMetaObject::invokeMethod(unit, [&] {
        unit->stopWithLastLevels();
        sent = unit->sent;
        skipped = unit->skipped;
    }, Qt::BlockingQueuedConnection);

    QWidget *strips = window.centralWidget()->findChild<QWidget *>("volFrame");
    for (int k = 0; k < 32; ++k) {
        auto *box = strips->findChild<QDoubleSpinBox *>(
            QStringLiteral("chan%1DoubleSpinBox").arg(kChannels[k]));
        QTRY_COMPARE_WITH_TIMEOUT(box->value(), -(k + 10.5), 20000);
    }
    QTest::qWait(2000);
    const double after = residentMb();
    QMetaObject::invokeMethod(unit, [unit] { delete unit; }, Qt::BlockingQueuedConnection);
    unitThread.quit();
    unitThread.wait();

    qInfo("level flood: %lld replies in %d s (%.0f/s, %lld held back by the unit), longest GUI "
          "pause %lld ms, memory %.1f MB before, %.1f MB at most, %.1f MB after",
          sent, seconds, sent / double(seconds), skipped, longestPauseMs, before, peak, after);
    std::printf("ratio flood_longest_pause_ms %lld goal %lld\n", longestPauseMs, kMaxPauseMs);
    std::printf("ratio flood_memory_growth_mb %.1f goal %g\n", peak - before, kMaxGrowthMb);
    std::fflush(stdout);
    QVERIFY2(longestPauseMs < kMaxPauseMs, "the GUI thread stopped too long");
    QVERIFY2(peak - before < kMaxGrowthMb, "memory grew too much");
    QVERIFY2(after - before < kMaxGrowthMb / 2, "memory did not come back");
    QVERIFY2(sent >= qint64(kRatePerSecond) * seconds * 9 / 10, "the unit could not keep its rate");
    clearCpuLoadSamples();
}

QTEST_MAIN(BenchFlood)
#include "bench_flood.moc"
