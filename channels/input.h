#pragma once

#include "channels/blockpages.h"
#include "channels/channelparams.h"

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QMap>
#include <QWidget>

class AgcWidget;
class CompressorWidget;
class DspMoudle;
class ExpanderWidget;
class GraphicEQ;
class HpFilter;
class LpFilter;
class PeqWidget;
class QButtonGroup;
class Ui_Input;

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

    // The "input" element of the configuration file: every channel written; channels 1 to 8
    // read from it, then every channel sent.
    void writeInputConfig(QDomDocument &doc, QDomElement &input);
    void readInputConfig(QDomElement input);
    // Sends every channel's state and brings the strip, the editors and the overview in line.
    void sendAllChannels();

    // The record of a channel, or null when the channel has none; never creates one.
    const InputChannel *channelRecord(int channel) const;

    // The channel commands; every HChanl command carries the channel's gain as its text.
    static QByteArray buildChannelCommand(const InputChannel &c);
    static QByteArray buildMuteCommand(int channel, bool mute, int gain);
    static QByteArray buildPhantomCommand(int channel, bool phantom, int gain);
    static QByteArray buildInvertCommand(int channel, bool invert, int gain);
    static QByteArray buildGainCommand(int channel, int gain);
    static QByteArray buildLevelCommand(int channel, double dB);
    static QByteArray buildGeneratorCommand(const InputChannel &c);

    // The sine frequency slider: 10000 positions between neighbouring breakpoints.
    static int frequencyToSlider(double hz);
    static double sliderToFrequency(int position);

    // The send gate: cleared while the page fills its controls.
    bool sendEnabled = true;
    void sendCommand(const QByteArray &cmd);

signals:
    void sendCmdSignal(QByteArray cmd);
    void setMuteSignal(int channel, bool mute);
    void levelChangedSignal(int channel, double dB);

public slots:
    // The editors' setActive: the overview's indicator of the block follows.
    void setGraphicActiveSlot(int channel, bool on);
    void setExpanderActiveSlot(int channel, bool on);
    void setCompressorActiveSlot(int channel, bool on);
    void setAgcActiveSlot(int channel, bool on);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void on_invrtBtn_clicked(bool checked);
    void on_phpowBtn_clicked(bool checked);
    void on_muteBtn_clicked(bool checked);
    void on_upGainPushButton_clicked();
    void on_downGainPushButton_clicked();
    void on_gainSpinBox_editingFinished();
    void on_gainSpinBox_valueChanged(int value);
    void on_whiteBtn_clicked(bool checked);
    void on_pinkBtn_clicked(bool checked);
    void on_sineBtn_clicked(bool checked);
    void on_sineBtn_toggled(bool checked);
    void on_frequencyDubSBox_valueChanged(double hz);
    void on_frequencySlider_valueChanged(int position);
    void on_ngLevelDubSBox_valueChanged(double dB);
    void on_ngLevelSlider_valueChanged(int position);
    void on_chanComboBox_activated(int index);
    void on_inputBtn_toggled(bool checked);

private:
    friend class TstInput;
    friend class TstInputBlocks;
    friend class TstInputFilters;
    friend class TstPeqBlocks;
    friend class TstBlockReplies;

    void initChannels();
    void fillChannelCombo();
    void createBlockEditors();
    void connectBlockEditors();
    void openBlock(int channel, BlockEditor *editor);
    void formPageGroup();
    void refreshStrip(int channel, bool send);
    void refreshGenerator(int channel, bool send);
    void readChannelConfig(const QDomElement &element, InputChannel &c);
    void holdToControls(InputChannel &c) const;
    void placeGeneratorSliders();
    void setFrequencyControlsEnabled(bool on);
    void selectSource(int type, bool on);
    InputChannel &current() { return channels[currentChannel]; }

    Ui_Input *ui = nullptr;
    QButtonGroup *pageGroup = nullptr;
    DspMoudle *overview = nullptr;
    QMap<int, InputChannel> channels;
    int currentChannel = 0;
    // Set while a generator box moves its slider (also when a refresh or reply sets the box).
    bool boxMovingSlider = false;
    // Set while a refresh shows the record in the generator boxes: they store nothing then.
    bool fillingGenerator = false;
    ExpanderWidget *expanderWidget = nullptr;
    PeqWidget *peqWidget = nullptr;
    // In no stack and owned by the page: bound to input 1 for the page's life.
    GraphicEQ *graphicEQ = nullptr;
    LpFilter *lpFilter = nullptr;
    CompressorWidget *compressorWidget = nullptr;
    AgcWidget *agcWidget = nullptr;
    HpFilter *hpFilter = nullptr;
    BlockPages<InputChannel> blockPages{channels, currentChannel};
};
