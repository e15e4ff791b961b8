#pragma once

#include "channels/channelparams.h"
#include "dynamics/blockeditor.h"

#include <QDomElement>
#include <QString>

class Ui_DelayWidget;

// The delay of one output: the delay time on a slider, the distance it stands for, and
// ACTIVE. The output page binds it to the shown output's record.
class DelayWidget : public BlockEditorOf<DelayParams>
{
    Q_OBJECT
public:
    explicit DelayWidget(QWidget *parent = nullptr);
    ~DelayWidget() override;

    // How far sound travels in a millisecond.
    static constexpr double kFeetPerMs = 1.126837;
    static constexpr double kMetresPerMs = 0.34346;

    void loadDelayParams(bool send);
    // Shows a time and its distance in the three displays; stores and sends nothing.
    void showDelayDistance(int ms);
    // Emits the command of any output's record at once, whatever the gate holds.
    void sendDelayCommand(const DelayParams &record);
    // The command of the bound record, addressed to the bound channel; empty when unbound.
    QString buildDelayCommand() const;

    static QString delayCommand(const DelayParams &record, int no);
    // Reads an HDly report into a record (any output's), held to the slider's range.
    void readDelayReply(const QDomElement &reply, DelayParams &record) const;

protected:
    void retranslateForm() override;

private:
    Ui_DelayWidget *ui;
};
