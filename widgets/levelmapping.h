#pragma once

class QString;

// The level faders of range 0..320: -100 dB at 0, 0 dB at 200, +12 dB at 320; 0.1 dB a step
// above 0 dB, 0.5 dB a step at and below it.

constexpr int kFaderMinPosition = 0;
constexpr int kFaderZeroDbPosition = 200;
constexpr int kFaderMaxPosition = 320;

// The range of every level box, in dB.
constexpr double kLevelMinDb = -100.0;
constexpr double kLevelMaxDb = 12.0;

// A level box follows a level only when they differ by more than this (dB).
constexpr double kLevelDeadBandDb = 0.05;

// The level a fader position stands for, in dB.
double faderPositionToDb(int position);

// The fader position of a level: dB * 10 + 200.5 above 0 dB, dB * 2 + 200.5 otherwise,
// truncated. Levels beyond the fader's ends give the end positions.
int dbToFaderPosition(double dB);

// A level of a reply or a file (C locale): false, and *dB untouched, for a value that is not
// a finite number ("nan", "inf", 1e999); malformed text reads 0; the rest is clamped to the
// faders' -100..+12 dB.
bool readLevelText(const QString &text, double *dB);
// The same as a value: the level read, or `current` where the text is no finite number.
double readLevel(const QString &text, double current);

// True when a level box showing `shown` has to be set to `level`.
bool levelDiffers(double shown, double level);
