#pragma once

#include "dynamics/blockreply.h"

#include <QByteArray>
#include <QDomElement>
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

// The switches and values of an HChanl reply that both pages keep, each where the reply has it
// and can be read: "phpow", "Aec", "Ans", "mu" and "invrt". True when it gave the mute. The
// gain (the text) is the page's.
template <class Channel>
bool readChannelReplyFields(const QDomElement &reply, Channel &c)
{
    using Field = ReplyField<Channel>;
    readReplyFields(reply, c,
                    {Field::flag("phpow", &Channel::phantom), Field::integer("Aec", &Channel::aec),
                     Field::integer("Ans", &Channel::ans), Field::flag("invrt", &Channel::invert)});
    return readReplyFlag(reply, "mu", &c.mute);
}
