#pragma once

#include "channels/blockpages.h"
#include "channels/channelparams.h"

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QMap>
#include <QString>
#include <QWidget>

class DelayWidget;
class DspMoudle;
class GraphicEQ;
class HPLPFilter;
class Limiter;
class PeqWidget;
class QButtonGroup;
class Ui_Output;

// The output page: one record per output channel 100..115, the channel strip and the hosted
// block editors of the selected output.
class Output : public QWidget
{
    Q_OBJECT
public:
    explicit Output(QWidget *parent = nullptr);
    ~Output() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    void setDspMoudle(DspMoudle *page);

    void setMute(int channel, bool mute);
    void setLevel(int channel, double dB);
    void setMuteAll(bool on);

    void openChannel(int channel);
    void selectChannel(int channel);
    void refreshStrip(int channel, bool send);
    void openTwoWay(int channel);
    void openEqualizer(int channel);
    void openDelay(int channel);
    void openLimiter(int channel);

    void setTwoWayActive(int channel, bool on);
    void setEqualizerActive(int channel, bool on);
    void setDelayActive(int channel, bool on);
    void setLimiterActive(int channel, bool on);

    void applyChannelReply(int no, const QDomElement &element);
    void applyGeqReply(int no, const QDomElement &element);
    void applyPeqReply(int no, const QDomElement &element);
    void applyHpfReply(int no, const QDomElement &element);
    void applyLpfReply(int no, const QDomElement &element);
    void applyDelayReply(int no, const QDomElement &element);
    void applyLimiterReply(int no, const QDomElement &element);

    // The "output" element of the configuration file: every output written; outputs 1 to 8
    // read from it, then every output sent.
    void writeOutputConfig(QDomDocument &doc, QDomElement &output);
    void readOutputConfig(QDomElement output);
    // Sends every output's state and brings the strip, the editors, the fader strip and the
    // overview in line.
    void sendAllChannels();

    static QString buildMuteCommand(int channel, bool mute);
    static QString buildInvertCommand(int channel, bool invert);
    static QString buildLevelCommand(int channel, double dB);

    // The send gate of the page's own commands: cleared while the page fills its controls.
    bool sendEnabled = true;
    void sendCommand(const QByteArray &bytes);

signals:
    void sendCmdSignal(QByteArray cmd);
    void setMuteAllSignal(bool muted);
    void setMuteSignal(int channel, bool mute);
    void levelChangedSignal(int channel, double dB);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

public slots:
    // The editors' setActive: the overview's indicator of the block follows.
    void setTwoWayActiveSlot(int channel, bool on);
    void setGraphicActiveSlot(int channel, bool on);
    void setDelayActiveSlot(int channel, bool on);
    void setLimiterActiveSlot(int channel, bool on);

private slots:
    void on_outputBtn_toggled(bool checked);
    void on_muteBtn_clicked(bool checked);
    void on_muteBtn2_clicked(bool checked);
    void on_invrtBtn2_clicked(bool checked);
    void on_invrtBtn_clicked(bool checked);
    void on_chanComboBox_activated(int index);

private:
    friend class TstOutput;
    friend class TstOutputBlocks;
    friend class TstPeqBlocks;
    friend class TstBlockReplies;

    void initChannels();
    void createBlockPages();
    void connectBlockPages();
    void applyCrossoverReply(int no, const QDomElement &element, bool highPass);
    void readChannelConfig(const QDomElement &element, OutputChannel &c);
    void muteClicked(bool checked);
    void invertClicked(bool checked);

    Ui_Output *ui = nullptr;
    QMap<int, OutputChannel> channels;
    DspMoudle *overview = nullptr;
    HPLPFilter *hplpFilter = nullptr;
    // In no stack and owned by the page: bound to output 1 for the page's life.
    GraphicEQ *graphicEQ = nullptr;
    PeqWidget *peqWidget = nullptr;
    DelayWidget *delayWidget = nullptr;
    Limiter *limiter = nullptr;
    QButtonGroup *pageButtons = nullptr;
    int currentChannel = 100;
    BlockPages<OutputChannel> blockPages{channels, currentChannel};
};
