#include "channels/output.h"

#include "channels/channelcommands.h"

Output::Output(QWidget *parent)
    : QWidget(parent)
{
    initChannels();
}

Output::~Output() = default;

void Output::initChannels()
{
    for (int ch = 100; ch < 116; ++ch) {
        OutputChannel c;
        c.chan = ch;
        c.crossover.lp.chan = c.crossover.hp.chan = ch;
        c.geq.chan = c.peq.chan = c.delay.chan = c.limiter.chan = ch;
        channels.insert(ch, c);
    }
}

void Output::setDspMoudle(DspMoudle *page)
{
    overview = page;
}

void Output::sendCommand(const QByteArray &bytes)
{
    if (sendEnabled)
        emit sendCmdSignal(bytes);
}

void Output::setMute(int channel, bool mute)
{
    auto it = channels.find(channel);
    if (it == channels.end())
        return;
    it->mute = mute;
    sendCommand(channelMuteCommand(channel, mute));
}

void Output::setLevel(int channel, double dB)
{
    auto it = channels.find(channel);
    if (it == channels.end())
        return;
    it->level = dB;
    sendCommand(channelLevelCommand(channel, dB));
}

void Output::setMuteAll(bool on)
{
    // Channel 999 mutes or unmutes every output at the unit; the records keep their own states.
    sendCommand(channelMuteCommand(999, on));
}

void Output::openChannel(int) {}
void Output::selectChannel(int) {}
void Output::openTwoWay(int) {}
void Output::openEqualizer(int) {}
void Output::openDelay(int) {}
void Output::openLimiter(int) {}

void Output::setTwoWayActive(int, bool) {}
void Output::setEqualizerActive(int, bool) {}
void Output::setDelayActive(int, bool) {}
void Output::setLimiterActive(int, bool) {}

void Output::applyChannelReply(int, const QDomElement &) {}
void Output::applyGeqReply(int, const QDomElement &) {}
void Output::applyPeqReply(int, const QDomElement &) {}
void Output::applyHpfReply(int, const QDomElement &) {}
void Output::applyLpfReply(int, const QDomElement &) {}
void Output::applyDelayReply(int, const QDomElement &) {}
void Output::applyLimiterReply(int, const QDomElement &) {}

void Output::writeOutputConfig(QDomDocument &doc, QDomElement &output)
{
    for (auto it = channels.cbegin(); it != channels.cend(); ++it) {
        QDomElement channel = doc.createElement(QStringLiteral("channel"));
        channel.setAttribute(QStringLiteral("no"), it.key());
        output.appendChild(channel);
    }
}
void Output::readOutputConfig(QDomElement) {}
