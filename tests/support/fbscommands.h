#pragma once

#include <QByteArray>
#include <functional>
#include <QMap>
#include <QString>

// The feedback suppressor's HFbs text as the unit must receive it, for exact comparisons.

// The opening element's attributes after no="96".
inline QString fbsHead(int bypass = 0, int iswd = 1, const QString &mxdp = QStringLiteral("-200"),
                       int fix = 0, int rst = 0)
{
    return QStringLiteral("bypass=\"%1\" iswd=\"%2\" mxdp=\"%3\" fix=\"%4\" rst=\"%5\"")
        .arg(bypass)
        .arg(iswd)
        .arg(mxdp)
        .arg(fix)
        .arg(rst);
}

// One band; frq in Hz, wd in hundredths of an octave and gain in tenths of a dB, as sent.
inline QString fbsBand(int no, const QString &frq = QStringLiteral("20"),
                       const QString &wd = QStringLiteral("2"), int bypass = 0, int fix = 0,
                       const QString &gain = QStringLiteral("0"))
{
    return QStringLiteral("<Band no=\"%1\" frq=\"%2\" wd=\"%3\" bypass=\"%4\" fix=\"%5\">%6</Band>")
        .arg(no)
        .arg(frq, wd)
        .arg(bypass)
        .arg(fix)
        .arg(gain);
}

// Every band given by make(no).
inline QMap<int, QString> fbsBands(const std::function<QString(int)> &make)
{
    QMap<int, QString> bands;
    for (int i = 0; i < 16; ++i)
        bands.insert(i, make(i));
    return bands;
}

// The whole command: the given attributes, and default bands but for those listed.
inline QByteArray fbsCommand(const QString &head = fbsHead(), const QMap<int, QString> &bands = {})
{
    QString s = QStringLiteral("<HFbs no=\"96\" ") + head + QStringLiteral(">");
    for (int i = 0; i < 16; ++i)
        s += bands.value(i, fbsBand(i));
    return (s + QStringLiteral("</HFbs>\n")).toUtf8();
}
