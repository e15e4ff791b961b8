#pragma once

#include "channels/channelparams.h"
#include "dynamics/dynamicseditor.h"

#include <QDomElement>
#include <QString>

class Ui_ExpanderWidget;

// The expander of one input: threshold, ratio, knee, attack, release and ACTIVE, with the
// unit's gain reduction. The input page binds it to the shown input's record.
class ExpanderWidget : public DynamicsEditor<ExpanderParams>
{
    Q_OBJECT
public:
    explicit ExpanderWidget(QWidget *parent = nullptr);
    ~ExpanderWidget() override;

    void loadExpanderParams(bool send);
    // Emits the command of any input's record at once, whatever the gate holds.
    void sendExpanderCommand(const ExpanderParams &record);
    // The command of the bound record, addressed to the bound channel; empty when unbound.
    QString buildExpanderCommand() const;

    static QString expanderCommand(const ExpanderParams &record, int no);
    // Reads an HExp parameter report into a record (any input's), held to the controls' ranges.
    void readExpanderReply(const QDomElement &reply, ExpanderParams &record) const;

protected:
    void retranslateForm() override;

private:
    Ui_ExpanderWidget *ui;
};
