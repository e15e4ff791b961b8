#include <QtTest>

#include "link/dowork.h"
#include "link/replyqueue.h"

// The queue between the link worker and the GUI thread: which replies count as state reports,
// what replaces what, the order kept, and the bound.

namespace {

QString meter(int no, int rms)
{
    return QString("<HMtr no=\"%1\" rms=\"%2\"></HMtr>").arg(no).arg(rms);
}

QString level(int no, double dB)
{
    return QString("<HLevCtrl no=\"%1\">%2</HLevCtrl>").arg(no).arg(dB);
}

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
    void takenReportsAreNotReplaced();
    void notifiesOncePerWait();
    void stopsAndResumesTheWorker();
    void boundedUnderStateFlood();
    void workerQueuesOnlyForAListener();
};

void TstReplyQueue::stateKey_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<int>("key");
    QTest::newRow("meter") << meter(3, -20) << 3;
    QTest::newRow("meter of the reference bus") << meter(196, -4) << 196;
    QTest::newRow("level") << level(100, -6.5) << 198 + 100;
    QTest::newRow("\"No\" without \"no\"") << "<HMtr No=\"7\" rms=\"1\"></HMtr>" << 7;
    QTest::newRow("\"no\" before \"No\"") << "<HMtr No=\"7\" no=\"8\"></HMtr>" << 8;
    QTest::newRow("blanks") << "<HMtr  no=\"5\"  rms=\"-1\" ></HMtr>" << 5;
    QTest::newRow("leading zero") << "<HMtr no=\"007\"></HMtr>" << 7;
    QTest::newRow("no channel") << "<HMtr rms=\"1\"></HMtr>" << -1;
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
    QCOMPARE(ReplyQueue::stateKey(element), key);
}

// The older report goes; the newer keeps its own place among the others.
void TstReplyQueue::newerReportReplacesWaitingOne()
{
    ReplyQueue queue;
    const QString chanl = "<HChanl no=\"1\" mu=\"1\">0</HChanl>";
    QStringList batch{meter(1, -30), level(1, -10), chanl, meter(2, -5), meter(1, -20)};
    queue.push(batch);
    QVERIFY(batch.isEmpty());
    QStringList more{level(1, -3), "<HCpu clk=\"5\"></HCpu>", "<HMtr no=\"1\" rms=\"&#48;\"></HMtr>"};
    queue.push(more);
    QCOMPARE(queue.size(), 6);
    QCOMPARE(takeAll(queue),
             QStringList({chanl, meter(2, -5), meter(1, -20), level(1, -3),
                          "<HCpu clk=\"5\"></HCpu>", "<HMtr no=\"1\" rms=\"&#48;\"></HMtr>"}));
    QCOMPARE(queue.size(), 0);
}

void TstReplyQueue::takenReportsAreNotReplaced()
{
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
    QVERIFY(queue.push(a).notify);
    QVERIFY(!queue.push(b).notify); // told already, not taken yet
    QCOMPARE(queue.take(1).size(), 1);
    QVERIFY(!queue.push(c).notify); // still some left
    QCOMPARE(queue.take(10).size(), 2);
    QVERIFY(queue.push(d).notify); // emptied, so told again
}

void TstReplyQueue::stopsAndResumesTheWorker()
{
    ReplyQueue queue;
    QStringList batch;
    for (int i = 0; i < ReplyQueue::kHighWater - 1; ++i)
        batch << QString("<HCpu clk=\"%1\"></HCpu>").arg(i);
    QVERIFY(!queue.push(batch).full);
    QStringList one{"<HCpu clk=\"x\"></HCpu>"};
    QVERIFY(queue.push(one).full);
    bool resume = true;
    queue.take(ReplyQueue::kHighWater - ReplyQueue::kLowWater - 1, &resume);
    QVERIFY(!resume);
    QStringList another{"<HCpu clk=\"y\"></HCpu>"};
    QVERIFY(queue.push(another).full); // stays stopped until the low mark
    const QStringList taken = queue.take(2, &resume);
    QVERIFY(resume);
    QCOMPARE(taken.first(), QString("<HCpu clk=\"%1\"></HCpu>").arg(ReplyQueue::kHighWater -
                                                                    ReplyQueue::kLowWater - 1));
    queue.take(1, &resume);
    QVERIFY(!resume); // once
    const QStringList rest = takeAll(queue);
    QCOMPARE(rest.last(), QString("<HCpu clk=\"y\"></HCpu>"));
}

// However long nobody takes, meters of 32 channels never hold more than 32 places.
void TstReplyQueue::boundedUnderStateFlood()
{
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
    QCOMPARE(left.first(), meter(0, -(1999 % 60)));
}

void TstReplyQueue::workerQueuesOnlyForAListener()
{
    DoWork alone;
    alone.processReceived(meter(1, -3).toUtf8());
    QVERIFY(alone.takeReplies(10).isEmpty());

    DoWork worker;
    int ready = 0;
    connect(&worker, &DoWork::repliesReady, this, [&ready] { ++ready; });
    QStringList seen;
    connect(&worker, &DoWork::getInfo, this, [&seen](const QString &e) { seen << e; });
    worker.processReceived((meter(1, -3) + "\n" + meter(1, -4) + "<HCpu clk=\"1\"></HCpu>").toUtf8());
    worker.processReceived(meter(2, -1).toUtf8());
    QCOMPARE(ready, 1);
    QCOMPARE(seen.size(), 4); // getInfo still sees every element
    QCOMPARE(worker.takeReplies(10),
             QStringList({meter(1, -4), "<HCpu clk=\"1\"></HCpu>", meter(2, -1)}));
    worker.processReceived(meter(3, 0).toUtf8());
    QCOMPARE(ready, 2);
}

QTEST_MAIN(TstReplyQueue)
#include "tst_replyqueue.moc"
