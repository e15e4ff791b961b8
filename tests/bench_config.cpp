#include <QtTest>

#include "app/mainwindow.h"
#include "support/connectedmainwindow.h"
#include "support/filedialogstub.h"
#include "support/modaldialogcloser.h"
#include "widgets/cpuload.h"

#include <QDomDocument>
#include <QFile>

#include <cstdio>
#include <ctime>

// Opening a full configuration file: the GUI thread's time against parsing the same file alone,
// and the bytes the load sends to the unit against the file's size.

namespace {

constexpr double kTimeGoal = 40;  // times the parse alone
constexpr double kBytesGoal = 2;  // bytes sent per byte of the file
constexpr int kRuns = 5;

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

} // namespace

class BenchConfig : public QObject
{
    Q_OBJECT
private slots:
    void loadFullSet();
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

    double parseMs = 1e12;
    for (int i = 0; i < kRuns; ++i) {
        const double start = threadCpuMs();
        QDomDocument document;
        QVERIFY(document.setContent(bytes));
        parseMs = qMin(parseMs, threadCpuMs() - start);
    }
    double loadMs = 1e12;
    qint64 sent = 0;
    ModalDialogCloser closer;
    for (int i = 0; i < kRuns; ++i) {
        const double start = threadCpuMs();
        w->openConfigSlot();
        loadMs = qMin(loadMs, threadCpuMs() - start);
        sent = fixture.drainLink().size();
    }
    QCOMPARE(closer.count(), 0);
    QVERIFY(sent > 0);
    const double timeRatio = loadMs / parseMs;
    const double bytesRatio = double(sent) / bytes.size();
    qInfo("configuration load: %d bytes, GUI thread %.1f ms (parse alone %.2f ms), %lld bytes sent",
          bytes.size(), loadMs, parseMs, sent);
    std::printf("ratio config_load_vs_parse %.1f goal %g\n", timeRatio, kTimeGoal);
    std::printf("ratio config_bytes_sent_vs_file %.2f goal %g\n", bytesRatio, kBytesGoal);
    std::fflush(stdout);
    QVERIFY2(timeRatio <= kTimeGoal, "the load costs more than it did against the parse");
    QVERIFY2(bytesRatio <= kBytesGoal, "the load sends more than it did against the file");
    clearCpuLoadSamples();
}

QTEST_MAIN(BenchConfig)
#include "bench_config.moc"
