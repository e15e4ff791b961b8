#pragma once

#include <QByteArray>
#include <QString>

// The channel commands both channel pages send.

// <HChanl no=".." attribute="0|1">text</HChanl>, for one of a channel's switches (mu, phpow,
// invrt): an input carries its analog gain as the text, an output nothing.
QByteArray channelFlagCommand(int channel, const char *attribute, bool on,
                              const QString &text = QString());

// <HChanl no=".." mu="0|1">text</HChanl>
QByteArray channelMuteCommand(int channel, bool mute, const QString &text = QString());

// <HLevCtrl no="..">dB</HLevCtrl>
QByteArray channelLevelCommand(int channel, double dB);
