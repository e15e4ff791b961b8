/*
 * Tests the queue that carries reply elements from the link worker to the GUI thread, and the
 * worker's use of it. ReplyQueue::stateKey gives a state report's key, or -1 for anything else;
 * push uses the key so that a newer report replaces one still waiting, thins runs of load reports,
 * and keeps the order of everything else. push also reports whether to notify and whether the
 * queue is full, and take reports when the worker may resume. LoadTargets drives ReplyDispatch
 * against the global cpuLoadSamples, so the load tests clear it before each pass and at the end.
 */
#include <QtTest>

#include "app/replydispatch.h"
#include "link/dowork.h"
#include "link/replyqueue.h"
#include "widgets/cpuload.h"

#include <QRandomGenerator>

// The queue between the link worker and the GUI thread: which replies count as state reports,
// what replaces what, the order kept, and the bound.

namespace {

// A strip meter; the stateKey rows give it its channel number as key, so meter(3, x) has key 3.
QString meter(int no, int rms)
{
    return QString("<HMtr no=\"%1\" rms=\"%2\"></HMtr>").arg(no).arg(rms);
}

// A level reply; its key is 198 plus the channel, as the "level" row shows with 100 giving 298.
// The meter row for channel 198 gives -1, so meters at 198 and above do not reach the levels'
// keys.
QString level(int no, double dB)
{
    return QString("<HLevCtrl no=\"%1\">%2</HLevCtrl>").arg(no).arg(dB);
}

// A parameter reply, which nothing replaces.
QString chanl(int mark)
{
    return QString("<HChanl no=\"1\" mu=\"1\">%1</HChanl>").arg(mark);
}

// Drains the queue in takes of at most 100. An empty take ends the loop, so this relies on take
// returning nothing only when nothing waits.
QStringList takeAll(ReplyQueue &queue)
{
    QStringList out;
    for (QStringList got; !(got = queue.take(100)).isEmpty();)
        out += got;
    return out;
}

} // namespace

class TstReplyQueue : public QObject
{
    Q_OBJECT
private slots:
    void stateKey_data();
    void stateKey();
    void newerReportReplacesWaitingOne();
    void replacesOnlyTheSameReport_data();
    void replacesOnlyTheSameReport();
    void loadRunEndsAsIfEveryReportWereDispatched();
    void loadRunIsTakenWhole();
    void loadRunEndsAtAnotherForm();
    void takenReportsAreNotReplaced();
    void notifiesOncePerWait();
    void stopsAndResumesTheWorker();
    void boundedUnderStateFlood();
    void workerQueuesOnlyForAListener();
};

// Rows with key -1 are not treated as state reports, so nothing replaces them. Besides wrong
// channels, that covers any form other than the plain one: a doubled attribute, single quotes, an
// entity, a child element or non-ASCII text.
void TstReplyQueue::stateKey_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<int>("key");
    QTest::newRow("meter") << meter(3, -20) << 3;
    QTest::newRow("meter of the reference bus") << meter(196, -4) << 196;
    QTest::newRow("level") << level(100, -6.5) << 198 + 100;
    // Together with the next row: the channel is read from "No" only when "no" is absent.
    QTest::newRow("\"No\" without \"no\"") << "<HMtr No=\"7\" rms=\"1\"></HMtr>" << 7;
    QTest::newRow("\"no\" before \"No\"") << "<HMtr No=\"7\" no=\"8\"></HMtr>" << 8;
    QTest::newRow("blanks") << "<HMtr  no=\"5\"  rms=\"-1\" ></HMtr>" << 5;
    QTest::newRow("leading zero") << "<HMtr no=\"007\"></HMtr>" << 7;
    QTest::newRow("no channel") << "<HMtr rms=\"1\"></HMtr>" << -1;
    // The first meter number without a key.
    QTest::newRow("channel 198") << meter(198, 0) << -1;
    QTest::newRow("negative channel") << "<HMtr no=\"-1\"></HMtr>" << -1;
    QTest::newRow("channel not a number") << "<HMtr no=\"x\"></HMtr>" << -1;
    QTest::newRow("attribute twice") << "<HMtr no=\"1\" no=\"2\"></HMtr>" << -1;
    QTest::newRow("single quotes") << "<HMtr no='1'></HMtr>" << -1;
    QTest::newRow("entity") << "<HLevCtrl no=\"1\">&lt;</HLevCtrl>" << -1;
    QTest::newRow("child element") << "<HLevCtrl no=\"1\"><x/></HLevCtrl>" << -1;
    QTest::newRow("non-ASCII text") << QString::fromUtf8("<HLevCtrl no=\"1\">é</HLevCtrl>") << -1;
    QTest::newRow("other closing tag") << "<HMtr no=\"1\"></HMtrX>" << -1;
    QTest::newRow("longer tag name") << "<HMtrX no=\"1\"></HMtrX>" << -1;
    QTest::newRow("other tag") << "<HChanl no=\"1\" mu=\"1\">0</HChanl>" << -1;
}

void TstReplyQueue::stateKey()
{
    QFETCH(QString, element);
    QFETCH(int, key);
    // stateKey is static, so it can be checked without a queue.
    QCOMPARE(ReplyQueue::stateKey(element), key);
}

// The older report goes; the newer keeps its own place among the others.
void TstReplyQueue::newerReportReplacesWaitingOne()
{
    // Trace: in the first batch meter(1, -20) drops meter(1, -30), leaving four; in the second,
    // level(1, -3) drops level(1, -10) and two new elements join, giving six. The meter with an
    // entity in rms has no key, so it does not replace meter(1, -20).
    ReplyQueue queue;
    const QString chanl = "<HChanl no=\"1\" mu=\"1\">0</HChanl>";
    QStringList batch{meter(1, -30), level(1, -10), chanl, meter(2, -5), meter(1, -20)};
    queue.push(batch);
    // push moves the elements out of the list it is given and leaves it empty.
    QVERIFY(batch.isEmpty());
    QStringList more{level(1, -3), "<HCpu clk=\"5\"></HCpu>", "<HMtr no=\"1\" rms=\"&#48;\"></HMtr>"};
    queue.push(more);
    QCOMPARE(queue.size(), 6);
    QCOMPARE(takeAll(queue),
             QStringList({chanl, meter(2, -5), meter(1, -20), level(1, -3),
                          "<HCpu clk=\"5\"></HCpu>", "<HMtr no=\"1\" rms=\"&#48;\"></HMtr>"}));
    QCOMPARE(queue.size(), 0);
}

// Only a report that sets everything the older one set, on the same controls, replaces it.
void TstReplyQueue::replacesOnlyTheSameReport_data()
{
    // Each row puts a parameter reply between the two, so a replacement shows as the older element
    // gone and the newer one after the parameter reply.
    QTest::addColumn<QString>("older");
    QTest::addColumn<QString>("newer");
    QTest::addColumn<bool>("replaced");
    auto row = [](const char *name, const char *older, const char *newer, bool replaced) {
        QTest::newRow(name) << QString(older) << QString(newer) << replaced;
    };
    row("expander gain reduction", "<HExp no=\"2\" gr=\"-30\"></HExp>",
        "<HExp no=\"2\" gr=\"-60\"></HExp>", true);
    row("expander gain reduction, the channel in \"No\"", "<HExp No=\"2\" gr=\"-30\"></HExp>",
        "<HExp no=\"2\" gr=\"-1\"></HExp>", true);
    row("expander of another input", "<HExp no=\"2\" gr=\"-30\"></HExp>",
        "<HExp no=\"3\" gr=\"-60\"></HExp>", false);
    row("expander parameters", "<HExp no=\"2\" thrd=\"-300\"></HExp>",
        "<HExp no=\"2\" thrd=\"-200\"></HExp>", false);
    row("expander gain reduction with a parameter", "<HExp no=\"2\" gr=\"-30\" opt=\"1\"></HExp>",
        "<HExp no=\"2\" gr=\"-60\"></HExp>", false);
    row("expander gain reduction not a number", "<HExp no=\"2\" gr=\"-30\"></HExp>",
        "<HExp no=\"2\" gr=\"nan\"></HExp>", false);
    row("expander gain reduction too long to read", "<HExp no=\"2\" gr=\"-30\"></HExp>",
        "<HExp no=\"2\" gr=\"-99999999999999\"></HExp>", false);
    row("compressor gain reduction and level", "<HCom no=\"0\" gr=\"-120\" rms=\"-12\"></HCom>",
        "<HCom no=\"0\" gr=\"-60\" rms=\"-20\"></HCom>", true);
    // The newer one sets only gr, while the older also set rms, so dropping the older would lose
    // its level.
    row("compressor gain reduction alone keeps the level before it",
        "<HCom no=\"0\" gr=\"-120\" rms=\"-12\"></HCom>", "<HCom no=\"0\" gr=\"-60\"></HCom>",
        false);
    row("compressor gain reduction with a make-up gain", "<HCom no=\"0\" gr=\"-60\">50</HCom>",
        "<HCom no=\"0\" gr=\"-60\"></HCom>", false);
    row("compressor level without gain reduction is a parameter",
        "<HCom no=\"0\" rms=\"-12\"></HCom>", "<HCom no=\"0\" rms=\"-20\"></HCom>", false);
    row("limiter gain reduction and level", "<HLmt no=\"100\" gr=\"-30\" rms=\"-3\"></HLmt>",
        "<HLmt no=\"100\" gr=\"-20\" rms=\"-1\"></HLmt>", true);
    row("limiter of another output", "<HLmt no=\"100\" gr=\"-30\"></HLmt>",
        "<HLmt no=\"101\" gr=\"-20\"></HLmt>", false);
    row("AGC input and output levels", "<HAgc no=\"0\" Irms=\"-30\" Orms=\"-18\"></HAgc>",
        "<HAgc no=\"0\" Irms=\"-20\" Orms=\"-8\"></HAgc>", true);
    // Here Irms alone keys the report; the next row shows that Orms alone does not.
    row("AGC input level alone", "<HAgc no=\"0\" Irms=\"-30\"></HAgc>",
        "<HAgc no=\"0\" Irms=\"-10\"></HAgc>", true);
    row("AGC output level without the input's is a parameter", "<HAgc no=\"0\" Orms=\"-18\"></HAgc>",
        "<HAgc no=\"0\" Orms=\"-8\"></HAgc>", false);
    row("automixer input meter", "<HAmx no=\"5\" rms=\"-20\"></HAmx>",
        "<HAmx no=\"5\" rms=\"-30\"></HAmx>", true);
    row("automixer output meter", "<HAmx no=\"96\" rms=\"-20\"></HAmx>",
        "<HAmx no=\"96\" rms=\"-30\"></HAmx>", true);
    row("automixer state", "<HAmx></HAmx>", "<HAmx></HAmx>", false);
    row("automixer with \"No\" only is its state", "<HAmx No=\"5\" rms=\"-20\"></HAmx>",
        "<HAmx No=\"5\" rms=\"-30\"></HAmx>", false);
    // Equal channel numbers under different tags have different keys.
    row("automixer and strip meters of one number", "<HAmx no=\"5\" rms=\"-20\"></HAmx>",
        "<HMtr no=\"5\" rms=\"-20\"></HMtr>", false);
    row("strip meter unreadable", "<HMtr no=\"3\" rms=\"-20\"></HMtr>",
        "<HMtr no=\"3\" rms=\"nan\"></HMtr>", false);
    row("level with decimals", "<HLevCtrl no=\"3\">-3</HLevCtrl>",
        "<HLevCtrl no=\"3\">-7.25</HLevCtrl>", true);
    row("level nan", "<HLevCtrl no=\"3\">-3</HLevCtrl>", "<HLevCtrl no=\"3\">nan</HLevCtrl>", false);
    row("level -inf", "<HLevCtrl no=\"3\">-3</HLevCtrl>", "<HLevCtrl no=\"3\">-inf</HLevCtrl>",
        false);
    row("level with an exponent", "<HLevCtrl no=\"3\">-3</HLevCtrl>",
        "<HLevCtrl no=\"3\">1e3</HLevCtrl>", false);
    row("level without text", "<HLevCtrl no=\"3\">-3</HLevCtrl>", "<HLevCtrl no=\"3\"></HLevCtrl>",
        false);
}

void TstReplyQueue::replacesOnlyTheSameReport()
{
    QFETCH(QString, older);
    QFETCH(QString, newer);
    QFETCH(bool, replaced);
    ReplyQueue queue;
    QStringList batch{older, chanl(0), newer};
    queue.push(batch);
    const QStringList expected =
        replaced ? QStringList{chanl(0), newer} : QStringList{older, chanl(0), newer};
    QCOMPARE(takeAll(queue), expected);
    // mergedCount counts each element dropped by a replacement.
    QCOMPARE(queue.mergedCount(), qint64(replaced ? 1 : 0));
}

namespace {

// What the load reports leave behind: the guard's samples, the count towards the next
// refresh of the figure, and the figure.
struct LoadState
{
    // The guard's samples, read from the global cpuLoadSamples.
    QVector<int> samples;
    // How many load reports have been counted, read through cpuReportCount.
    int count = 0;
    // The last figure passed to setCpuUsage, or -1 if none has been.
    int shown = -1;
    bool operator==(const LoadState &o) const
    {
        return samples == o.samples && count == o.count && shown == o.shown;
    }
};

// Gives dispatchCpuReport the members it uses here: cpuInfo, whose setCpuUsage records the figure,
// and cpuReportCount.
struct LoadTargets
{
    struct Figure
    {
        int shown = -1;
        void setCpuUsage(int load) { shown = load; }
    };
    Figure figure;
    Figure *cpuInfo = &figure;
    int reports = 0;
    int *cpuReportCount = &reports;

    // Only a reply that parses and has HCpu as its root element reaches the load dispatch; any
    // other reply is ignored.
    void dispatch(const QString &text)
    {
        QDomDocument document;
        if (ReplyDispatch::parseReply(text, &document)
            && document.documentElement().tagName() == QLatin1String("HCpu"))
            ReplyDispatch::dispatchCpuReport(document.documentElement(), *this);
    }
    // The samples come from a global, so two LoadTargets share them; each pass below clears them
    // before it starts.
    LoadState state() const { return LoadState{cpuLoadSamples, reports, figure.shown}; }
};

} // namespace

// However the reports of the unit's load wait and are taken, the guard ends as if each had
// been dispatched on its own, and each moment between two takes is one that dispatching them
// one by one passes through as well.
void TstReplyQueue::loadRunEndsAsIfEveryReportWereDispatched()
{
    qint64 merged = 0;
    for (quint32 seed = 1; seed <= 40; ++seed) {
        QRandomGenerator random(seed);
        QStringList stream;
        // Between 200 and 599 replies: about 70 in 100 plain load reports, 3 in 100 single-quoted
        // ones, and the rest parameter replies, each marked with its index.
        const int n = 200 + random.bounded(400);
        for (int i = 0; i < n; ++i) {
            const int what = random.bounded(100);
            // Each clk is below 100 times kCpuLoadPerPercent.
            const int clk = random.bounded(100 * kCpuLoadPerPercent);
            if (what < 70)
                stream << QString("<HCpu clk=\"%1\"></HCpu>").arg(clk);
            else if (what < 73)
                stream << QString("<HCpu clk='%1'></HCpu>").arg(clk);
            else
                stream << chanl(i);
        }

        clearCpuLoadSamples();
        LoadTargets oneByOne;
        // Every state the one-by-one pass goes through, starting from the empty one.
        QVector<LoadState> passed{oneByOne.state()};
        for (const QString &text : stream) {
            oneByOne.dispatch(text);
            passed << oneByOne.state();
        }

        clearCpuLoadSamples();
        LoadTargets queued;
        ReplyQueue queue;
        QStringList others;
        int at = 0;
        // Once the whole stream has been pushed, every pass takes, so the loop ends when the queue
        // is empty.
        while (at < stream.size() || queue.size() > 0) {
            if (at < stream.size()) {
                // Batches of 1 to 60 replies, with a take on about one pass in four, let runs
                // longer than the queue keeps build up.
                QStringList batch = stream.mid(at, 1 + random.bounded(60));
                at += batch.size();
                queue.push(batch);
            }
            if (at == stream.size() || random.bounded(4) == 0) {
                for (const QString &text : queue.take(1 + random.bounded(40))) {
                    queued.dispatch(text);
                    if (text.startsWith("<HChanl"))
                        others << text;
                }
                // The seed in the message points to the failing run.
                QVERIFY2(passed.contains(queued.state()), qPrintable(QString::number(seed)));
            }
        }
        QVERIFY(queued.state() == oneByOne.state());
        // Parameter replies must all arrive, in stream order, however the load reports around them
        // were thinned.
        QCOMPARE(others, stream.filter("<HChanl"));
        merged += queue.mergedCount();
    }
    // Summed over the 40 seeds, so that thinning really took place.
    QVERIFY(merged > 1000); // the runs did grow past what is kept
    clearCpuLoadSamples();
}

void TstReplyQueue::loadRunIsTakenWhole()
{
    ReplyQueue queue;
    QStringList run;
    for (int i = 0; i < 1000; ++i)
        run << QString("<HCpu clk=\"%1\"></HCpu>").arg(i);
    QStringList batch = run;
    queue.push(batch);
    // The latest 19 stay, and so many more that the count towards the next refresh of the
    // figure is the same: 1000 reports leave 20.
    QCOMPARE(queue.size(), 20);
    // Pins the count the comment above relies on.
    QCOMPARE(ReplyQueue::kLoadReportsKept, 19);
    QStringList more{chanl(1)};
    queue.push(more);
    // take(3) returns all 20, so a waiting load run comes out as one piece, never split by the
    // maximum.
    QCOMPARE(queue.take(3), run.mid(980));
    QCOMPARE(queue.take(3), QStringList{chanl(1)});
    // 1000 pushed less the 20 kept.
    QCOMPARE(queue.mergedCount(), qint64(980));
}

// A load report that is not of the plain form still counts: the reports before it stay before it.
void TstReplyQueue::loadRunEndsAtAnotherForm()
{
    ReplyQueue queue;
    const QStringList stream{"<HCpu clk=\"1\"></HCpu>", chanl(0), "<HCpu clk=\"2\"></HCpu>",
                             "<HCpu clk='3'></HCpu>", "<HCpu clk=\"4\"></HCpu>",
                             "<HCpu\tclk=\"5\"></HCpu>", "<HCpu clk=\"6\"></HCpu>"};
    QStringList batch = stream;
    queue.push(batch);
    // The report with clk 1 comes out after chanl(0), together with the later ones; the
    // single-quoted and tab-separated reports stay in their order within the run, and with seven
    // reports nothing is dropped.
    QCOMPARE(takeAll(queue),
             QStringList({chanl(0), "<HCpu clk=\"1\"></HCpu>", "<HCpu clk=\"2\"></HCpu>",
                          "<HCpu clk='3'></HCpu>", "<HCpu clk=\"4\"></HCpu>",
                          "<HCpu\tclk=\"5\"></HCpu>", "<HCpu clk=\"6\"></HCpu>"}));
}

void TstReplyQueue::takenReportsAreNotReplaced()
{
    // Trace: after meter(4, -1) is taken, only meter(5, -1) waits; the second push replaces that,
    // while meter(4, -2) is simply appended.
    ReplyQueue queue;
    QStringList first{meter(4, -1), meter(5, -1)};
    queue.push(first);
    QCOMPARE(queue.take(1), QStringList{meter(4, -1)});
    QStringList second{meter(4, -2), meter(5, -2)};
    queue.push(second);
    QCOMPARE(takeAll(queue), QStringList({meter(4, -2), meter(5, -2)}));
}

void TstReplyQueue::notifiesOncePerWait()
{
    ReplyQueue queue;
    QStringList a{meter(1, 0)}, b{meter(2, 0)}, c{meter(3, 0)}, d{meter(4, 0)};
    // Notification is due only when a push finds nothing waiting since the last time the queue was
    // emptied.
    QVERIFY(queue.push(a).notify);
    QVERIFY(!queue.push(b).notify); // told already, not taken yet
    QCOMPARE(queue.take(1).size(), 1);
    QVERIFY(!queue.push(c).notify); // still some left
    // Two were waiting, b and c, so a take of up to 10 returns two and empties the queue.
    QCOMPARE(queue.take(10).size(), 2);
    QVERIFY(queue.push(d).notify); // emptied, so told again
}

void TstReplyQueue::stopsAndResumesTheWorker()
{
    ReplyQueue queue;
    QStringList batch;
    // One below kHighWater, so this push does not yet report full.
    for (int i = 0; i < ReplyQueue::kHighWater - 1; ++i)
        batch << chanl(i);
    QVERIFY(!queue.push(batch).full);
    QStringList one{chanl(-1)};
    QVERIFY(queue.push(one).full);
    bool resume = true;
    // This leaves kLowWater + 1 waiting, one above the low mark, so the worker may not resume yet.
    queue.take(ReplyQueue::kHighWater - ReplyQueue::kLowWater - 1, &resume);
    QVERIFY(!resume);
    QStringList another{chanl(-2)};
    QVERIFY(queue.push(another).full); // stays stopped until the low mark
    // Taking two from kLowWater + 2 brings the queue down to kLowWater, which sets resume; the
    // first element taken is the next chanl index after the ones taken before.
    const QStringList taken = queue.take(2, &resume);
    QVERIFY(resume);
    QCOMPARE(taken.first(), chanl(ReplyQueue::kHighWater - ReplyQueue::kLowWater - 1));
    // resume is reported only on the take that reaches the low mark, not on later takes.
    queue.take(1, &resume);
    QVERIFY(!resume); // once
    const QStringList rest = takeAll(queue);
    QCOMPARE(rest.last(), chanl(-2));
}

// However long nobody takes, meters of 32 channels never hold more than 32 places.
void TstReplyQueue::boundedUnderStateFlood()
{
    // Each round's 32 meters replace the previous round's, so the size never goes above 32.
    ReplyQueue queue;
    for (int round = 0; round < 2000; ++round) {
        QStringList batch;
        for (int ch = 0; ch < 32; ++ch)
            batch << meter(ch, -(round % 60));
        queue.push(batch);
        QVERIFY(queue.size() <= 32);
    }
    const QStringList left = takeAll(queue);
    QCOMPARE(left.size(), 32);
    // The last round is 1999, and 1999 % 60 is 19, so channel 0 ends at -19 and heads the list.
    QCOMPARE(left.first(), meter(0, -(1999 % 60)));
}

void TstReplyQueue::workerQueuesOnlyForAListener()
{
    // With no slot connected, processReceived leaves nothing to take.
    DoWork alone;
    alone.processReceived(meter(1, -3).toUtf8());
    QVERIFY(alone.takeReplies(10).isEmpty());

    DoWork worker;
    int ready = 0;
    connect(&worker, &DoWork::repliesReady, this, [&ready] { ++ready; });
    QStringList seen;
    connect(&worker, &DoWork::getInfo, this, [&seen](const QString &e) { seen << e; });
    // meter(1, -4) replaces meter(1, -3) before anyone takes, so three of the four elements wait.
    worker.processReceived((meter(1, -3) + "\n" + meter(1, -4) + "<HCpu clk=\"1\"></HCpu>").toUtf8());
    worker.processReceived(meter(2, -1).toUtf8());
    // The second processReceived finds replies already waiting, so repliesReady was emitted only
    // once.
    QCOMPARE(ready, 1);
    QCOMPARE(seen.size(), 4); // getInfo still sees every element
    QCOMPARE(worker.takeReplies(10),
             QStringList({meter(1, -4), "<HCpu clk=\"1\"></HCpu>", meter(2, -1)}));
    // The queue was emptied by takeReplies, so this reply brings a second repliesReady.
    worker.processReceived(meter(3, 0).toUtf8());
    QCOMPARE(ready, 2);
}

QTEST_MAIN(TstReplyQueue)
#include "tst_replyqueue.moc"
