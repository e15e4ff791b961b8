#include <QtTest>

#include <QApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QProcess>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <ctime>

#include "app/mainwindow.h"
#include "app/startup.h"

// Start-up as the operator sees it: from starting the process to the first painted main window,
// against a bare QMainWindow holding as many plain widgets, each run in a process of its own so
// that neither finds the other's fonts, images or style caches warm. The ratio compares the CPU
// time the processes took up to their first paint, which other work on the machine does not
// stretch; the wall-clock times are shown beside it.

namespace {

constexpr int kRounds = 5; // the least of each: a loaded machine stretches single runs
constexpr double kGoal = 3.0;  // times the bare window
// Fails above this: today's figure (2.7 to 3.0 on a quiet machine) with room for a loaded
// one, so that only growth fails.
constexpr double kLimit = 4.5;
constexpr int kChildTimeoutMs = 120000;

// CPU time of this process since it started, in ms.
double processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

// Writes "painted <widgets> <cpu ms>" once the window's first paint is done, and ends the event
// loop.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(QWidget *window)
        : m_window(window)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // Queued: runs once this paint, children and all, has gone to the screen.
            QTimer::singleShot(0, [] {
                std::printf("painted %d %.1f\n", QApplication::allWidgets().size(),
                            processCpuMs());
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    QWidget *m_window;
    bool m_seen = false;
};

// What main() does, up to the first paint.
int runConsole(int argc, char **argv)
{
    QApplication app(argc, argv);
    installApplicationFont();
    installApplicationStyleSheet();
    MainWindow window;
    FirstPaint watcher(&window);
    window.show();
    return app.exec();
}

// The same number of widgets with no look of their own: push buttons, labels and frames
// spread over nine stacked pages, one of them shown, as the console's pages are.
int runBare(int argc, char **argv, int widgets)
{
    QApplication app(argc, argv);
    installApplicationFont();
    QMainWindow window;
    window.resize(1280, 750);
    auto *central = new QWidget(&window);
    window.setCentralWidget(central);
    auto *stack = new QStackedWidget(central);
    stack->setGeometry(0, 0, 1280, 750);
    QWidget *pages[9];
    for (QWidget *&page : pages) {
        page = new QWidget(stack);
        stack->addWidget(page);
    }
    for (int i = QApplication::allWidgets().size(); i < widgets; ++i) {
        QWidget *page = pages[i % 9];
        const int k = i / 9;
        const QRect cell(5 + (k % 40) * 31, 5 + (k / 40) * 21, 28, 18);
        QWidget *w = nullptr;
        switch (i % 3) {
        case 0:
            w = new QPushButton(QStringLiteral("M"), page);
            break;
        case 1:
            w = new QLabel(QString::number(k), page);
            break;
        default:
            w = new QFrame(page);
            break;
        }
        w->setGeometry(cell);
    }
    FirstPaint watcher(&window);
    window.show();
    return app.exec();
}

struct ChildTimes
{
    double wallMs = -1; // from starting the child to its "painted" line
    double cpuMs = -1;  // the CPU time it reports then
    int widgets = 0;
};

// Runs this program as a child with arguments, up to its first paint.
ChildTimes timeChild(const QStringList &arguments)
{
    QTemporaryDir workDir; // the console writes nothing, but must not read the tree's INI file
    QProcess child;
    child.setWorkingDirectory(workDir.path());
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    child.start(QCoreApplication::applicationFilePath(), arguments);
    ChildTimes times;
    double wall = -1;
    QByteArray out;
    while (clock.elapsed() < kChildTimeoutMs && child.waitForReadyRead(kChildTimeoutMs)) {
        out += child.readAllStandardOutput();
        if (out.contains('\n')) {
            wall = clock.nsecsElapsed() / 1e6;
            break;
        }
    }
    child.waitForFinished(kChildTimeoutMs);
    const QList<QByteArray> words = out.trimmed().split(' ');
    if (words.size() != 3 || words.at(0) != "painted")
        return times;
    times.wallMs = wall;
    times.widgets = words.at(1).toInt();
    times.cpuMs = words.at(2).toDouble();
    return times;
}

} // namespace

class BenchStartup : public QObject
{
    Q_OBJECT
private slots:
    void startupVsBare();
};

void BenchStartup::startupVsBare()
{
    ChildTimes console;
    ChildTimes bare;
    console.cpuMs = console.wallMs = bare.cpuMs = bare.wallMs = 1e12;
    for (int round = 0; round < kRounds; ++round) {
        const ChildTimes c = timeChild({QStringLiteral("--console")});
        QVERIFY2(c.cpuMs > 0, "the console did not paint");
        const ChildTimes b = timeChild({QStringLiteral("--bare"), QString::number(c.widgets)});
        QVERIFY2(b.cpuMs > 0, "the bare window did not paint");
        QVERIFY(b.widgets >= c.widgets);
        console.widgets = c.widgets;
        console.cpuMs = qMin(console.cpuMs, c.cpuMs);
        console.wallMs = qMin(console.wallMs, c.wallMs);
        bare.cpuMs = qMin(bare.cpuMs, b.cpuMs);
        bare.wallMs = qMin(bare.wallMs, b.wallMs);
    }
    const double ratio = console.cpuMs / bare.cpuMs;
    qInfo("start to first paint, %d widgets: console %.0f ms CPU (%.0f ms wall), bare window "
          "%.0f ms CPU (%.0f ms wall); wall ratio %.2f",
          console.widgets, console.cpuMs, console.wallMs, bare.cpuMs, bare.wallMs,
          console.wallMs / bare.wallMs);
    std::printf("ratio startup_vs_bare %.2f goal %g\n", ratio, kGoal);
    std::fflush(stdout);
    QVERIFY2(ratio <= kLimit, qPrintable(QStringLiteral("start-up %1 times the bare window's")
                                             .arg(ratio, 0, 'f', 2)));
}

int main(int argc, char **argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "--console") == 0)
        return runConsole(argc, argv);
    if (argc >= 3 && std::strcmp(argv[1], "--bare") == 0)
        return runBare(argc, argv, std::atoi(argv[2]));
    QApplication app(argc, argv);
    BenchStartup bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_startup.moc"
