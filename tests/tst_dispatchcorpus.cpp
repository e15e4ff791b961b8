/*
 * Loads every corpus file once and builds one real MainWindow, shared by all tests, whose commands
 * from pages, dialogs and the network dialog all go into one list. replay() then feeds each input
 * through a fresh DoWork, split into reads at 0xFF, with every framed element passed to the
 * window's getInfoSlot. After the feed it reports a problem if a command was sent that the automix
 * rule does not allow, or if the CPU load samples grew past their limit. The seeds test plays each
 * file as it is, mutatedSeeds plays mutated copies, and hostileReplies plays hand-built edge
 * cases.
 */
#include <QtTest>

#include <QRandomGenerator>

#include "app/mainwindow.h"
#include "fuzz/corpusmutate.h"
#include "link/dowork.h"
#include "link/qdlgnetcontrol.h"
#include "support/corpusfiles.h"
#include "support/tempworkdir.h"
#include "widgets/cpuload.h"

// Replays the fuzz corpus, and mutated copies of it, through the link's framing into the
// real main window's dispatcher: whatever arrives, nothing crashes and no command goes out.
// The one reply that may lead to commands is HAmx; after it only the conferencing pages'
// block commands are allowed.

namespace {

// Tokens of the reply language that reach the dispatcher's own branches.
const QList<QByteArray> replyTokens = {
    "<HLevCtrl no=\"3\">", "</HLevCtrl>", "<HChanl no=\"999\" mu=\"1\">", "</HChanl>",
    "<HMmx no=\"196\">",   "</HMmx>",     "<HCpu clk=\"-2147483648\">",  "</HCpu>",
    " no=\"-1\"",          " No=\"197\"", " no=\"99999999999\"",        " rms=\"nan\"",
    "<HAmx>",              "</HAmx>",     "<In no=\"3\"></In>",         "<HDhcp opt=\"x\">",
    "</HDhcp>",            "1e308",       "-inf"};

// Both forms are accepted, so an HAmx carrying attributes counts as well as a bare one; a longer
// tag such as "<HAmxx" does not match.
bool isAutomixReply(const QString &element)
{
    return element.startsWith(QLatin1String("<HAmx ")) || element.startsWith(QLatin1String("<HAmx>"));
}

// The echo canceller, noise suppressor and feedback blocks, plus the matrix command for bus 196,
// are the only commands that pass once an HAmx has been seen.
bool allowedAfterAutomix(const QByteArray &command)
{
    return command.startsWith("<HAec ") || command.startsWith("<HAns ") ||
           command.startsWith("<HAhc ") || command.startsWith("<HMmx no=\"196\"");
}

} // namespace

class TstDispatchCorpus : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void seeds_data();
    void seeds();
    void mutatedSeeds();
    void hostileReplies_data();
    void hostileReplies();

private:
    // Feeds one input as the socket would (0xFF ends a read) and returns what went wrong.
    QString replay(const QByteArray &input);

    // The corpus files keyed by name, read once in initTestCase.
    QMap<QString, QByteArray> corpus;
    TempWorkDir *workDir = nullptr;
    MainWindow *window = nullptr;
    // Reset at the start of each replay, so it holds only what one input caused.
    QByteArrayList commands;
    // Set for an input if any of its framed elements is an HAmx reply. Commands are checked after
    // the whole input has been fed, so a command counts as allowed wherever the HAmx falls in that
    // input.
    bool automixSeen = false;
    // Counts framed elements across calls; seeds and mutatedSeeds each reset it before they start.
    int elements = 0;
};

void TstDispatchCorpus::initTestCase()
{
    const QString folder = corpusFolder();
    QVERIFY2(QFileInfo(folder).isDir(), "corpus not found");
    QVERIFY(readCorpus(folder, corpus));
    QVERIFY(corpus.contains("replies_all_tags"));

    // The working directory is created before the window and deleted after it (see
    // cleanupTestCase).
    workDir = new TempWorkDir;
    window = new MainWindow;
    // Every page's and dialog's command reaches the window's own signal; the network dialog
    // talks to the worker directly.
    auto record = [this](const QByteArray &cmd) { commands << cmd; };
    connect(window, &MainWindow::sendCmdSignal, this, record);
    // The network dialog's commands bypass the window's signal, so they need a connection of their
    // own to reach the list.
    connect(window->netControl, &qDlgNetControl::sendCmdSignal, this, record);

}

void TstDispatchCorpus::cleanupTestCase()
{
    delete window;
    delete workDir;
    clearCpuLoadSamples();
}

// For example the input "ab\xFFcd" is fed as the read "ab" and then "cd". An empty string means no
// problem was found.
QString TstDispatchCorpus::replay(const QByteArray &input)
{
    commands.clear();
    automixSeen = false;
    // A framing of its own for each input, in this thread, wired straight to the dispatcher.
    DoWork framing;
    // The window is the context object, so the connection is dropped if the window goes away. The
    // element count and the HAmx flag are updated before the window handles the element.
    connect(&framing, &DoWork::getInfo, window, [this](const QString &element) {
        ++elements;
        if (isAutomixReply(element))
            automixSeen = true;
        window->getInfoSlot(element);
    });
    int from = 0;
    // The loop runs to from == size so the last piece, which has no 0xFF after it, is fed too.
    // Once from passes the end, the loop stops.
    while (from <= input.size()) {
        int to = input.indexOf(char(0xFF), from);
        if (to < 0)
            to = input.size();
        // Leading or doubled 0xFF bytes give empty pieces, and those are skipped rather than fed
        // as empty reads.
        if (to > from)
            framing.processReceived(input.mid(from, to - from));
        from = to + 1;
    }
    // The failure message shows at most the first 120 bytes of the offending command.
    for (const QByteArray &cmd : qAsConst(commands)) {
        if (!automixSeen || !allowedAfterAutomix(cmd))
            return QString("command sent: %1").arg(QString::fromUtf8(cmd.left(120)));
    }
    // This catches a sample list that grows past its cap, for example when reports arrive faster
    // than they are trimmed.
    if (cpuLoadSamples.size() > kCpuLoadSampleLimit)
        return QString("%1 load samples").arg(cpuLoadSamples.size());
    return QString();
}

void TstDispatchCorpus::seeds_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : corpus.keys())
        QTest::newRow(qPrintable(name)) << name;
}

void TstDispatchCorpus::seeds()
{
    QFETCH(QString, name);
    elements = 0;
    const QString problem = replay(corpus.value(name));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // The all-tags file must frame to exactly 39 elements, which checks the framing as well as the
    // dispatch.
    if (name == "replies_all_tags")
        QCOMPARE(elements, 39);
}

void TstDispatchCorpus::mutatedSeeds()
{
    // A fixed seed makes the same mutations on every run, so a failure can be reproduced.
    QRandomGenerator random(196);
    const QList<QByteArray> seeds = corpus.values();
    elements = 0;
    for (const QByteArray &seed : seeds) {
        // A thousand mutated copies per seed, mixing in the other seeds and the reply tokens.
        for (int copy = 0; copy < 1000; ++copy) {
            const QByteArray input = mutate(seed, seeds, random, replyTokens);
            const QString problem = replay(input);
            if (!problem.isEmpty())
                QFAIL(qPrintable(problem + " for input " + input.toPercentEncoding().left(400)));
        }
    }
    // More than 20000 framed elements across all copies shows that the mutations mostly still
    // reach the dispatcher.
    qInfo("%d elements dispatched", elements);
    QVERIFY(elements > 20000);
}

void TstDispatchCorpus::hostileReplies_data()
{
    QTest::addColumn<QByteArray>("input");
    // The row name says this is the all-tags file fed one byte per read, which tests reassembly
    // across reads.
    QTest::newRow("every tag, one byte a read") << cutEvery(corpus.value("replies_all_tags"), 1);
    QTest::newRow("levels beyond every bound")
        << QByteArray("<HLevCtrl no=\"3\">1e308</HLevCtrl><HLevCtrl no=\"3\">-1e308</HLevCtrl>"
                      "<HLevCtrl no=\"103\">inf</HLevCtrl><HLevCtrl no=\"103\">-nan</HLevCtrl>"
                      "<HLevCtrl no=\"4\">0x10</HLevCtrl><HLevCtrl no=\"4\">  7 </HLevCtrl>");
    QTest::newRow("meters beyond every bound")
        << QByteArray("<HMtr no=\"3\" rms=\"2147483647\"></HMtr><HMtr no=\"3\" rms=\"-2147483648\"></HMtr>"
                      "<HMtr no=\"196\" rms=\"99999999999\"></HMtr>");
    // Twenty-five reports at INT_MAX would overflow a plain int sum, and their count exceeds the
    // ten-sample window.
    QTest::newRow("load samples that overflow a sum")
        << QByteArray("<HCpu clk=\"2147483647\"></HCpu>").repeated(25);
    // Signs, spaces, leading zeros and values beyond 32 bits, to see how channel numbers are read.
    QTest::newRow("channels of every kind")
        << QByteArray("<HChanl no=\"+5\" mu=\"1\"></HChanl><HChanl no=\" 5\" mu=\"1\"></HChanl>"
                      "<HChanl no=\"5 \" mu=\"1\"></HChanl><HChanl no=\"0005\" mu=\"1\"></HChanl>"
                      "<HChanl no=\"4294967296\" mu=\"1\"></HChanl><HChanl no=\"-4294967295\"></HChanl>");
    QTest::newRow("namespaces and entities")
        << QByteArray("<x:HMtr xmlns:x=\"u\" no=\"1\"></x:HMtr><HMtr no=\"&#51;\" rms=\"&amp;\"></HMtr>"
                      "<!DOCTYPE HMtr [<!ENTITY a \"aaaaaaaaaa\">]><HMtr no=\"1\">&a;&a;&a;</HMtr>");
}

void TstDispatchCorpus::hostileReplies()
{
    QFETCH(QByteArray, input);
    const QString problem = replay(input);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

QTEST_MAIN(TstDispatchCorpus)
#include "tst_dispatchcorpus.moc"
