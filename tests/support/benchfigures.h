#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <limits>
#include <vector>

// The figures a benchmark prints, one line each on the standard output:
//
//   ratio <name> <value> goal <goal>    a time, or a ratio of two times that scale differently
//                                       from machine to machine: shown against its goal, never
//                                       failed on, since a slower or busier machine moves it
//   guard <name> <value> limit <limit>  a count, or how one piece of work grows with its data
//                                       within one run: the same on every machine, so the
//                                       benchmark fails when it goes above its limit
//   figure <name> <value>               shown beside them for comparison
namespace BenchFigures {

void printGoal(const QByteArray &name, double value, double goal, int decimals = 2);
void printFigure(const QByteArray &name, double value, int decimals = 2);

// Prints each guard as it is checked and keeps those above their limits, so that every guard of
// a test function is shown before it fails:
//
//     BenchFigures::Guards guards;
//     guards.check("startup_widgets_polished", polished, kPolishedLimit);
//     guards.check("startup_sheet_stylings", sheetStylings, kSheetStylingLimit);
//     QVERIFY2(guards.passed(), qPrintable(guards.failures()));
class Guards
{
public:
    void check(const QByteArray &name, double value, double limit, int decimals = 0);
    bool passed() const { return m_failures.isEmpty(); }
    QString failures() const { return m_failures.join(QStringLiteral("; ")); }

private:
    QStringList m_failures;
};

// The most four times the data may cost, against the time of the data once, in a growth guard:
// work done once per byte gives 4, work that goes over what came before gives 16 or more. Midway
// on a log scale, so neither a machine's caches, a busy core, nor per-run costs cross it.
constexpr double kGrowth4xLimit = 8.0;

// CPU time of the calling thread, in ns: other work on the machine does not add to it.
qint64 threadCpuNs();
// CPU time of every thread of this process, in ns: for work handed to worker threads.
qint64 processCpuNs();

// How one piece of work's time compares with another's: the median, over pairs of runs of
// a then b back to back, of b's time over a's. Two runs in a row share what the machine is doing
// then, and the median leaves out the pairs that a busy spell fell on unevenly; a and b should
// take about as long as each other. least*Ns: the shortest run of each.
struct TimeRatio
{
    double ratio = 0;
    qint64 leastANs = 0;
    qint64 leastBNs = 0;
};

// clock: threadCpuNs by default, processCpuNs for work that other threads of the process do.
template <class A, class B>
TimeRatio compareTimes(int pairs, A a, B b, qint64 (*clock)() = threadCpuNs)
{
    TimeRatio result;
    result.leastANs = result.leastBNs = std::numeric_limits<qint64>::max();
    std::vector<double> ratios;
    for (int i = 0; i < pairs; ++i) {
        qint64 start = clock();
        a();
        const qint64 aNs = clock() - start;
        start = clock();
        b();
        const qint64 bNs = clock() - start;
        result.leastANs = std::min(result.leastANs, aNs);
        result.leastBNs = std::min(result.leastBNs, bNs);
        ratios.push_back(double(bNs) / double(std::max<qint64>(aNs, 1)));
    }
    std::sort(ratios.begin(), ratios.end());
    result.ratio = ratios.empty() ? 0 : ratios[ratios.size() / 2];
    return result;
}

} // namespace BenchFigures
