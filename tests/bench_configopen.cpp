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
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTextStream>
#include <QTimer>


// Opening the largest files the program accepts (4 MB, close to 200,000 elements) through the
// Open action, in a shown window: how long the GUI thread is held at most while the file
// opens, against 200 ms (a goal, printed only), and whether the window turned its event loop
// between the open and the file's first command (a guard: it must, the window stays live while
// the file is read).

namespace {

// The longest time between two turns of the event loop while it runs.
class HoldWatch : public QObject
{
public:
    HoldWatch()
    {
        ticker.setInterval(0);
        connect(&ticker, &QTimer::timeout, this, [this] {
            const qint64 now = clock.nsecsElapsed();
            longestNs = qMax(longestNs, now - lastNs);
            lastNs = now;
            ++turns;
        });
    }
    void start()
    {
        clock.start();
        lastNs = 0;
        longestNs = 0;
        turns = 0;
        ticker.start();
    }
    void stop() { ticker.stop(); }
    double longestMs() const { return longestNs / 1e6; }

    QTimer ticker;
    QElapsedTimer clock;
    qint64 lastNs = 0;
    qint64 longestNs = 0;
    int turns = 0;
};

double parseMs(const QByteArray &bytes)
{
    QElapsedTimer timer;
    timer.start();
    QDomDocument document;
    if (!document.setContent(bytes))
        return -1;
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

class BenchConfigOpen : public QObject
{
    Q_OBJECT
private slots:
    void openLargeFile_data();
    void openLargeFile();
};

void BenchConfigOpen::openLargeFile_data()
{
    QTest::addColumn<QByteArray>("children");
    // A full set as the program saves it, and beside it a section nobody reads, to the limits.
    QTest::newRow("full_set_and_notes") << QByteArray("FULL");
    QTest::newRow("small") << QByteArray("<gpio><HGpio no=\"3\" opt=\"1\"/></gpio>");
    QTest::newRow("automixer_input")
        << "<AM><Ins>" + configFlood("<In auto=\"1\"/>") + "</Ins></AM>";
    QTest::newRow("group") << "<HGroup>" + configFlood("<group lvl=\"1\"/>") + "</HGroup>";
    QTest::newRow("gpio_pin")
        << "<gpio>" + configFlood("<HGpio no=\"3\" opt=\"1\"/>") + "</gpio>";
    QTest::newRow("input_channel")
        << "<input>" + configFlood("<channel no=\"3\"><mute>1</mute></channel>", 2) + "</input>";
    QTest::newRow("output_channel")
        << "<output>" + configFlood("<channel no=\"101\"><level>-3</level></channel>", 2)
               + "</output>";
    QTest::newRow("matrix_destination")
        << "<matrix>" + configFlood("<channel no=\"100\"><In no=\"2\">-3</In></channel>", 2)
               + "</matrix>";
}

void BenchConfigOpen::openLargeFile()
{
    QFETCH(QByteArray, children);
    ConnectedMainWindow rig;
    MainWindow *w = rig.window();
    QVERIFY(rig.connect());
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    rig.drainLink();
    // The window's first paint is over before the measure starts.
    QTest::qWait(300);
    if (children.startsWith("FULL")) {
        QDomDocument saved;
        QVERIFY(saved.setContent(rig.saveConfig()));
        QString sections;
        QTextStream stream(&sections);
        for (QDomElement e = saved.documentElement().firstChildElement(); !e.isNull();
             e = e.nextSiblingElement())
            e.save(stream, 0);
        stream.flush();
        const QByteArray full = sections.toUtf8();
        const QByteArray note = "<note a=\"12345678\"/>";
        const int elements = full.count('<') - full.count("</");
        const int notes = qMin(ConfigFile::kMaxElements - elements - 10,
                               int((ConfigFile::kMaxFileSize - 1024 - full.size()) / note.size()));
        children = full + "<notes>" + note.repeated(notes) + "</notes>";
    }
    const QByteArray bytes =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<config>" + children + "</config>\n";
    QVERIFY(bytes.size() <= ConfigFile::kMaxFileSize);
    const QString path = rig.filePath("large.xml");
    QVERIFY(writeFileBytes(path, bytes));

    FileDialogStub dialogs;
    dialogs.setOpenFileName(path);
    ModalDialogCloser closer;
    HoldWatch watch;
    bool returned = false;
    int turnsAtOpen = -1;
    int turnsAtFirstCommand = -1;
    const QMetaObject::Connection first =
        connect(w, &MainWindow::sendCmdSignal, this, [&](const QByteArray &) {
            if (turnsAtFirstCommand < 0)
                turnsAtFirstCommand = watch.turns;
        }, Qt::DirectConnection);
    // A plain event loop, as the program's own: the test library's waits sleep between turns.
    QEventLoop loop;
    QTimer done;
    connect(&done, &QTimer::timeout, &loop, [&] {
        if (returned && !w->isOpeningConfig())
            loop.quit();
    });
    QTimer::singleShot(0, w, [&] {
        turnsAtOpen = watch.turns;
        QMetaObject::invokeMethod(w, "openConfigSlot");
        returned = true;
    });
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    watch.start();
    done.start(1);
    loop.exec();
    watch.stop();
    disconnect(first);
    QVERIFY(returned && !w->isOpeningConfig());
    const int turns = turnsAtFirstCommand - turnsAtOpen;
    const QByteArray sent = rig.drainLink();
    QCOMPARE(closer.count(), 0);
    QVERIFY(sent.size() > 0);

    // Parsing the file alone, for comparison; after the open, whose memory it would disturb.
    const double parse = parseMs(bytes);
    QVERIFY(parse > 0);
    const char *name = QTest::currentDataTag();
    qInfo("%s: %d bytes (parse alone %.0f ms): the GUI thread held at most %.1f ms, %d turns of "
          "the event loop before the file's first command, %d bytes sent",
          name, bytes.size(), parse, watch.longestMs(), turns, sent.size());
    // The hold is a time, a goal shown only; whether the window turned its event loop before
    // the file was applied is the same on every machine, a guard.
    const int appliedAtOnce = turns >= 1 ? 0 : 1;
    const QByteArray prefix = QByteArray("configopen_") + name;
    BenchFigures::printGoal(prefix + "_longest_hold_ms", watch.longestMs(), 200, 1);
    BenchFigures::printFigure(prefix + "_event_loop_turns_before_applying", turns, 0);
    BenchFigures::Guards guards;
    guards.check(prefix + "_applied_before_the_window_turned", appliedAtOnce, 0);
    QVERIFY2(guards.passed(), "the window did not turn its event loop while the file was read");
    clearCpuLoadSamples();
}

QTEST_MAIN(BenchConfigOpen)
#include "bench_configopen.moc"
