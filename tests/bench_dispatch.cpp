#include <QtTest>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include "app/mainwindow.h"
#include "link/dowork.h"
#include "support/fakeunit.h"
#include "support/tempworkdir.h"
#include "widgets/cpuload.h"

#include <ctime>

// The road of a reply at speed: from the fake unit's socket through the link worker's framing
// and the dispatcher to the pages and strips of a shown main window. The fake unit runs in a
// thread of its own, so that the GUI thread does nothing but the window's work.

namespace {

// The CPU time the calling thread has used, in ms.
double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

// One write of a connected unit: mostly meters, with levels that move faders, channel, block,
// matrix and load reports. Returns the number of elements in *count.
QByteArray mixedRound(int r, int *count)
{
    QByteArray out;
    for (int ch = 0; ch < 32; ++ch) {
        out += "<HMtr no=\"" + QByteArray::number(ch < 16 ? ch : ch + 84) + "\" rms=\"-"
            + QByteArray::number((ch * 7 + r) % 64) + "\"></HMtr>";
    }
    const QByteArray ch = QByteArray::number(r % 16);
    const QByteArray out16 = QByteArray::number(100 + r % 16);
    out += "<HLevCtrl no=\"" + ch + "\">-" + QByteArray::number(r % 40) + ".5</HLevCtrl>";
    out += "<HLevCtrl no=\"" + out16 + "\">" + QByteArray::number(r % 12) + "</HLevCtrl>";
    out += "<HChanl no=\"" + ch + "\" mu=\"" + QByteArray::number(r % 2) + "\">0</HChanl>";
    out += "<HCpu clk=\"" + QByteArray::number(600000 + r % 1000) + "\"></HCpu>";
    out += "<HPeq no=\"" + ch + "\" opt=\"1\">";
    for (int band = 0; band < 8; ++band) {
        out += "<Band no=\"" + QByteArray::number(band) + "\" opt=\"1\" type=\"0\" frq=\""
            + QByteArray::number(31 << band) + "\" wd=\"141\">-" + QByteArray::number(band * 5)
            + "</Band>";
    }
    out += "</HPeq>";
    out += "<HMmx no=\"" + out16 + "\"><In no=\"1\">0</In><In no=\"2\">-6</In></HMmx>";
    out += "<HCom no=\"" + ch + "\" gr=\"3\" rms=\"-20\"></HCom>";
    out += "<HLvlr no=\"" + ch + "\"></HLvlr>";
    *count = 32 + 8;
    return out;
}

} // namespace

class BenchDispatch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void guiCpuIdle();
    void guiCpuUnderMeterFlood();
    void mixedStreamThroughput();

private:
    // Runs fn in the fake unit's thread and waits for it.
    template <class F>
    void inUnitThread(F fn)
    {
        QMetaObject::invokeMethod(unit, fn, Qt::BlockingQueuedConnection);
    }
    // GUI-thread CPU ms per second of wall time while the event loop runs for ms.
    double guiCpuPerSecond(int ms);

    TempWorkDir *workDir = nullptr;
    MainWindow *window = nullptr;
    QThread unitThread;
    FakeUnit *unit = nullptr;
    int dispatched = 0;
    int target = 0;
    QEventLoop *waiting = nullptr;
};

void BenchDispatch::initTestCase()
{
    workDir = new TempWorkDir;
    window = new MainWindow;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    unit = new FakeUnit;
    unit->moveToThread(&unitThread);
    unitThread.start();
    bool listening = false;
    quint16 port = 0;
    inUnitThread([&] {
        listening = unit->listen();
        port = unit->port();
    });
    QVERIFY(listening);

    DoWork *worker = window->linkWorker;
    QMetaObject::invokeMethod(worker, [worker, port] {
        worker->TCPConnect(FakeUnit::address(), port);
    }, Qt::QueuedConnection);
    QTRY_VERIFY(worker->isConnected());

    // Queued into this thread after the dispatcher's own connection, so it counts elements
    // the window has dispatched.
    connect(worker, &DoWork::getInfo, this, [this](const QString &) {
        if (++dispatched == target && waiting)
            waiting->quit();
    });
}

void BenchDispatch::cleanupTestCase()
{
    delete window;
    QMetaObject::invokeMethod(unit, [this] { delete unit; }, Qt::BlockingQueuedConnection);
    unitThread.quit();
    unitThread.wait();
    delete workDir;
    clearCpuLoadSamples();
}

void BenchDispatch::mixedStreamThroughput()
{
    // The unit's writes, one round of 40 replies each, all sent as fast as the socket takes
    // them.
    const int rounds = 500;
    QList<QByteArray> writes;
    int perRound = 0;
    for (int r = 0; r < rounds; ++r)
        writes << mixedRound(r, &perRound);
    const int count = perRound * rounds;
    qint64 bytes = 0;
    for (const QByteArray &w : writes)
        bytes += w.size();

    auto sendRound = [this, &writes](int r) {
        const QByteArray round = writes.at(r);
        QMetaObject::invokeMethod(unit, [this, round] { unit->send(round, {}, 0); },
                                  Qt::QueuedConnection);
    };
    qint64 elapsedNs = 0;
    QBENCHMARK_ONCE {
        QElapsedTimer timer;
        timer.start();
        dispatched = 0;
        target = count;
        QEventLoop loop;
        waiting = &loop;
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        for (int r = 0; r < rounds; ++r)
            sendRound(r);
        loop.exec();
        waiting = nullptr;
        elapsedNs = timer.nsecsElapsed();
    }
    QCOMPARE(dispatched, count);
    QVERIFY(cpuLoadSamples.size() <= kCpuLoadSampleLimit);
    qInfo("mixed stream: %d elements (%lld bytes) in %.0f ms, %.0f elements/s", count, bytes,
          elapsedNs / 1e6, count / (elapsedNs / 1e9));
}

double BenchDispatch::guiCpuPerSecond(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    QElapsedTimer wall;
    wall.start();
    const double cpu0 = threadCpuMs();
    loop.exec();
    const double cpu = threadCpuMs() - cpu0;
    return cpu / (wall.nsecsElapsed() / 1e9);
}

void BenchDispatch::guiCpuIdle()
{
    // After the first paint of the window has settled. The baseline that the flood adds to.
    QTest::qWait(500);
    const double perSecond = guiCpuPerSecond(1000);
    qInfo("idle: GUI thread %.1f ms CPU per second", perSecond);
}

void BenchDispatch::guiCpuUnderMeterFlood()
{
    // 100 HMtr a second, one every 10 ms, round the 32 meters, for three seconds.
    QTimer *flood = nullptr;
    int sentCount = 0;
    inUnitThread([&] {
        flood = new QTimer;
        flood->setTimerType(Qt::PreciseTimer);
        flood->setInterval(10);
        QObject::connect(flood, &QTimer::timeout, unit, [&, this] {
            const int ch = sentCount % 32;
            unit->send("<HMtr no=\"" + QByteArray::number(ch < 16 ? ch : ch + 84) + "\" rms=\"-"
                           + QByteArray::number((sentCount * 13) % 64) + "\"></HMtr>",
                       {}, 0);
            ++sentCount;
        });
        flood->start();
    });
    dispatched = 0;
    target = -1;
    const double perSecond = guiCpuPerSecond(3000);
    inUnitThread([&] { delete flood; });
    const int received = dispatched;
    // Let the last meters in, so that none is counted by the next measurement.
    QTRY_COMPARE_WITH_TIMEOUT(dispatched, sentCount, 10000);
    qInfo("meter flood: %d HMtr in 3 s, GUI thread %.1f ms CPU per second", received, perSecond);
    QVERIFY(received > 200);
}

QTEST_MAIN(BenchDispatch)
#include "bench_dispatch.moc"
