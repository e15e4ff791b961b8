/*
 * Replays the stored corpus, 300 mutated copies of each input, and large hand-built hostile
 * streams through feedFraming, always on a thread with a 512 KB stack. initTestCase fills the
 * corpus map that the seed tests read. A non-empty string returned from the feed is a problem and
 * fails the test with that text.
 */
#include <QtTest>

#include <QThread>
#include <QRandomGenerator>

#include "fuzz/corpusmutate.h"
#include "fuzz/framingfeed.h"
#include "support/corpusfiles.h"

// Replays the fuzz corpus, and mutated copies of it, through the reply framing without the
// fuzzer: no crash, no unbounded buffer, only bounded elements that the DOM parser survives.

namespace {

QString nested(int depth)
{
    return QString("<g>").repeated(depth) + QString("</g>").repeated(depth);
}

// The DOM parser runs in the GUI thread, whose stack can be as small as 1 MB (Windows); the
// framing is fed, and its elements parsed, on a smaller one still.
QString feedOnSmallStack(const QByteArray &input, int *elements = nullptr)
{
    QString problem;
    // The lambda captures problem and elements by reference. wait() returns only when the thread
    // has finished, so both are set before they are read.
    QScopedPointer<QThread> thread(QThread::create([&] { problem = feedFraming(input, elements); }));
    // The stack size must be set before start() to apply to this thread.
    thread->setStackSize(512 * 1024);
    thread->start();
    thread->wait();
    return problem;
}

} // namespace

class TestDoWorkCorpus : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void seeds_data();
    void seeds();
    void mutatedSeeds();
    void largeHostileStreams_data();
    void largeHostileStreams();

private:
    // Corpus inputs by name, filled in initTestCase.
    QMap<QString, QByteArray> corpus;
};

void TestDoWorkCorpus::initTestCase()
{
    const QString folder = corpusFolder();
    QVERIFY2(QFileInfo(folder).isDir(), "corpus not found");
    QVERIFY(readCorpus(folder, corpus));
    // Fewer than 10 inputs means the corpus folder was not read as expected.
    QVERIFY(corpus.size() >= 10);
}

void TestDoWorkCorpus::seeds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("elements"); // -1: any number
    // Expected element counts for known seeds. Seeds not listed here only have to run without a
    // problem.
    const QMap<QString, int> known = {{"meters", 5},       {"peq_bands", 1},    {"child_before_close", 1},
                                      {"nul_bytes", 2},    {"unbalanced_long", 1}, {"never_closing", 1},
                                      {"held_unclosed", 1}, {"deep_nesting", 1}, {"empty", 0}};
    for (const QString &name : corpus.keys())
        QTest::newRow(qPrintable(name)) << name << known.value(name, -1);
}

void TestDoWorkCorpus::seeds()
{
    QFETCH(QString, name);
    QFETCH(int, elements);
    int count = 0;
    const QString problem = feedOnSmallStack(corpus.value(name), &count);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    if (elements >= 0)
        QCOMPARE(count, elements);
}

void TestDoWorkCorpus::mutatedSeeds()
{
    QRandomGenerator random(3433);
    const QList<QByteArray> seeds = corpus.values();
    for (const QByteArray &seed : seeds) {
        for (int copy = 0; copy < 300; ++copy) {
            const QByteArray input = mutate(seed, seeds, random);
            const QString problem = feedOnSmallStack(input);
            // The failing input is logged percent-encoded and cut to 400 characters, so its raw
            // bytes stay readable.
            if (!problem.isEmpty())
                QFAIL(qPrintable(problem + " for input " + input.toPercentEncoding().left(400)));
        }
    }
}

void TestDoWorkCorpus::largeHostileStreams_data()
{
    QTest::addColumn<QByteArray>("input");
    const QByteArray deep = ("<HPeq no=\"1\">" + nested(25000) + "</HPeq>").toUtf8();
    QTest::newRow("25,000 levels in one read") << deep;
    QTest::newRow("25,000 levels in 1460-byte reads") << cutEvery(deep, 1460);
    // 16220 characters, below the 16384-character element bound, so size alone does not stop these
    // 5400 unclosed levels.
    QTest::newRow("5400 levels within the size bound")
        << "<HPeq no=\"1\">" + QByteArray("<g>").repeated(5400) + "</HPeq>";
    QTest::newRow("never closed, 1460-byte reads")
        << cutEvery("<HPeq no=\"1\">" + QByteArray("<HMtr no=\"1\"></HMtr>").repeated(20000), 1460);
    QTest::newRow("opening tags only") << cutEvery(QByteArray("<g>").repeated(100000), 1460);
    QTest::newRow("self-closing only") << cutEvery(QByteArray("<g/>").repeated(100000), 1000);
    QTest::newRow("closing tags only") << cutEvery(QByteArray("</g>").repeated(100000), 1000);
    // Twenty thousand one-byte reads of '<' keep the held text unbalanced and growing.
    QTest::newRow("one '<' per read") << cutEvery(QByteArray("<").repeated(20000), 1);
    QTest::newRow("huge element in one read")
        << "<HMmx no=\"1\">" + QByteArray(300000, 'x') + "</HMmx><HCpu></HCpu>";
}

void TestDoWorkCorpus::largeHostileStreams()
{
    QFETCH(QByteArray, input);
    const QString problem = feedOnSmallStack(input);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

QTEST_MAIN(TestDoWorkCorpus)
#include "tst_doworkcorpus.moc"
