#pragma once

#include "channels/channelparams.h"
#include "dynamics/blockeditor.h"

#include <QDomElement>
#include <QString>

class Ui_PassFilter;

// What the input's high-pass and low-pass editors share: one corner frequency on a
// third-octave slider and a box, ACTIVE, and the band on the plot.
class PassFilterEditor : public BlockEditorOf<PassFilterParams>
{
public:
    ~PassFilterEditor() override;

    // Reads an HHpf or HLpf report into a record (any input's), held to the box's range.
    void readPassReply(const QDomElement &reply, PassFilterParams &record) const;

    // A plot handle dragged sideways: the box takes the frequency, rounded to its decimal.
    void valueChangedSlot(int index, double frequency, double gain);

protected:
    enum Kind { HighPass, LowPass };
    PassFilterEditor(Kind kind, QWidget *parent);

    // The loader; an unbound editor writes its debug line and changes nothing.
    void loadPassParams(bool send, const char *unboundMessage);
    static QString passCommand(const char *tag, const PassFilterParams &record, int no);

    void retranslateForm() override;

private:
    void showBand();

    Ui_PassFilter *ui;
};

// The high-pass filter of one input (HHpf).
class HpFilter : public PassFilterEditor
{
    Q_OBJECT
public:
    explicit HpFilter(QWidget *parent = nullptr);

    void loadHpfParams(bool send);
    // Emits the command of any input's record at once, whatever the gate holds.
    void sendHpfCommand(const PassFilterParams &record);
    // The command of the bound record, addressed to the bound channel; empty when unbound.
    QString buildHpfCommand() const;
    static QString hpfCommand(const PassFilterParams &record, int no);
    void readHpfReply(const QDomElement &reply, PassFilterParams &record) const;
};

// The low-pass filter of one input (HLpf).
class LpFilter : public PassFilterEditor
{
    Q_OBJECT
public:
    explicit LpFilter(QWidget *parent = nullptr);

    void loadLpfParams(bool send);
    void sendLpfCommand(const PassFilterParams &record);
    QString buildLpfCommand() const;
    static QString lpfCommand(const PassFilterParams &record, int no);
    void readLpfReply(const QDomElement &reply, PassFilterParams &record) const;
};
