#include <QtTest>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include "app/mainwindow.h"
#include "link/dowork.h"
#include "support/benchfigures.h"
#include "support/fakeunit.h"
#include "support/tempworkdir.h"
#include "widgets/cpuload.h"

#include <atomic>
#include <ctime>

#include <QDoubleSpinBox>

#include <QLabel>
#include <QMainWindow>
#include <QTcpSocket>

// The road of a reply at speed: from the fake unit's socket through the link worker's framing
// and the dispatcher to the pages and strips of a shown main window. The fake unit runs in a
// thread of its own, so that the GUI thread does nothing but the window's work. Its figures are
// times and shares of a core, which move with the machine: they are printed, and only what
// every machine must do (every reply arrives) fails. The counts that must not grow under a
// flood are bench_flood's.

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

// A bare window's link, for the baseline: one queued element per reply into a label, as plain
// Qt would do it.
class BareReader : public QObject
{
    Q_OBJECT
public:
    QTcpSocket *socket = nullptr;
    QByteArray pending;
    void open(quint16 port)
    {
        socket = new QTcpSocket(this);
        connect(socket, &QTcpSocket::readyRead, this, [this] {
            pending += socket->readAll();
            for (int end; (end = pending.indexOf("</HMtr>")) >= 0;) {
                emit element(QString::fromUtf8(pending.left(end + 7)));
                pending.remove(0, end + 7);
            }
        });
        socket->connectToHost(FakeUnit::address(), port);
    }
signals:
    void element(QString text);
};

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
    // The same while target floods its client with 100 HMtr a second; *sent gets their count.
    double guiCpuUnderFlood(FakeUnit *target, int ms, int *sent);

    TempWorkDir *workDir = nullptr;
    MainWindow *window = nullptr;
    QThread unitThread;
    FakeUnit *unit = nullptr;
    std::atomic<int> dispatched{0};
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

    // Counted in the worker's thread as the link frames them, so that counting costs the GUI
    // thread nothing.
    connect(worker, &DoWork::getInfo, this, [this](const QString &) { ++dispatched; },
            Qt::DirectConnection);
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
    // them; the last reply moves a fader, which shows when everything before it is dispatched.
    const int rounds = 500;
    QList<QByteArray> writes;
    int perRound = 0;
    for (int r = 0; r < rounds; ++r)
        writes << mixedRound(r, &perRound);
    // Another level each time: the test function runs again while the benchmark calibrates, and
    // a fader already at the level would not wait for the stream.
    static int run = 0;
    const double lastDb = -77.5 + run++;
    writes << "<HLevCtrl no=\"115\">" + QByteArray::number(lastDb, 'f', 1) + "</HLevCtrl>";
    const int count = perRound * rounds + 1;
    qint64 bytes = 0;
    for (const QByteArray &w : writes)
        bytes += w.size();
    QDoubleSpinBox *last = window->centralWidget()->findChild<QWidget *>("volFrame")
                               ->findChild<QDoubleSpinBox *>("chan115DoubleSpinBox");

    // Counted here as well, queued into this thread as before the reply queue.
    int arrived = 0;
    const QMetaObject::Connection counting = connect(
        window->linkWorker, &DoWork::getInfo, this, [&arrived](const QString &) { ++arrived; },
        Qt::QueuedConnection);
    qint64 elapsedNs = 0;
    QBENCHMARK_ONCE {
        QElapsedTimer timer;
        timer.start();
        arrived = 0;
        for (const QByteArray &round : writes)
            QMetaObject::invokeMethod(unit, [this, round] { unit->send(round, {}, 0); },
                                      Qt::QueuedConnection);
        QTRY_COMPARE_WITH_TIMEOUT(last->value(), lastDb, 10000);
        elapsedNs = timer.nsecsElapsed();
    }
    QTRY_COMPARE_WITH_TIMEOUT(arrived, count, 10000);
    disconnect(counting);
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

double BenchDispatch::guiCpuUnderFlood(FakeUnit *target, int ms, int *sent)
{
    // 100 HMtr a second, one every 10 ms, round the 32 meters.
    QTimer *flood = nullptr;
    int sentCount = 0;
    inUnitThread([&] {
        flood = new QTimer;
        flood->setTimerType(Qt::PreciseTimer);
        flood->setInterval(10);
        QObject::connect(flood, &QTimer::timeout, target, [&, target] {
            const int ch = sentCount % 32;
            target->send("<HMtr no=\"" + QByteArray::number(ch < 16 ? ch : ch + 84) + "\" rms=\"-"
                             + QByteArray::number((sentCount * 13) % 64) + "\"></HMtr>",
                         {}, 0);
            ++sentCount;
        });
        flood->start();
    });
    const double perSecond = guiCpuPerSecond(ms);
    inUnitThread([&] { delete flood; });
    *sent = sentCount;
    return perSecond;
}

void BenchDispatch::guiCpuUnderMeterFlood()
{
    dispatched = 0;
    int sent = 0;
    const double perSecond = guiCpuUnderFlood(unit, 3000, &sent);
    const int received = dispatched.load();
    // Let the last meters in, so that none is counted by the next measurement.
    QTRY_COMPARE_WITH_TIMEOUT(dispatched.load(), sent, 10000);
    QVERIFY(sent > 0);

    // The baseline: a bare window with a label, fed by a plain socket in a thread of its own.
    FakeUnit *bareUnit = nullptr;
    quint16 barePort = 0;
    inUnitThread([&] {
        bareUnit = new FakeUnit;
        bareUnit->listen();
        barePort = bareUnit->port();
    });
    QMainWindow bare;
    auto *label = new QLabel(&bare);
    bare.setCentralWidget(label);
    bare.resize(200, 100);
    bare.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bare));
    QThread readerThread;
    auto *reader = new BareReader;
    reader->moveToThread(&readerThread);
    readerThread.start();
    int bareReceived = 0;
    connect(reader, &BareReader::element, label, [&](const QString &text) {
        label->setText(text.mid(10, 3));
        ++bareReceived;
    });
    QMetaObject::invokeMethod(reader, [reader, barePort] { reader->open(barePort); });
    bool linked = false;
    QTRY_VERIFY((inUnitThread([&] { linked = bareUnit->isConnected(); }), linked));
    int bareSent = 0;
    const double barePerSecond = guiCpuUnderFlood(bareUnit, 3000, &bareSent);
    QTRY_COMPARE_WITH_TIMEOUT(bareReceived, bareSent, 10000);
    QMetaObject::invokeMethod(reader, [reader] { delete reader; }, Qt::BlockingQueuedConnection);
    readerThread.quit();
    readerThread.wait();
    inUnitThread([&] { delete bareUnit; });

    const double percent = perSecond / 10.0; // ms per second -> per cent of one core
    qInfo("meter flood: %d HMtr in 3 s, GUI thread %.2f %% of a core; a bare window %.2f %%",
          received, percent, barePerSecond / 10.0);
    BenchFigures::printGoal("flood_core_percent", percent, 2);
    BenchFigures::printFigure("flood_core_percent_bare_window", barePerSecond / 10.0);
}

QTEST_MAIN(BenchDispatch)
#include "bench_dispatch.moc"
