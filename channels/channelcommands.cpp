/*
 * Builds the channel commands as UTF-8 XML lines, each ending in a newline; the mute command is
 * the switch form with the "mu" attribute.
 */
#include "channels/channelcommands.h"

QByteArray channelFlagCommand(int channel, const char *attribute, bool on, const QString &text)
{
    // The attribute name goes in as given, on writes 1, off writes 0, and text fills the element
    // body.
    return QStringLiteral("<HChanl no=\"%1\" %2=\"%3\">%4</HChanl>\n")
        .arg(channel)
        .arg(QLatin1String(attribute))
        .arg(on ? 1 : 0)
        .arg(text)
        .toUtf8();
}

QByteArray channelMuteCommand(int channel, bool mute, const QString &text)
{
    return channelFlagCommand(channel, "mu", mute, text);
}

QByteArray channelLevelCommand(int channel, double dB)
{
    // %g with six significant digits; QString::arg without %L is locale independent.
    return QStringLiteral("<HLevCtrl no=\"%1\">%2</HLevCtrl>\n")
        .arg(channel)
        .arg(dB, 0, 'g', 6)
        .toUtf8();
}
