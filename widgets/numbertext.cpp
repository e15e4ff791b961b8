#include "widgets/numbertext.h"

#include <QLocale>
#include <QString>

#include <cmath>
#include <limits>

namespace {

// A whole number too long for 64 bits: digits only, after an optional sign.
bool isLongDigitString(const QString &t)
{
    const int first = (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'))) ? 1 : 0;
    if (t.size() <= first)
        return false;
    for (int i = first; i < t.size(); ++i)
        if (!t.at(i).isDigit())
            return false;
    return true;
}

// Most numbers of a file or a reply are short plain decimals: read them without the locale.
bool readShortDecimal(const QString &text, int *value)
{
    const int n = text.size();
    int i = 0;
    bool negative = false;
    if (n > 0 && (text.at(0) == QLatin1Char('-') || text.at(0) == QLatin1Char('+'))) {
        negative = text.at(0) == QLatin1Char('-');
        i = 1;
    }
    // Nine digits cannot overflow an int.
    if (i == n || n - i > 9)
        return false;
    int v = 0;
    for (; i < n; ++i) {
        const ushort c = text.at(i).unicode();
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + int(c - '0');
    }
    *value = negative ? -v : v;
    return true;
}

} // namespace

bool isNonFiniteText(const QString &text)
{
    bool ok = false;
    const double v = QLocale::c().toDouble(text.trimmed(), &ok);
    // A real beyond a double does not parse, yet reads as an infinity.
    return !std::isfinite(v);
}

bool readWhole(const QString &text, int *value)
{
    if (readShortDecimal(text, value))
        return true;
    const QString t = text.trimmed();
    bool ok = false;
    const qlonglong v = QLocale::c().toLongLong(t, &ok);
    if (ok) {
        *value = int(qBound<qlonglong>(std::numeric_limits<int>::min(), v,
                                       std::numeric_limits<int>::max()));
        return true;
    }
    if (isNonFiniteText(t))
        return false;
    if (isLongDigitString(t)) {
        *value = t.startsWith(QLatin1Char('-')) ? std::numeric_limits<int>::min()
                                                 : std::numeric_limits<int>::max();
        return true;
    }
    *value = 0;
    return true;
}

bool readSwitch(const QString &text, bool *on)
{
    int v = 0;
    if (!readWhole(text, &v))
        return false;
    *on = v != 0;
    return true;
}

bool readReal(const QString &text, double *value)
{
    bool ok = false;
    const double v = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!std::isfinite(v))
        return false;
    *value = ok ? v : 0.0;
    return true;
}
