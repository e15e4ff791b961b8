#include "widgets/channelnames.h"

QString defaultInputName(int input)
{
    const int c = input + 1;
    return c <= 12 ? QStringLiteral("IN%1").arg(c) : QStringLiteral("Dante In%1").arg(c - 12);
}

QString defaultOutputName(int output)
{
    const int c = output + 1;
    return c <= 12 ? QStringLiteral("OUT%1").arg(c) : QStringLiteral("Dante Out%1").arg(c - 12);
}
