#include <QtTest>

#include <QApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QProcess>
#include <QProxyStyle>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>

#include "app/mainwindow.h"
#include "app/startup.h"
#include "support/benchfigures.h"

// Start-up as the operator sees it: from starting the process to the first painted main window,
// against a bare QMainWindow holding as many plain widgets, each run in a process of its own so
// that neither finds the other's fonts, images or style caches warm. The ratio compares the CPU
// time the processes took up to their first paint; the wall-clock times are shown beside it.
// Both move with the machine (the bare window's share of the time differs from one to the
// next), so they are goals. What start-up costs grows with is counted: the styling Qt does
// before the first paint, in a run of its own.

namespace {

constexpr int kRounds = 5; // the least of each: a loaded machine stretches single runs
constexpr double kGoal = 3.0;  // times the bare window
constexpr int kChildTimeoutMs = 120000;

// Today's counts (1052 and 61) with a little room; raise them with a page that shows more.
constexpr int kPolishedLimit = 1100;
constexpr int kSheetStylingLimit = 70;

// CPU time of this process since it started, in ms.
double processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

// Writes "painted <widgets> <cpu ms>" (or what report writes) once the window's first paint is
// done, and ends the event loop.
class FirstPaint : public QObject
{
public:
    // Goes with the window.
    explicit FirstPaint(QWidget *window, std::function<void()> report = printPainted)
        : QObject(window)
        , m_window(window)
        , m_report(std::move(report))
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // Queued: runs once this paint, children and all, has gone to the screen.
            QTimer::singleShot(0, [this] {
                m_report();
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    static void printPainted()
    {
        std::printf("painted %d %.1f\n", QApplication::allWidgets().size(), processCpuMs());
    }

    QWidget *m_window;
    std::function<void()> m_report;
    bool m_seen = false;
};

// The program's own start, up to the first paint.
int runConsole(int argc, char **argv)
{
    StartHooks hooks;
    hooks.onWindow = [](MainWindow &window) { new FirstPaint(&window); };
    return runProgram(argc, argv, hooks);
}

// How often Qt styles a widget before the window's first paint, seen from outside the program:
//
// - polished: the QEvent::Polish that QWidget::ensurePolished() sends each widget the first
//   time it is styled. Every widget polished before the first paint is one set of style rules
//   matched and applied before the window appears: the visible ones must be, a hidden page or
//   dialog polished this early is what HiddenPolishDeferral prevents.
// - stylings: each call of the style's polish(QWidget *), which the style-sheet style makes
//   first thing whenever it styles a widget, restyles included (a sheet set on a widget already
//   polished, an application sheet installed after the widgets exist). Counted by a proxy of
//   the application style, under the style-sheet style as every widget's base style.
// - sheetStylings: those stylings of widgets that carry a sheet of their own. Qt keeps each
//   such sheet parsed per widget and drops it when it restyles the widget, so each of these is
//   one more parse of that sheet: a sheet per widget where one shared rule would do, or a
//   restyle of every widget, shows here.
struct StylingCounts
{
    int polished = 0;
    int stylings = 0;
    int sheetStylings = 0;
    bool counting = true;
};

StylingCounts &stylingCounts()
{
    static StylingCounts counts;
    return counts;
}

class PolishCounter : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Polish && watched->isWidgetType()
            && stylingCounts().counting)
            ++stylingCounts().polished;
        return false;
    }
};

class StylingCounter : public QProxyStyle
{
public:
    using QProxyStyle::polish;
    void polish(QWidget *widget) override
    {
        StylingCounts &counts = stylingCounts();
        if (counts.counting) {
            ++counts.stylings;
            if (!widget->styleSheet().isEmpty())
                ++counts.sheetStylings;
        }
        QProxyStyle::polish(widget);
    }
};

// The program's own start, counted; writes "styled <polished> <stylings> <sheet stylings>"
// once the window's first paint is done.
int runConsoleCounted(int argc, char **argv)
{
    StartHooks hooks;
    hooks.onApplication = [](QApplication &app) {
        app.installEventFilter(new PolishCounter(&app));
        // Under the application sheet, as the platform's own style would be.
        QApplication::setStyle(new StylingCounter);
    };
    hooks.onWindow = [](MainWindow &window) {
        new FirstPaint(&window, [] {
            StylingCounts &counts = stylingCounts();
            counts.counting = false;
            std::printf("styled %d %d %d\n", counts.polished, counts.stylings,
                        counts.sheetStylings);
        });
    };
    return runProgram(argc, argv, hooks);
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

// Runs this program as a child with arguments, up to its first paint: the words of the line it
// writes then, and in *wallMs the time from its start to that line.
QList<QByteArray> runChild(const QStringList &arguments, double *wallMs = nullptr)
{
    QTemporaryDir workDir; // the console writes nothing, but must not read the tree's INI file
    QProcess child;
    child.setWorkingDirectory(workDir.path());
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    child.start(QCoreApplication::applicationFilePath(), arguments);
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
    if (wallMs)
        *wallMs = wall;
    return out.trimmed().split(' ');
}

ChildTimes timeChild(const QStringList &arguments)
{
    ChildTimes times;
    double wall = -1;
    const QList<QByteArray> words = runChild(arguments, &wall);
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
    void stylingBeforeFirstPaint();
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
    BenchFigures::printGoal("startup_vs_bare", ratio, kGoal);
}

void BenchStartup::stylingBeforeFirstPaint()
{
    const QList<QByteArray> words = runChild({QStringLiteral("--console-counted")});
    QVERIFY2(words.size() == 4 && words.at(0) == "styled", "the console did not paint");
    const int polished = words.at(1).toInt();
    const int stylings = words.at(2).toInt();
    const int sheetStylings = words.at(3).toInt();
    qInfo("before the first paint: %d widgets polished, %d stylings, %d of widgets with a sheet "
          "of their own", polished, stylings, sheetStylings);
    BenchFigures::printFigure("startup_stylings", stylings, 0);
    BenchFigures::Guards guards;
    guards.check("startup_widgets_polished", polished, kPolishedLimit);
    guards.check("startup_sheet_stylings", sheetStylings, kSheetStylingLimit);
    QVERIFY2(guards.passed(), qPrintable(guards.failures()));
}

int main(int argc, char **argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "--console") == 0)
        return runConsole(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "--console-counted") == 0)
        return runConsoleCounted(argc, argv);
    if (argc >= 3 && std::strcmp(argv[1], "--bare") == 0)
        return runBare(argc, argv, std::atoi(argv[2]));
    QApplication app(argc, argv);
    BenchStartup bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_startup.moc"
