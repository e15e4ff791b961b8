/*
 * Converts unit text between bytes and QString with the local 8-bit codec, and escapes the
 * characters that could end an attribute value or open markup.
 */
#include "unittext.h"

namespace UnitText {

QString decode(const QByteArray &bytes)
{
    return QString::fromLocal8Bit(bytes);
}

QByteArray encode(const QString &text)
{
    return text.toLocal8Bit();
}

QString escapeXml(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        // Each character is replaced on its own, so text already escaped is escaped again: "&amp;"
        // becomes "&amp;amp;".
        switch (c.unicode()) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        default: out += c; break;
        }
    }
    return out;
}

} // namespace UnitText
