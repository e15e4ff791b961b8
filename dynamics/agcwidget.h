#pragma once

#include "channels/channelparams.h"
#include "dynamics/blockeditor.h"

#include <QDomElement>
#include <QString>

class Ui_AgcWidget;

// The automatic gain control of one input: target level, ratio, maximum gain, threshold and
// ACTIVE, with the unit's input and output levels of the block. The voice-activity switch is
// hidden; its value still travels in every command. The input page binds it to the shown
// input's record.
class AgcWidget : public BlockEditorOf<AgcParams>
{
    Q_OBJECT
public:
    explicit AgcWidget(QWidget *parent = nullptr);
    ~AgcWidget() override;

    void loadAgcParams(bool send);
    // Emits the command of any input's record at once, whatever the gate holds.
    void sendAgcCommand(const AgcParams &record);
    // The command of the bound record; empty when unbound.
    QString buildAgcCommand() const;

    void setInputMeterLevel(int dB);
    void setOutputMeterLevel(int dB);

    // The two texts the unit takes: the editor's own, and the public builder's, which has
    // two blanks before "thrd".
    static QString agcCommand(const AgcParams &record);
    static QString publicAgcCommand(const AgcParams &record);
    // Reads an HAgc parameter report into a record (any input's), held to the controls' ranges.
    void readAgcReply(const QDomElement &reply, AgcParams &record) const;

protected:
    QString ownCommand(int part) const override;
    void retranslateForm() override;
    void loadOwnControls() override;

private slots:
    void on_vadCheckBox_clicked(bool checked);

private:
    Ui_AgcWidget *ui;
};
