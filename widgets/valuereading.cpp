/*
 * Reads numbers from text into a control's range: unparsable text gives 0, a non-finite value
 * keeps the current one, and a finite one is clamped.
 */
#include "widgets/valuereading.h"

#include "widgets/levelmapping.h"

#include <QtGlobal>

#include <cmath>

namespace ValueReading {

double real(const QString &text, double current, double min, double max)
{
    bool ok = false;
    double value = text.toDouble(&ok);
    if (!ok)
        value = 0.0;
    if (!std::isfinite(value))
        return current;
    return qBound(min, value, max);
}

double level(const QString &text, double current)
{
    return real(text, current, kLevelMinDb, kLevelMaxDb);
}

int integer(const QString &text, int current, int min, int max)
{
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    if (ok)
        return int(qBound<qlonglong>(min, value, max));
    // Text that is not a whole number is tried as a real only to tell an infinity or nan apart, so
    // "2.5" still reads as 0.
    const double real = text.toDouble(&ok);
    if (ok && !std::isfinite(real))
        return current;
    return qBound(min, 0, max);
}

} // namespace ValueReading
