#pragma once

#include "channels/channelparams.h"
#include "dynamics/blockeditor.h"

#include <QDomElement>
#include <QString>

class Ui_Limiter;

// The limiter of one output: threshold, release and ACTIVE, with the unit's gain reduction
// and output level. The output page binds it to the shown output's record.
class Limiter : public BlockEditorOf<LimiterParams>
{
    Q_OBJECT
public:
    explicit Limiter(QWidget *parent = nullptr);
    ~Limiter() override;

    void loadLimiterParams(bool send);
    // Emits the command of any output's record at once, whatever the gate holds.
    void sendLimiterCommand(const LimiterParams &record);
    // The command of the bound record, addressed to the bound channel; empty when unbound.
    QString buildLimiterCommand() const;

    static QString limiterCommand(const LimiterParams &record, int no);
    // Reads an HLmt parameter report into a record (any output's), held to the controls' ranges.
    void readLimiterReply(const QDomElement &reply, LimiterParams &record) const;

protected:
    void retranslateForm() override;

private:
    Ui_Limiter *ui;
};
