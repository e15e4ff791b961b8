#pragma once

#include "channels/channelparams.h"
#include "dynamics/dynamicseditor.h"

#include <QDomElement>
#include <QString>

class Ui_CompressorWidget;

// The compressor of one input: the expander's values and the make-up gain, ACTIVE, the unit's
// gain reduction and output level. The input page binds it to the shown input's record.
class CompressorWidget : public DynamicsEditor<CompressorParams>
{
    Q_OBJECT
public:
    explicit CompressorWidget(QWidget *parent = nullptr);
    ~CompressorWidget() override;

    void loadCompressorParams(bool send);
    // Emits the command of any input's record at once, whatever the gate holds.
    void sendCompressorCommand(const CompressorParams &record);
    // The command of the bound record, addressed to the bound channel; empty when unbound.
    QString buildCompressorCommand() const;

    // The make-up gain travels as the element's text, after the knee.
    static QString compressorCommand(const CompressorParams &record, int no);
    // Reads an HCom parameter report into a record (any input's), held to the controls' ranges.
    void readCompressorReply(const QDomElement &reply, CompressorParams &record) const;

protected:
    void retranslateForm() override;

private:
    Ui_CompressorWidget *ui;
};
