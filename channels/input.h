#pragma once

#include "channels/channelparams.h"

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QMap>
#include <QWidget>

class DspMoudle;

// The input page: one record per input channel 0..15, the channel strip and the hosted
// block editors of the selected input.
class Input : public QWidget
{
    Q_OBJECT
public:
    explicit Input(QWidget *parent = nullptr);
    ~Input() override;

    void setDspMoudle(DspMoudle *page);

    void setMute(int channel, bool mute);
    void setLevel(int channel, double dB);

    void openChannel(int channel);
    void selectChannel(int channel);
    void openEqualizer(int channel);
    void openExpander(int channel);
    void openCompressor(int channel);
    void openAgc(int channel);
    void openLpFilter(int channel);
    void openHpFilter(int channel);

    void setEqualizerActive(int channel, bool on);
    void setExpanderActive(int channel, bool on);
    void setCompressorActive(int channel, bool on);
    void setAgcActive(int channel, bool on);
    void setLpFilterActive(int channel, bool on);
    void setHpFilterActive(int channel, bool on);

    void applyChannelReply(int channel, QDomElement reply);
    void applyGeqReply(int channel, QDomElement reply);
    void applyPeqReply(int channel, QDomElement reply);
    void applyHpfReply(int channel, QDomElement reply);
    void applyLpfReply(int channel, QDomElement reply);
    void applyExpanderReply(int channel, QDomElement reply);
    void applyCompressorReply(int channel, QDomElement reply);
    void applyAgcReply(int channel, QDomElement reply);
    void applyGeneratorReply(int channel, QDomElement reply);

    void writeInputConfig(QDomDocument &doc, QDomElement &input);
    void readInputConfig(QDomElement input);

    // The send gate: cleared while the page fills its controls.
    bool sendEnabled = true;
    void sendCommand(const QByteArray &cmd);

signals:
    void sendCmdSignal(QByteArray cmd);
    void setMuteSignal(int channel, bool mute);
    void levelChangedSignal(int channel, double dB);

private:
    void initChannels();

    DspMoudle *overview = nullptr;
    QMap<int, InputChannel> channels;
    int currentChannel = 0;
};
