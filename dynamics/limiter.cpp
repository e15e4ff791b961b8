/*
 * Edits one output's limiter: a threshold in tenths, a release in whole milliseconds, ACTIVE, and
 * the unit's gain-reduction and level meters. Records become HLmt commands, and HLmt reports are
 * read back, each attribute only where present, then held to the controls' ranges.
 */
#include "dynamics/limiter.h"

#include "dynamics/blockreply.h"
#include "forms/limiterform.h"

#include <QFrame>
#include <QPushButton>

Limiter::Limiter(QWidget *parent)
    : BlockEditorOf<LimiterParams>(parent)
    , ui(new Ui_Limiter)
{
    ui->setupUi(this);
    setCommand(&Limiter::limiterCommand);
    addPair(ui->thrdDoubleSpinBox, ui->thrdSlider, 10, &LimiterParams::thrd);
    addPair(ui->rlstmSpinBox, ui->rlstmSlider, 1, &LimiterParams::rlstm);
    addActiveSwitch(ui->activePushBtn, &LimiterParams::opt);
    setTitle(ui->titlLabel, QT_TRANSLATE_NOOP("Limiter", "LIMITER OUTPUT CHANNEL %1"));
    setResizeFrame(ui->frame_4);
    setGainReductionBar(ui->grProgressBar);
    setLevelMeter(ui->meterWidget);
}

Limiter::~Limiter()
{
    delete ui;
}

void Limiter::readLimiterReply(const QDomElement &reply, LimiterParams &record) const
{
    using Field = ReplyField<LimiterParams>;
    // A report without thrd keeps the record's threshold; one with thrd="-65" sets it to -6.5.
    readReplyFields(reply, record,
                    {Field::integer("opt", &LimiterParams::opt),
                     Field::real("thrd", &LimiterParams::thrd, 10),
                     Field::integer("rlstm", &LimiterParams::rlstm)});
    clampToControls(record);
}

QString Limiter::limiterCommand(const LimiterParams &record, int no)
{
    // Example: opt 1, threshold -6.5 and release 200 on output 2 give <HLmt no="2" opt="1"
    // thrd="-65" rlstm="200"></HLmt>.
    return QStringLiteral("<HLmt no=\"%1\" opt=\"%2\" thrd=\"%3\" rlstm=\"%4\"></HLmt>\n")
        .arg(no)
        .arg(record.opt)
        .arg(record.thrd * 10, 0, 'g', 6)
        .arg(record.rlstm);
}

void Limiter::loadLimiterParams(bool send)
{
    loadControls(send);
}

void Limiter::sendLimiterCommand(const LimiterParams &record)
{
    emitRecordCommand(record);
}

QString Limiter::buildLimiterCommand() const
{
    return ownCommand(0);
}

void Limiter::retranslateForm()
{
    ui->retranslateUi(this);
}
