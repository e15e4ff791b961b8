#pragma once

#include "channels/channelparams.h"
#include "dynamics/blockeditor.h"

#include <QDomElement>
#include <QString>

class Ui_PeqWidget;

// The 8-band parametric equaliser of one input or output: each band's type, frequency, gain,
// Q and ON switch, the block's ACTIVE, and above them the summed response with one numbered
// handle per band to drag its frequency and gain. Every change goes out as one HPeq command
// that carries the whole block. The channel pages bind it to the shown channel's record.
class PeqWidget : public BlockEditorOf<PeqParams>
{
    Q_OBJECT
public:
    static constexpr int kBands = 8;
    // The Q a pass or shelf band starts from, and the shelves keep.
    static constexpr double kFixedQ = 0.7;

    explicit PeqWidget(QWidget *parent = nullptr);
    ~PeqWidget() override;

    void loadPeqParams(bool send);
    // Emits the command of any channel's record at once, whatever the gate holds.
    void sendPeqCommand(const PeqParams &record);
    void sendPeqCommand(const PeqParams *record);
    // The command of the bound record, addressed to the bound channel; empty when unbound.
    QString buildPeqCommand() const;

    static QString peqCommand(const PeqParams &record, int no);
    // Reads an HPeq report into a record (any channel's), held to the controls' ranges.
    void readPeqReply(const QDomElement &reply, PeqParams &record) const;
    // One band of a reply or a file: "opt", "type", "frq" and "wd" where present (Q over
    // qScale), the text always (the gain over gainScale). Codes are kept as they stand.
    static void readBandFields(const QDomElement &band, PeqBandParams &record, double qScale,
                               double gainScale);

    // Hands the eight bands to the plot and redraws the curve once.
    void refreshGraph();
    // Band displays; they do nothing while no record is bound. A box that shows a new value
    // stores it, as a typed one would.
    void showBandFrequencyGain(int band);
    void showBandQ(int band);
    // The band's entry and which of its values are adjustable; stores and sends nothing.
    void showBandType(int band);
    // The band's ON button; emits no click.
    void showBandOn(int band);
    void setGainEditable(int band, bool disable);
    void setQEditable(int band, bool disable);

    // The type combo's entries, the record's codes and the plot's band types. A code without
    // an entry shows as Peaking and draws nothing.
    static int typeCode(int index);
    static int typeIndex(int code);
    static int plotType(int code);

public slots:
    // A handle of the plot dragged to a new frequency and gain.
    void valueChangedSlot(int index, double frequency, double gain);

protected:
    void retranslateForm() override;
    void loadOwnControls() override;

private:
    void typeChosen(int band);
    void bandSwitched(int band, bool on);
    void redrawAfterStore();

    Ui_PeqWidget *ui;
    // Set while one operation changes several controls and redraws once at its end.
    bool redrawHeld = false;
};
