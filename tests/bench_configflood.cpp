/*
 * Benchmarks opening flood files through one connected main window. initTestCase saves the
 * program's own configuration and reopens its sections to count the commands a full valid file
 * sends; each row is measured against that count. open takes the lowest GUI-thread CPU time of
 * kRuns runs, both for parsing the row's file alone and for opening it through the rig. It prints
 * both ratios in a fixed line format and fails when either one exceeds its goal. The rig lives
 * from initTestCase to cleanupTestCase, so every row reuses one connection.
 */
#include <QtTest>

#include "app/configfile.h"
#include "app/mainwindow.h"
#include "support/connectedmainwindow.h"
#include "support/testfiles.h"
#include "widgets/cpuload.h"

#include <QDomDocument>
#include <QTextStream>

#include <cstdio>
#include <ctime>

// Opening the largest configuration file the program accepts, one that repeats a single
// element to the limit: the GUI thread's time against parsing the same file alone, and the
// commands sent against those of a full valid file.

namespace {

// Example: with a full file of 500 commands, a flood that sends 501 fails.
constexpr double kCommandsGoal = 1; // commands per command of a full valid file
// The lowest of three runs is kept, so a run slowed by other load on the machine does not count.
constexpr int kRuns = 3;

// Only the calling thread's CPU time counts, so time spent waiting or in other threads is left
// out.
double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

// Builds the whole file, which is checked against the size limit and parsed alone; openConfig is
// given the children without this envelope.
QByteArray withEnvelope(const QByteArray &children)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<config>" + children + "</config>\n";
}

} // namespace

class BenchConfigFlood : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void open_data();
    void open();

private:
    ConnectedMainWindow *rig = nullptr;
    int fullFileCommands = 0;
};

void BenchConfigFlood::initTestCase()
{
    rig = new ConnectedMainWindow;
    QVERIFY(rig->connect());
    rig->drainLink();
    // The rig's configuration as saved right after connecting; more than 1000 bytes shows it holds
    // a real set.
    const QByteArray full = rig->saveConfig();
    QVERIFY(full.size() > 1000);
    QDomDocument document;
    QVERIFY(document.setContent(full));
    QDomElement children = document.documentElement();
    QString text;
    QTextStream stream(&text);
    // Each top-level section is written with indent 0 and the config root is left out, which is
    // the form openConfig takes.
    for (QDomElement e = children.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        e.save(stream, 0);
    // Commands are counted as the newlines in what openConfig returns.
    fullFileCommands = rig->openConfig(text.toUtf8()).count('\n');
    QVERIFY(fullFileCommands > 0);
}

void BenchConfigFlood::cleanupTestCase()
{
    delete rig;
    clearCpuLoadSamples();
}

void BenchConfigFlood::open_data()
{
    QTest::addColumn<QByteArray>("children");
    QTest::addColumn<double>("timeGoal"); // times the parse alone
    QTest::newRow("automixer_input")
        << "<AM><Ins>" + configFlood("<In auto=\"1\"/>") + "</Ins></AM>" << 5.0;
    QTest::newRow("group") << "<HGroup>" + configFlood("<group lvl=\"1\"/>") + "</HGroup>"
                           << 5.0;
    QTest::newRow("gpio_pin")
        << "<gpio>" + configFlood("<HGpio no=\"3\" opt=\"1\"/>") + "</gpio>" << 5.0;
    // A small file, whose cost is the page's refresh rather than the parse.
    QTest::newRow("matrix_section")
        << QByteArray("<matrix><channel no=\"100\"><In no=\"1\">-2</In></channel></matrix>")
               .repeated(ConfigFile::kMaxRootChildren)
        << 12.0;
}

void BenchConfigFlood::open()
{
    QFETCH(QByteArray, children);
    QFETCH(double, timeGoal);
    const QByteArray bytes = withEnvelope(children);
    // A row over the size limit would measure a refusal rather than a load.
    QVERIFY(bytes.size() <= ConfigFile::kMaxFileSize);
    double parseMs = 1e12;
    for (int i = 0; i < kRuns; ++i) {
        const double start = threadCpuMs();
        QDomDocument document;
        // A failed parse ends the row at once.
        QVERIFY(document.setContent(bytes));
        parseMs = qMin(parseMs, threadCpuMs() - start);
    }
    double loadMs = 1e12;
    int commands = 0;
    for (int i = 0; i < kRuns; ++i) {
        const double start = threadCpuMs();
        const QByteArray sent = rig->openConfig(children);
        loadMs = qMin(loadMs, threadCpuMs() - start);
        // A reply starting with "refused" means the file was turned away, so its timing would mean
        // nothing.
        QVERIFY2(!sent.startsWith("refused"), sent.constData());
        // Every run opens the same children, so the last run's count stands for all of them.
        commands = sent.count('\n');
    }
    // Example: a load of 40 ms over a parse of 10 ms gives 4.0, under the goal of 5.0.
    const double timeRatio = loadMs / parseMs;
    const double commandRatio = double(commands) / fullFileCommands;
    qInfo("%s: %d bytes, GUI thread %.0f ms (parse alone %.0f ms), %d commands (a full file "
          "%d)", QTest::currentDataTag(), bytes.size(), loadMs, parseMs, commands,
          fullFileCommands);
    // These lines are flushed before the checks below, so the figures are printed even when a
    // check fails the row.
    std::printf("ratio config_flood_%s_load_vs_parse %.1f goal %g\n", QTest::currentDataTag(),
                timeRatio, timeGoal);
    std::printf("ratio config_flood_%s_commands_vs_full_file %.3f goal %g\n",
                QTest::currentDataTag(), commandRatio, kCommandsGoal);
    std::fflush(stdout);
    // Both ratios are hard limits here, not printed goals.
    QVERIFY2(timeRatio <= timeGoal, "the flood costs more than parsing it");
    QVERIFY2(commandRatio <= kCommandsGoal, "the flood sends more than a full file");
}

QTEST_MAIN(BenchConfigFlood)
#include "bench_configflood.moc"
