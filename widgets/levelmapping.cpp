/*
 * Converts between fader positions and levels in dB, with one slope above the 0 dB position and
 * another at and below it, and reads level text clamped to the faders' range.
 */
#include "widgets/levelmapping.h"

#include "widgets/numbertext.h"

#include <QString>

#include <cmath>

double faderPositionToDb(int position)
{
    const int offset = position - kFaderZeroDbPosition;
    if (offset > 0)
        return offset / 10.0;
    return offset * 0.5;
}

int dbToFaderPosition(double dB)
{
    // Keeps the conversion to int defined for any input (a reply may carry anything).
    if (!(dB > kLevelMinDb))
        return kFaderMinPosition;
    if (dB > kLevelMaxDb)
        return kFaderMaxPosition;
    // The added 0.5 rounds by truncation: -50 dB gives 100.5, so position 100; +5 dB gives 250.5,
    // so position 250.
    const double position = dB > 0.0 ? dB * 10.0 + 200.5 : dB * 2.0 + 200.5;
    return static_cast<int>(position);
}

bool levelDiffers(double shown, double level)
{
    return std::fabs(shown - level) > kLevelDeadBandDb;
}

bool readLevelText(const QString &text, double *dB)
{
    double value = 0.0;
    if (!readReal(text, &value))
        return false;
    *dB = qBound(kLevelMinDb, value, kLevelMaxDb);
    return true;
}

double readLevel(const QString &text, double current)
{
    // readLevelText leaves dB untouched when it fails, so current comes back.
    double dB = current;
    readLevelText(text, &dB);
    return dB;
}
