#include <QtTest>

#include "eq/peqwidget.h"
#include "graphs/responsepresets.h"
#include "support/benchfigures.h"
#include "support/pageinput.h"

#include <QElapsedTimer>

#include <algorithm>
#include <functional>

// What one drag step of the parametric equaliser costs, from the mouse event to the command
// handed on (the plot's own curve, the boxes following, the editor's redraw of all eight
// bands, the whole HPeq text), against one bare evaluation of the same curve in the same run.
// The step evaluates the curve twice by design (the plot while it drags, the editor after the
// boxes stored their values), so the goal is three evaluations' worth. That time ratio moves
// with the machine and is printed; the evaluations per step are counted, and a redraw per
// control fails.

namespace {

constexpr double kGoal = 3.0;
constexpr double kCurvesPerStepLimit = 2;

PeqParams busyRecord()
{
    PeqParams r;
    r.chan = 100;
    r.opt = 1;
    const PeqBandParams bands[8] = {{1, 2, 40, 0, 0.7},    {1, 6, 120, -4.5, 0.7},
                                    {1, 5, 1000, 6, 1.41}, {1, 5, 2500, 12, 3},
                                    {1, 5, 4000, -9.5, 4.2}, {1, 7, 9000, 3, 0.7},
                                    {1, 1, 15000, 0, 0.7}, {1, 5, 300, 10, 1}};
    std::copy(std::begin(bands), std::end(bands), r.bands);
    return r;
}

// The fastest of several runs of n calls, per call, in nanoseconds.
double bestOf(int runs, int n, const std::function<void()> &f)
{
    double best = 1e300;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < n; ++i)
            f();
        best = std::min(best, double(clock.nsecsElapsed()) / n);
    }
    return best;
}

} // namespace

class BenchPeqDrag : public QObject
{
    Q_OBJECT
private slots:
    void dragStepAgainstCurve();
};

void BenchPeqDrag::dragStepAgainstCurve()
{
    PeqWidget editor;
    PeqParams record = busyRecord();
    editor.channel = record.chan;
    editor.params = &record;
    editor.loadPeqParams(false);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    auto *plot = editor.findChild<ParametricEQ *>(QStringLiteral("peqWidget"));
    int commands = 0;
    connect(&editor, &PeqWidget::sendCmdSignal, this, [&commands] { ++commands; });

    // The same eight bands on a plot of their own, for the bare evaluation.
    ParametricEQ bare;
    for (int i = 0; i < 8; ++i) {
        FilterBand b;
        b.type = PeqWidget::plotType(record.bands[i].type);
        b.freq = record.bands[i].frq;
        b.gain = record.bands[i].gain;
        b.q = record.bands[i].wd;
        bare.setBand(i, b, false);
    }
    const std::function<void()> curve = [&bare] {
        QMutexLocker lock(&bare.mutex);
        bare.recomputeResponse();
    };

    // Handle 3 (1 kHz, +6 dB), moved between two points so that every step changes it.
    const QPoint start = plot->handles.at(2).toPoint();
    QTest::mousePress(plot, Qt::LeftButton, Qt::NoModifier, start);
    QCOMPARE(plot->selectedHandle, 2);
    int step = 0;
    const std::function<void()> drag = [&] {
        sendMouseMove(plot, (step++ & 1) ? start + QPoint(37, 13) : start + QPoint(-29, -11),
                      Qt::LeftButton);
    };

    QBENCHMARK {
        drag();
    }
    // The test function runs again while the benchmark calibrates; the figures are taken once.
    static bool measured = false;
    if (!measured) {
        measured = true;
        const qint64 curvesBefore = GraphArea::curvesComputed.load();
        const int steps = 100;
        for (int i = 0; i < steps; ++i)
            drag();
        const double curvesPerStep = double(GraphArea::curvesComputed.load() - curvesBefore) / steps;
        const double dragNs = bestOf(7, 200, drag);
        const double curveNs = bestOf(7, 200, curve);
        const double ratio = dragNs / curveNs;
        qInfo("drag step %.1f us, curve %.1f us; %.2f curves computed per step", dragNs / 1000,
              curveNs / 1000, curvesPerStep);
        BenchFigures::printGoal("peq_drag_vs_curve", ratio, kGoal);
        QVERIFY2(curvesPerStep > 0, "no curve computed while dragging");
        BenchFigures::Guards guards;
        guards.check("peq_curves_per_drag_step", curvesPerStep, kCurvesPerStepLimit, 2);
        QVERIFY2(guards.passed(), qPrintable(guards.failures()));
    }
    QTest::mouseRelease(plot, Qt::LeftButton, Qt::NoModifier, start);
    // One command per step, the press included.
    QCOMPARE(commands, step + 1);
}

QTEST_MAIN(BenchPeqDrag)
#include "bench_peqdrag.moc"
