#pragma once

#include <QVector>

// The unit's DSP-load figure: 18000 of it make one per cent.
constexpr int kCpuLoadPerPercent = 18000;
// How many of the unit's latest load reports are averaged.
constexpr int kCpuLoadSampleLimit = 10;
// Load reports between two refreshes of the load figure on the toolbar.
constexpr int kCpuLoadReportsPerRefresh = 10;

// The latest "clk" values of the unit's HCpu reports, oldest first, at most
// kCpuLoadSampleLimit of them.
extern QVector<int> cpuLoadSamples;

// Appends one report and drops the oldest beyond the limit.
void appendCpuLoadSample(int clk);

// Forgets every report, e.g. when another unit is connected: the load of the
// previous unit must not decide what the new one may switch on.
void clearCpuLoadSamples();

// The load in per cent: the integer mean of the samples divided by 18000,
// both divisions truncating toward zero; 0 while there is no sample.
int averageCpuLoad();

// True when the load is at or above the threshold (per cent).
bool isCpuOverloaded(int threshold);
