/*
 * Prints benchmark figures as tagged lines on standard output and reads the thread and process CPU
 * clocks. Each line is flushed at once, so it reaches the output even when the benchmark fails
 * right after. Guards prints each check before it records a failure, so a failing guard is still
 * shown.
 */
#include "benchfigures.h"

#include <cstdio>
#include <ctime>

namespace BenchFigures {

void printGoal(const QByteArray &name, double value, double goal, int decimals)
{
    std::printf("ratio %s %.*f goal %g\n", name.constData(), decimals, value, goal);
    std::fflush(stdout);
}

void printFigure(const QByteArray &name, double value, int decimals)
{
    std::printf("figure %s %.*f\n", name.constData(), decimals, value);
    std::fflush(stdout);
}

void Guards::check(const QByteArray &name, double value, double limit, int decimals)
{
    // The line is printed before the limit is tested, so every guard shows whether or not it
    // passes.
    std::printf("guard %s %.*f limit %g\n", name.constData(), decimals, value, limit);
    std::fflush(stdout);
    // Written so that a value that is not a number (nothing was counted) fails too.
    if (!(value <= limit))
        m_failures << QStringLiteral("%1 is %2, above its limit %3")
                          .arg(QString::fromLatin1(name))
                          .arg(value, 0, 'f', decimals)
                          .arg(limit);
}

qint64 threadCpuNs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    // Seconds are scaled to nanoseconds and added to the remainder: 2 s and 500 ns give
    // 2000000500.
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

qint64 processCpuNs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

} // namespace BenchFigures
