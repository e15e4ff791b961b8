#include "channels/input.h"

#include "channels/channelcommands.h"

Input::Input(QWidget *parent)
    : QWidget(parent)
{
    initChannels();
}

Input::~Input() = default;

void Input::initChannels()
{
    for (int ch = 0; ch < 16; ++ch) {
        InputChannel c;
        c.chan = ch;
        c.expander.chan = c.geq.chan = c.peq.chan = ch;
        c.lpf.chan = c.hpf.chan = c.compressor.chan = c.agc.chan = ch;
        channels.insert(ch, c);
    }
}

void Input::setDspMoudle(DspMoudle *page)
{
    overview = page;
}

void Input::sendCommand(const QByteArray &cmd)
{
    if (sendEnabled)
        emit sendCmdSignal(cmd);
}

void Input::setMute(int channel, bool mute)
{
    auto it = channels.find(channel);
    if (it == channels.end())
        return;
    it->mute = mute;
    // Every HChanl command carries the channel's gain as its text.
    sendCommand(channelMuteCommand(channel, mute, QString::number(it->gain)));
}

void Input::setLevel(int channel, double dB)
{
    auto it = channels.find(channel);
    if (it == channels.end())
        return;
    it->level = dB;
    sendCommand(channelLevelCommand(channel, dB));
}

void Input::openChannel(int) {}
void Input::selectChannel(int) {}
void Input::openEqualizer(int) {}
void Input::openExpander(int) {}
void Input::openCompressor(int) {}
void Input::openAgc(int) {}
void Input::openLpFilter(int) {}
void Input::openHpFilter(int) {}

void Input::setEqualizerActive(int, bool) {}
void Input::setExpanderActive(int, bool) {}
void Input::setCompressorActive(int, bool) {}
void Input::setAgcActive(int, bool) {}
void Input::setLpFilterActive(int, bool) {}
void Input::setHpFilterActive(int, bool) {}

void Input::applyChannelReply(int, QDomElement) {}
void Input::applyGeqReply(int, QDomElement) {}
void Input::applyPeqReply(int, QDomElement) {}
void Input::applyHpfReply(int, QDomElement) {}
void Input::applyLpfReply(int, QDomElement) {}
void Input::applyExpanderReply(int, QDomElement) {}
void Input::applyCompressorReply(int, QDomElement) {}
void Input::applyAgcReply(int, QDomElement) {}
void Input::applyGeneratorReply(int, QDomElement) {}

void Input::writeInputConfig(QDomDocument &doc, QDomElement &input)
{
    for (auto it = channels.cbegin(); it != channels.cend(); ++it) {
        QDomElement channel = doc.createElement(QStringLiteral("channel"));
        channel.setAttribute(QStringLiteral("no"), it.key());
        input.appendChild(channel);
    }
}
void Input::readInputConfig(QDomElement) {}
