#include "channels/channelcommands.h"

QByteArray channelMuteCommand(int channel, bool mute, const QString &text)
{
    return QStringLiteral("<HChanl no=\"%1\" mu=\"%2\">%3</HChanl>\n")
        .arg(channel)
        .arg(mute ? 1 : 0)
        .arg(text)
        .toUtf8();
}

QByteArray channelLevelCommand(int channel, double dB)
{
    return QStringLiteral("<HLevCtrl no=\"%1\">%2</HLevCtrl>\n")
        .arg(channel)
        .arg(dB, 0, 'g', 6)
        .toUtf8();
}
