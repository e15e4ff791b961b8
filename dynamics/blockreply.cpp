#include "dynamics/blockreply.h"

#include <QLocale>

#include <cmath>
#include <limits>

int replyInt(const QString &text)
{
    bool ok = false;
    const qlonglong v = QLocale::c().toLongLong(text.trimmed(), &ok);
    if (!ok) {
        // Beyond even 64 bits: the sign decides the limit.
        const QString t = text.trimmed();
        bool digits = !t.isEmpty();
        for (int i = (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'))) ? 1 : 0;
             i < t.size() && digits; ++i)
            digits = t.at(i).isDigit();
        if (!digits || t.size() < 2)
            return 0;
        return t.startsWith(QLatin1Char('-')) ? std::numeric_limits<int>::min()
                                               : std::numeric_limits<int>::max();
    }
    return int(qBound<qlonglong>(std::numeric_limits<int>::min(), v,
                                 std::numeric_limits<int>::max()));
}

bool replyReal(const QString &text, double *value)
{
    bool ok = false;
    const double v = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok) {
        *value = 0.0;
        return true;
    }
    if (!std::isfinite(v))
        return false;
    *value = v;
    return true;
}

int replyGainReduction(const QString &text)
{
    return qBound(-300, replyInt(text), 0);
}
