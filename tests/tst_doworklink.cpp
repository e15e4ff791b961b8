/*
 * Exercises the link worker DoWork over loopback TCP against FakeUnit, a listener that records the
 * bytes it receives and sends scripted replies. Most tests drive a fresh DoWork in the test
 * thread. init calls initDevSlot on it. A Recorder logs its connect-status and address reports and
 * collects every element it hands on through getInfo. ThreadedWorker instead moves the worker into
 * its own QThread and reaches it only through Controller's signals, as the program does. That rig
 * checks queued ordering, calls that arrive while a connect attempt is pending, and shutdown. init
 * shortens the keep-alive and connect waits through DoWork's static settings, and cleanup sets
 * them to 4000 and 30000 ms.
 */
#include <QtTest>

#include <QPointer>
#include <QThread>

#include "link/dowork.h"
#include "support/fakeunit.h"

// The link worker over real loopback sockets, against the fake unit.

namespace {

// The exact bytes of one keep-alive; tests count how many of these the unit received.
const QByteArray keepAlive = "<HNoop></HNoop>\n";

// Writes down the worker's reports in the order they arrive, in the thread it lives in.
class Recorder : public QObject
{
    Q_OBJECT
public:
    // One entry per connectStatus or connectIp report. A bool formats as 1 or 0, so a lost link
    // logs "status 0" and then "ip 0 " with an empty address.
    QStringList log;
    // Every element getInfo delivered, in order of arrival; the framing tests compare it with the
    // replies sent.
    QStringList elements;

    void attach(DoWork *worker)
    {
        // These are automatic connections. With the worker in the test thread the slots run
        // directly, so a single-thread test can compare the log as soon as TCPConnect returns.
        // With the worker in another thread they run queued in the recorder's thread.
        connect(worker, SIGNAL(connectStatus(bool)), this, SLOT(connectStatusSlot(bool)));
        connect(worker, SIGNAL(connectIp(bool, QString)), this, SLOT(connectIpSlot(bool, QString)));
        connect(worker, SIGNAL(getInfo(QString)), this, SLOT(getInfoSlot(QString)));
    }

public slots:
    void connectStatusSlot(bool ok) { log << QString("status %1").arg(ok); }
    // The address stays empty when the report is a failure.
    void connectIpSlot(bool ok, QString address) { log << QString("ip %1 %2").arg(ok).arg(address); }
    void getInfoSlot(QString element) { elements << element; }
};

// Stands in for the main window and the network dialog: the signals they connect.
class Controller : public QObject
{
    Q_OBJECT
public:
    void attach(DoWork *worker)
    {
        connect(this, SIGNAL(initDev()), worker, SLOT(initDevSlot()));
        // The signal's unsigned short and the slot's ushort normalise to the same signature, so
        // the string connection matches.
        connect(this, SIGNAL(connectToDevice(QString, unsigned short)), worker,
                SLOT(TCPConnect(QString, ushort)));
        connect(this, SIGNAL(sendCmdSignal(QByteArray)), worker, SLOT(sendCmd(QByteArray)));
        // disconnectTcp reaches closeSolt, the same slot the thread's finished() also calls.
        connect(this, SIGNAL(disconnectTcp()), worker, SLOT(closeSolt()));
    }

signals:
    void initDev();
    void connectToDevice(QString address, unsigned short port);
    void sendCmdSignal(QByteArray cmd);
    void disconnectTcp();
};

// The worker in its own thread, wired as the main window wires it.
struct ThreadedWorker
{
    QThread thread;
    // A QPointer, because the worker is deleted by deleteLater in its own thread. The struct never
    // deletes it, and afterwards it reads as null rather than dangling.
    QPointer<DoWork> worker = new DoWork;
    Controller controller;
    Recorder recorder;
    // Set from the worker's destroyed signal; tests read it after wait() to prove the finished()
    // connections ran.
    bool destroyed = false;

    ThreadedWorker()
    {
        // Moved before the thread starts, so the initDev emitted below runs initDevSlot in the
        // worker thread.
        worker->moveToThread(&thread);
        // Connected in this order, so on finish closeSolt runs first and deleteLater second. The
        // tests expect the worker to be gone once wait() returns.
        QObject::connect(&thread, SIGNAL(finished()), worker, SLOT(closeSolt()));
        QObject::connect(&thread, SIGNAL(finished()), worker, SLOT(deleteLater()));
        // A DirectConnection, so the flag is set in the worker thread at the moment of
        // destruction. It does not wait for the test thread's event loop, which may not run before
        // the check.
        QObject::connect(worker, &QObject::destroyed, &recorder, [this] { destroyed = true; },
                         Qt::DirectConnection);
        controller.attach(worker);
        recorder.attach(worker);
        thread.start();
        // Emitted after start; the queued call is the first thing the worker thread runs.
        emit controller.initDev();
    }

    // Stopping here means a test that fails midway never destroys a running QThread.
    ~ThreadedWorker() { stop(); }

    bool stop(unsigned long timeoutMs = 10000)
    {
        thread.requestInterruption();
        thread.quit();
        // False if the thread has not ended within timeoutMs.
        return thread.wait(timeoutMs);
    }
};

} // namespace

// Each test slot runs between init and cleanup with a fresh unit, worker and recorder. The
// threaded tests build their own ThreadedWorker beside them.
class TestDoWorkLink : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void connectReportsAddressBeforeStatus();
    void refusedConnectReportsFailure();
    void connectWaitTimesOut();
    void secondConnectWhileConnectedIsIgnored();
    void unitClosingTheLink_data();
    void unitClosingTheLink();
    void closeSoltDropsTheLink();
    void commandsAreWrittenUnchanged();
    void keepAliveFollowsIdlePeriods();
    void keepAliveTimerRunsWhileConnected();
    void repliesCutAnywhereArriveWhole_data();
    void repliesCutAnywhereArriveWhole();
    void continuousMeterTrafficArrivesWhole();
    void lostLinkDiscardsPartialReply();
    void answersScriptedReplies();
    void workerThreadAsTheProgramRunsIt();
    void queuedCallsWaitForPendingAttempt();
    void shutdownDuringPendingAttempt_data();
    void shutdownDuringPendingAttempt();
    void shutdownWithoutSocket();

private:
    // Created in init and deleted in cleanup. The worker goes first, so it cannot report into a
    // deleted recorder.
    FakeUnit *unit = nullptr;
    DoWork *worker = nullptr;
    Recorder *recorder = nullptr;
};

void TestDoWorkLink::init()
{
    DoWork::keepAlivePeriodMs = 60000; // no tick unless a test asks for one
    // A failed or stalled attempt gives up after 5 s, not the 30 s that cleanup restores.
    DoWork::connectWaitMs = 5000;
    unit = new FakeUnit;
    QVERIFY(unit->listen());
    worker = new DoWork;
    // Called directly because this worker never leaves the test thread.
    worker->initDevSlot();
    recorder = new Recorder;
    recorder->attach(worker);
}

void TestDoWorkLink::cleanup()
{
    delete worker;
    delete recorder;
    delete unit;
    worker = nullptr;
    // The settings are static and outlive each test, so any test that changes them would otherwise
    // alter the next.
    DoWork::keepAlivePeriodMs = 4000;
    DoWork::connectWaitMs = 30000;
}

void TestDoWorkLink::connectReportsAddressBeforeStatus()
{
    QVERIFY(!worker->isConnected());
    worker->TCPConnect(FakeUnit::address(), unit->port());
    // The address report comes before the status report. Both are already logged when TCPConnect
    // returns.
    QCOMPARE(recorder->log, QStringList({"ip 1 127.0.0.1", "status 1"}));
    QVERIFY(worker->isConnected());
    QVERIFY(unit->waitForConnection());
}

void TestDoWorkLink::refusedConnectReportsFailure()
{
    const quint16 port = FakeUnit::unusedPort();
    QVERIFY(port != 0);
    worker->TCPConnect(FakeUnit::address(), port);
    // Events are processed first, so a late report through the event loop would show. The log must
    // still hold only the one failure, with no address report.
    QTest::qWait(50);
    QCOMPARE(recorder->log, QStringList({"status 0"}));
    QVERIFY(!worker->isConnected());

    // A later attempt to a unit that is there succeeds.
    worker->TCPConnect(FakeUnit::address(), unit->port());
    // A refusal leaves the worker able to connect; the log just grows.
    QCOMPARE(recorder->log, QStringList({"status 0", "ip 1 127.0.0.1", "status 1"}));
}

void TestDoWorkLink::connectWaitTimesOut()
{
    StalledListener stalled;
    if (!stalled.isValid())
        QSKIP("no stalled listener on this platform");
    DoWork::connectWaitMs = 200;
    QElapsedTimer clock;
    clock.start();
    worker->TCPConnect(FakeUnit::address(), stalled.port());
    const qint64 waited = clock.elapsed();
    QTest::qWait(50);
    QCOMPARE(recorder->log, QStringList({"status 0"}));
    // At least 195 of the 200 ms passed inside TCPConnect; the 5 ms allow for timer coarseness.
    QVERIFY2(waited >= 195, qPrintable(QString::number(waited)));
    QVERIFY(!worker->isConnected());
}

void TestDoWorkLink::secondConnectWhileConnectedIsIgnored()
{
    worker->TCPConnect(FakeUnit::address(), unit->port());
    QVERIFY(unit->waitForConnection());
    recorder->log.clear();

    FakeUnit other;
    QVERIFY(other.listen());
    // While connected, a second TCPConnect reports nothing, never reaches the other listener, and
    // leaves the first link open.
    worker->TCPConnect(FakeUnit::address(), other.port());
    QTest::qWait(50);
    QCOMPARE(recorder->log, QStringList());
    QCOMPARE(other.connectionCount(), 0);
    QCOMPARE(unit->connectionCount(), 1);
    QVERIFY(unit->isConnected());
}

void TestDoWorkLink::unitClosingTheLink_data()
{
    QTest::addColumn<bool>("reset");
    // An orderly close and an abortive reset must both end the same way.
    QTest::newRow("orderly close") << false;
    QTest::newRow("reset") << true;
}

void TestDoWorkLink::unitClosingTheLink()
{
    QFETCH(bool, reset);
    worker->TCPConnect(FakeUnit::address(), unit->port());
    QVERIFY(unit->waitForConnection());
    recorder->log.clear();

    if (reset)
        unit->abortLink();
    else
        unit->dropLink();
    // Polled, because the loss only arrives through the event loop. Status comes before the empty
    // address, the reverse of connecting.
    QTRY_COMPARE(recorder->log, QStringList({"status 0", "ip 0 "}));
    QVERIFY(!worker->isConnected());

    // A new connection may follow.
    worker->TCPConnect(FakeUnit::address(), unit->port());
    QVERIFY(worker->isConnected());
    // connectionCount counts every connection the unit accepted, so the reconnect makes 2.
    QTRY_COMPARE(unit->connectionCount(), 2);
}

void TestDoWorkLink::closeSoltDropsTheLink()
{
    worker->TCPConnect(FakeUnit::address(), unit->port());
    QVERIFY(unit->waitForConnection());
    recorder->log.clear();

    worker->closeSolt();
    QTRY_COMPARE(recorder->log, QStringList({"status 0", "ip 0 "}));
    QVERIFY(unit->waitForDisconnection());
    QVERIFY(!worker->isConnected());

    worker->closeSolt(); // a second close has nothing to do
    QTest::qWait(20);
    // Only the two reports of the first close.
    QCOMPARE(recorder->log.size(), 2);
}

void TestDoWorkLink::commandsAreWrittenUnchanged()
{
    worker->sendCmd("<HChanl no=\"0\" mu=\"1\"></HChanl>\n"); // not connected: dropped
    worker->TCPConnect(FakeUnit::address(), unit->port());
    QVERIFY(unit->waitForConnection());

    const QByteArray first = "<HChanl no=\"0\" mu=\"1\"></HChanl>\n";
    // Non-ASCII UTF-8 and an embedded zero byte must reach the unit byte for byte.
    const QByteArray second = QByteArray("<HScn opt=\"1\" name=\"Saal \xC3\xA9\"></HScn>") + '\0' + "x";
    worker->sendCmd(first);
    // An empty command adds nothing, so first and second arrive joined with nothing between them.
    worker->sendCmd(QByteArray());
    worker->sendCmd(second);
    QVERIFY(unit->waitForReceived(second));
    QCOMPARE(unit->received(), first + second);
}

// The rule of the keep-alive, tick by tick: a tick that closes a period without a command
// writes one; a command suppresses the keep-alive of its own period only.
void TestDoWorkLink::keepAliveFollowsIdlePeriods()
{
    worker->TCPConnect(FakeUnit::address(), unit->port());
    QVERIFY(unit->waitForConnection());
    const QByteArray command = "<HLevCtrl no=\"3\">-60</HLevCtrl>\n";

    worker->on_timeLiveCheck(); // first period after connecting: idle
    QVERIFY(unit->waitForReceived(keepAlive, 1));
    worker->on_timeLiveCheck();
    QVERIFY(unit->waitForReceived(keepAlive, 2));
    worker->sendCmd(command);
    worker->on_timeLiveCheck(); // this period carried a command
    worker->sendCmd(command);
    worker->sendCmd(command);
    worker->on_timeLiveCheck();
    worker->on_timeLiveCheck(); // idle again
    QVERIFY(unit->waitForReceived(keepAlive, 3));
    QTest::qWait(20);
    // Traced: ticks one and two are idle and write two keep-alives. The command before tick three
    // suppresses its keep-alive, and two commands suppress tick four's. Tick five is idle and
    // writes the third keep-alive.
    QCOMPARE(unit->received(), keepAlive + keepAlive + command + command + command + keepAlive);
}

void TestDoWorkLink::keepAliveTimerRunsWhileConnected()
{
    // 100 ms periods, so several pass within the test.
    DoWork::keepAlivePeriodMs = 100;
    QElapsedTimer clock;
    clock.start();
    worker->TCPConnect(FakeUnit::address(), unit->port());
    QVERIFY(unit->waitForReceived(keepAlive, 1));
    QVERIFY(clock.elapsed() >= 90); // not before the end of the first period
    QVERIFY(unit->waitForReceived(keepAlive, 3));
    // Never more than one per period.
    QVERIFY(unit->receivedCount(keepAlive) <= clock.elapsed() / 90 + 1);
    // Nothing but keep-alives reached the unit.
    QCOMPARE(unit->received(), keepAlive.repeated(unit->receivedCount(keepAlive)));

    unit->dropLink();
    QTRY_VERIFY(!worker->isConnected());
    const int sent = unit->receivedCount(keepAlive);
    QTest::qWait(250);
    // The count holds over 250 ms, more than two periods after the link is lost, so the ticks stop
    // with the link.
    QCOMPARE(unit->receivedCount(keepAlive), sent);
}

void TestDoWorkLink::repliesCutAnywhereArriveWhole_data()
{
    QTest::addColumn<QList<int>>("cuts");
    QTest::addColumn<int>("delayMs");
    QTest::newRow("one write") << QList<int>{} << 0;
    QTest::newRow("inside an opening tag") << QList<int>{5, 40} << 30;
    QTest::newRow("inside a closing tag, end and start merged") << QList<int>{27, 70, 100} << 30;
    QTest::newRow("every 7 bytes") << QList<int>{7, 14, 21, 28, 35, 42, 49, 56, 63, 70, 77} << 5;
    QTest::newRow("pieces back to back") << QList<int>{3, 50, 51, 120} << 0;
}

void TestDoWorkLink::repliesCutAnywhereArriveWhole()
{
    QFETCH(QList<int>, cuts);
    QFETCH(int, delayMs);
    const QStringList replies = {
        "<HMtr no=\"1\" rms=\"-40\"></HMtr>",
        "<HCpu clk=\"912345\"></HCpu>",
        "<HPeq no=\"101\" opt=\"1\"><Band no=\"0\" frq=\"100\" wd=\"141\">-35</Band>"
        "<Band no=\"1\" frq=\"1000\" wd=\"70\">20</Band></HPeq>",
        "<HMtr no=\"2\" rms=\"-3\"></HMtr>",
    };
    worker->TCPConnect(FakeUnit::address(), unit->port());
    QVERIFY(unit->waitForConnection());
    // Replies are joined by newlines with a final newline. Each must arrive whole and in order
    // however the stream is cut.
    QVERIFY(unit->send(replies.join("\n").toUtf8() + "\n", cuts, delayMs));
    QTRY_COMPARE(recorder->elements, replies);
    // Nothing is held after the final element.
    QCOMPARE(worker->receiveBuffer(), QString());
}

// Meter replies back to back in full segments: nearly every read ends inside a tag, and
// none of the replies may be lost for that.
void TestDoWorkLink::continuousMeterTrafficArrivesWhole()
{
    QStringList replies;
    QByteArray traffic;
    // Numbers vary with i, so a lost, doubled or reordered reply changes the list.
    for (int i = 0; i < 1000; ++i) {
        replies << QString("<HMtr no=\"%1\" rms=\"-%2\" peak=\"-%3\"></HMtr>")
                       .arg(i % 32)
                       .arg(i % 97)
                       .arg(i % 13);
        traffic += replies.last().toUtf8() + "\n";
    }
    worker->TCPConnect(FakeUnit::address(), unit->port());
    QVERIFY(unit->waitForConnection());
    QVERIFY(unit->sendInPieces(traffic, 1460, 2));
    // The size is compared first, so the wait ends once the count is reached and a content
    // mismatch shows on its own.
    QTRY_COMPARE(recorder->elements.size(), replies.size());
    QCOMPARE(recorder->elements, replies);
    QCOMPARE(worker->receiveBuffer(), QString());
}

void TestDoWorkLink::lostLinkDiscardsPartialReply()
{
    worker->TCPConnect(FakeUnit::address(), unit->port());
    QVERIFY(unit->waitForConnection());
    QVERIFY(unit->send("<HPeq no=\"1\"><Band no=\"0\">-35</Band>"));
    QTRY_VERIFY(!worker->receiveBuffer().isEmpty());
    unit->dropLink();
    QTRY_VERIFY(!worker->isConnected());
    // The held part of the unfinished reply is dropped with the link.
    QCOMPARE(worker->receiveBuffer(), QString());

    worker->TCPConnect(FakeUnit::address(), unit->port());
    QVERIFY(unit->waitForConnection());
    QVERIFY(unit->send("</HPeq><HCpu clk=\"5\"></HCpu>"));
    // After reconnecting, the stray closing tag of the old reply yields nothing; only the new
    // element is handed on.
    QTRY_COMPARE(recorder->elements, QStringList{"<HCpu clk=\"5\"></HCpu>"});
}

void TestDoWorkLink::answersScriptedReplies()
{
    // The unit answers each occurrence of this exact command with the reply.
    unit->addResponse("<HSrchDev></HSrchDev>\n", "<HCpu clk=\"1\"></HCpu>\n");
    worker->TCPConnect(FakeUnit::address(), unit->port());
    QVERIFY(unit->waitForConnection());
    worker->sendCmd("<HSrchDev></HSrch");
    QTest::qWait(30);
    // The first command is completed across two writes and a second one follows whole, so two
    // replies come back.
    worker->sendCmd("Dev>\n<HSrchDev></HSrchDev>\n");
    QTRY_COMPARE(recorder->elements.size(), 2);
    QCOMPARE(recorder->elements, QStringList({"<HCpu clk=\"1\"></HCpu>", "<HCpu clk=\"1\"></HCpu>"}));
}

void TestDoWorkLink::workerThreadAsTheProgramRunsIt()
{
    DoWork::keepAlivePeriodMs = 100;
    ThreadedWorker w;
    emit w.controller.connectToDevice(FakeUnit::address(), unit->port());
    // Polled, because the reports cross threads through queued connections.
    QTRY_COMPARE(w.recorder.log, QStringList({"ip 1 127.0.0.1", "status 1"}));
    QVERIFY(w.worker->isConnected()); // read from another thread, as the network dialog does
    QVERIFY(unit->waitForConnection());

    emit w.controller.sendCmdSignal("<HChanl no=\"2\" ph=\"1\"></HChanl>\n");
    QVERIFY(unit->waitForReceived("<HChanl no=\"2\" ph=\"1\"></HChanl>\n"));
    // Two keep-alives still arrive; only the period that carried the command skips its own.
    QVERIFY(unit->waitForReceived(keepAlive, 2));

    // One reply is split inside an attribute across two sends.
    QVERIFY(unit->send("<HMtr no=\"5\" rms=\"-12\"></HMtr>\n<HCpu clk=", {}, 0));
    QVERIFY(unit->send("\"1\"></HCpu>\n", {}, 0));
    QTRY_COMPARE(w.recorder.elements,
                 QStringList({"<HMtr no=\"5\" rms=\"-12\"></HMtr>", "<HCpu clk=\"1\"></HCpu>"}));

    emit w.controller.disconnectTcp();
    // mid(2) skips the two connect reports.
    QTRY_COMPARE(w.recorder.log.mid(2), QStringList({"status 0", "ip 0 "}));
    QVERIFY(unit->waitForDisconnection());

    // Connected again, then the program ends: the thread's end closes and deletes the worker.
    emit w.controller.connectToDevice(FakeUnit::address(), unit->port());
    QVERIFY(unit->waitForConnection());
    // Six entries: two for each connect and two for the disconnect.
    QTRY_COMPARE(w.recorder.log.size(), 6);
    // Stopping emits finished(), which closes the link and deletes the worker.
    QVERIFY(w.stop());
    QVERIFY(w.destroyed);
    QVERIFY(unit->waitForDisconnection());
}

// Commands and requests queued while an attempt waits run after it, in order.
void TestDoWorkLink::queuedCallsWaitForPendingAttempt()
{
    StalledListener stalled;
    if (!stalled.isValid())
        QSKIP("no stalled listener on this platform");
    DoWork::connectWaitMs = 300;
    ThreadedWorker w;
    emit w.controller.connectToDevice(FakeUnit::address(), stalled.port());
    emit w.controller.connectToDevice(FakeUnit::address(), unit->port());
    emit w.controller.sendCmdSignal("<HCpu></HCpu>\n");
    // Traced: the stalled attempt fails after 300 ms and then the queue runs. The second connect
    // succeeds and HCpu is written. This connect is ignored, and HGpio is written.
    emit w.controller.connectToDevice(FakeUnit::address(), unit->port()); // connected: ignored
    emit w.controller.sendCmdSignal("<HGpio></HGpio>\n");
    QTRY_COMPARE(w.recorder.log, QStringList({"status 0", "ip 1 127.0.0.1", "status 1"}));
    QVERIFY(unit->waitForReceived("<HGpio></HGpio>\n"));
    QCOMPARE(unit->received(), QByteArray("<HCpu></HCpu>\n<HGpio></HGpio>\n"));
    QTest::qWait(50);
    // After more events there is still one connection and three reports, so the ignored connect
    // did nothing late.
    QCOMPARE(unit->connectionCount(), 1);
    QCOMPARE(w.recorder.log.size(), 3);
}

void TestDoWorkLink::shutdownDuringPendingAttempt_data()
{
    QTest::addColumn<bool>("interrupt");
    QTest::newRow("interruption requested, then quit") << true;
    QTest::newRow("quit only") << false;
}

// The main window ends the thread while an attempt waits (30 s by default): it ends at once.
void TestDoWorkLink::shutdownDuringPendingAttempt()
{
    QFETCH(bool, interrupt);
    StalledListener stalled;
    if (!stalled.isValid())
        QSKIP("no stalled listener on this platform");
    // The full wait; the thread must still end within the 5 s given to wait().
    DoWork::connectWaitMs = 30000;
    ThreadedWorker w;
    emit w.controller.connectToDevice(FakeUnit::address(), stalled.port());
    // This command is still queued behind the attempt when the thread quits.
    emit w.controller.sendCmdSignal("<HCpu></HCpu>\n");
    QTest::qWait(200);
    if (interrupt)
        w.thread.requestInterruption();
    w.thread.quit();
    QVERIFY(w.thread.wait(5000));
    QVERIFY(w.destroyed);
    // The failed attempt is the only report.
    QTRY_COMPARE(w.recorder.log, QStringList({"status 0"}));
}

void TestDoWorkLink::shutdownWithoutSocket()
{
    // This worker never got initDevSlot, and the thread's end must still run closeSolt and delete
    // it.
    QThread thread;
    auto *idle = new DoWork;
    idle->moveToThread(&thread);
    bool destroyed = false;
    connect(idle, &QObject::destroyed, this, [&] { destroyed = true; }, Qt::DirectConnection);
    connect(&thread, SIGNAL(finished()), idle, SLOT(closeSolt()));
    connect(&thread, SIGNAL(finished()), idle, SLOT(deleteLater()));
    thread.start();
    thread.quit();
    QVERIFY(thread.wait(5000));
    QVERIFY(destroyed);
}

QTEST_MAIN(TestDoWorkLink)
#include "tst_doworklink.moc"
