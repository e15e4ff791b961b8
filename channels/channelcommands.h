#pragma once

#include <QByteArray>
#include <QString>

// The channel commands both channel pages send.

// <HChanl no=".." mu="0|1">text</HChanl>: an input carries its analog gain as the text, an
// output nothing.
QByteArray channelMuteCommand(int channel, bool mute, const QString &text = QString());

// <HLevCtrl no="..">dB</HLevCtrl>
QByteArray channelLevelCommand(int channel, double dB);
