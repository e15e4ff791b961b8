#include <QtTest>

#include "app/configfile.h"
#include "app/mainwindow.h"
#include "support/benchfigures.h"
#include "support/connectedmainwindow.h"
#include "support/filedialogstub.h"
#include "support/modaldialogcloser.h"
#include "support/testfiles.h"
#include "widgets/cpuload.h"

#include <QDomDocument>
#include <QFile>
#include <QTextStream>

#include <ctime>

// Opening a full configuration file: the GUI thread's time against parsing the same file alone,
// and the bytes the load sends to the unit against the file's size. Opening the largest file
// the program accepts, one that repeats a single element to the limit: the time against
// parsing it alone, and the commands sent against those of a full valid file. The times move
// with the machine (applying a file and parsing it scale differently) and are printed; what
// is sent is counted, and fails above its limit.

namespace {

constexpr double kTimeGoal = 40;  // times the parse alone
constexpr double kBytesLimit = 2;  // bytes sent per byte of the file
constexpr double kCommandsLimit = 1; // a flood's commands per command of a full valid file
constexpr int kRuns = 5;

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

// The best of kRuns parses of the bytes into a DOM document, in ms of this thread.
double parseMs(const QByteArray &bytes)
{
    double best = 1e12;
    for (int i = 0; i < kRuns; ++i) {
        const double start = threadCpuMs();
        QDomDocument document;
        if (!document.setContent(bytes))
            return -1;
        best = qMin(best, threadCpuMs() - start);
    }
    return best;
}

} // namespace

class BenchConfig : public QObject
{
    Q_OBJECT
private slots:
    void loadFullSet();
    void loadFlood_data();
    void loadFlood();
};

void BenchConfig::loadFullSet()
{
    ConnectedMainWindow fixture;
    MainWindow *w = fixture.window();
    QVERIFY(fixture.connect());
    FileDialogStub dialogs;
    const QString path = fixture.filePath("full.xml");
    dialogs.setSaveFileName(path);
    dialogs.setOpenFileName(path);
    w->saveConfigSlot();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.size() > 1000);
    fixture.drainLink();

    const double parse = parseMs(bytes);
    QVERIFY(parse > 0);
    double loadMs = 1e12;
    qint64 sent = 0;
    ModalDialogCloser closer;
    for (int i = 0; i < kRuns; ++i) {
        const double start = threadCpuMs();
        w->openConfigSlot();
        // The file is parsed in a thread of its own: what counts is the GUI thread's share up
        // to the file's last command.
        QVERIFY(fixture.waitForConfigOpened());
        loadMs = qMin(loadMs, threadCpuMs() - start);
        sent = fixture.drainLink().size();
    }
    QCOMPARE(closer.count(), 0);
    QVERIFY(sent > 0);
    const double timeRatio = loadMs / parse;
    const double bytesRatio = double(sent) / bytes.size();
    qInfo("configuration load: %d bytes, GUI thread %.1f ms (parse alone %.2f ms), %lld bytes sent",
          bytes.size(), loadMs, parse, sent);
    BenchFigures::printGoal("config_load_vs_parse", timeRatio, kTimeGoal, 1);
    BenchFigures::Guards guards;
    guards.check("config_bytes_sent_vs_file", bytesRatio, kBytesLimit, 2);
    QVERIFY2(guards.passed(), qPrintable(guards.failures()));
    clearCpuLoadSamples();
}

void BenchConfig::loadFlood_data()
{
    QTest::addColumn<QByteArray>("children");
    QTest::addColumn<double>("timeGoal"); // times the parse alone
    QTest::newRow("automixer_input")
        << "<AM><Ins>" + configFlood("<In auto=\"1\"/>") + "</Ins></AM>" << 5.0;
    QTest::newRow("group") << "<HGroup>" + configFlood("<group lvl=\"1\"/>") + "</HGroup>"
                           << 5.0;
    QTest::newRow("gpio_pin")
        << "<gpio>" + configFlood("<HGpio no=\"3\" opt=\"1\"/>") + "</gpio>" << 5.0;
    QTest::newRow("input_channel")
        << "<input>" + configFlood("<channel no=\"3\"><mute>1</mute></channel>", 2) + "</input>"
        << 5.0;
    QTest::newRow("output_channel")
        << "<output>" + configFlood("<channel no=\"101\"><level>-3</level></channel>", 2)
               + "</output>"
        << 5.0;
    // A small file, whose cost is the page's refresh rather than the parse.
    QTest::newRow("matrix_section")
        << QByteArray("<matrix><channel no=\"100\"><In no=\"1\">-2</In></channel></matrix>")
               .repeated(ConfigFile::kMaxRootChildren)
        << 12.0;
}

void BenchConfig::loadFlood()
{
    QFETCH(QByteArray, children);
    QFETCH(double, timeGoal);
    ConnectedMainWindow fixture;
    QVERIFY(fixture.connect());
    fixture.drainLink();
    // What a full valid file sends: the program's own, saved as it starts.
    QDomDocument full;
    QVERIFY(full.setContent(fixture.saveConfig()));
    QString fullChildren;
    QTextStream stream(&fullChildren);
    for (QDomElement e = full.documentElement().firstChildElement(); !e.isNull();
         e = e.nextSiblingElement())
        e.save(stream, 0);
    const int fullCommands = fixture.openConfig(fullChildren.toUtf8()).count('\n');
    QVERIFY(fullCommands > 0);

    const QByteArray bytes =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<config>" + children + "</config>\n";
    const double parse = parseMs(bytes);
    QVERIFY(parse > 0);
    double loadMs = 1e12;
    int commands = 0;
    for (int i = 0; i < kRuns; ++i) {
        const double start = threadCpuMs();
        const QByteArray sent = fixture.openConfig(children);
        loadMs = qMin(loadMs, threadCpuMs() - start);
        QVERIFY2(!sent.startsWith("refused"), sent.constData());
        commands = sent.count('\n');
    }
    const char *name = QTest::currentDataTag();
    const double timeRatio = loadMs / parse;
    const double commandRatio = double(commands) / fullCommands;
    qInfo("flood of %s: %d bytes, GUI thread %.0f ms (parse alone %.0f ms), %d commands (a full "
          "file %d)", name, bytes.size(), loadMs, parse, commands, fullCommands);
    const QByteArray figure = "config_flood_" + QByteArray(name);
    BenchFigures::printGoal(figure + "_load_vs_parse", timeRatio, timeGoal, 1);
    BenchFigures::Guards guards;
    guards.check(figure + "_commands_vs_full_file", commandRatio, kCommandsLimit, 3);
    QVERIFY2(guards.passed(), qPrintable(guards.failures()));
    clearCpuLoadSamples();
}

QTEST_MAIN(BenchConfig)
#include "bench_config.moc"
