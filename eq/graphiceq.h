#pragma once

#include "channels/channelparams.h"
#include "dynamics/blockeditor.h"

#include <QDomElement>
#include <QMap>
#include <QString>

class QSlider;
class Ui_GraphicEQ;

// The 10-band graphic equaliser of one channel: a whole-dB gain per octave band from -18 to
// +18 dB and ACTIVE, drawn as one curve whose handles move the gains. Its one command carries
// all ten bands. Each channel page keeps one bound to its first channel.
class GraphicEQ : public BlockEditorOf<GeqParams>
{
    Q_OBJECT
public:
    explicit GraphicEQ(QWidget *parent = nullptr);
    ~GraphicEQ() override;

    static constexpr int kBands = 10;
    static constexpr int kMaxGain = 18;

    // Band index 0..9 to its slider, bandSlider1 to bandSlider10.
    QMap<int, QSlider *> bandSliders;

    void loadGeqParams(bool send);
    // Emits the command of any channel's record at once, whatever the gate holds.
    void sendGeqCommand(const GeqParams &record);
    // The command of the bound record, addressed to the bound channel; empty when unbound.
    QString buildGeqCommand() const;

    static QString geqCommand(const GeqParams &record, int no);
    // Reads an HGeq report into a record (any channel's), its gains held to -18..18 dB.
    void readGeqReply(const QDomElement &reply, GeqParams &record) const;

public slots:
    // A plot handle dragged to a level: its band's slider takes the whole dB toward zero.
    void valueChangedSlot(int index, double frequency, double gain);

protected:
    void retranslateForm() override;
    void loadOwnControls() override;

private slots:
    void on_resetBtn_clicked();

private:
    Ui_GraphicEQ *ui;
};
