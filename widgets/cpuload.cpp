#include "widgets/cpuload.h"

#include <QtGlobal>

QVector<int> cpuLoadSamples;

void appendCpuLoadSample(int clk)
{
    cpuLoadSamples.append(clk);
    while (cpuLoadSamples.size() > kCpuLoadSampleLimit)
        cpuLoadSamples.removeFirst();
}

void clearCpuLoadSamples()
{
    cpuLoadSamples.clear();
}

int averageCpuLoad()
{
    const int n = cpuLoadSamples.size();
    if (n == 0)
        return 0;
    // The values come from the unit; ten large ones would overflow an int sum
    // and wrap to a negative load that lets every switch through.
    qint64 sum = 0;
    for (int v : cpuLoadSamples)
        sum += v;
    const qint64 mean = sum / n;
    return int(mean / kCpuLoadPerPercent);
}

bool isCpuOverloaded(int threshold)
{
    return averageCpuLoad() >= threshold;
}
