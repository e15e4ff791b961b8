/*
 * Builds, reads and shows the automatic gain control settings of one input channel on top of the
 * generic block editor. The constructor declares the paired boxes and sliders, the ACTIVE switch,
 * the title and the two meters, and the frame then stores, clamps and sends them. agcText formats
 * every command text from a record's fields, scaling level, rate and gain by 10, while ownCommand
 * and the public builders choose between the gated and the direct path. The hidden voice-activity
 * checkbox is kept in step with the record's type field.
 */
#include "dynamics/agcwidget.h"

#include "dynamics/blockreply.h"
#include "forms/agcwidgetform.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

// Fills the pattern's %1..%7 in order; the three scaled fields go out at ten times their record
// value, e.g. lvl 2.5 is written as "25", and the reals keep six significant digits.
QString agcText(const char *pattern, const AgcParams &record)
{
    return QString::fromLatin1(pattern)
        .arg(record.chan)
        .arg(record.opt)
        .arg(record.type)
        .arg(record.thrd, 0, 'g', 6)
        .arg(record.lvl * 10, 0, 'g', 6)
        .arg(record.rate * 10, 0, 'g', 6)
        .arg(record.gain * 10, 0, 'g', 6);
}

} // namespace

AgcWidget::AgcWidget(QWidget *parent)
    : BlockEditorOf<AgcParams>(parent)
    , ui(new Ui_AgcWidget)
{
    ui->setupUi(this);
    // A factor of 10 puts the slider one step per tenth, so a box value of 2.5 sits at position
    // 25.
    addPair(ui->lvlDoubleSpinBox, ui->lvlSlider, 10, &AgcParams::lvl);
    addPair(ui->rateDoubleSpinBox, ui->rateSlider, 10, &AgcParams::rate);
    addPair(ui->gainDoubleSpinBox, ui->gainSlider, 10, &AgcParams::gain);
    // The slider stands for whole dB, cut toward zero from the box's tenth.
    addPair(ui->thrdDoubleSpinBox, ui->thrdSlider, SliderScale(1, SliderScale::TowardZero),
            &AgcParams::thrd);
    // opt is an int field, so the switch stores 1 for on and 0 for off.
    addActiveSwitch(ui->activePushBtn, &AgcParams::opt);
    // The input template also serves outputs, since no output template is given.
    setTitle(ui->titlLabel, QT_TRANSLATE_NOOP("AgcWidget", "AGC INPUT CHANNEL %1"));
    setResizeFrame(ui->frame_5);
    setLevelMeter(ui->inMeterWidget, Level);
    setLevelMeter(ui->outMeterWidget, OutputLevel);
    // These two are hidden, and the record's type still goes out in each command.
    ui->label_4->hide();
    ui->vadCheckBox->hide();
}

AgcWidget::~AgcWidget()
{
    delete ui;
}

QString AgcWidget::agcCommand(const AgcParams &record)
{
    return agcText("<HAgc no=\"%1\" opt=\"%2\" type=\"%3\" thrd=\"%4\" lvl=\"%5\" "
                   "rate=\"%6\">%7</HAgc>\n",
                   record);
}

QString AgcWidget::publicAgcCommand(const AgcParams &record)
{
    return agcText("<HAgc no=\"%1\" opt=\"%2\" type=\"%3\"  thrd=\"%4\" lvl=\"%5\" "
                   "rate=\"%6\">%7</HAgc>\n",
                   record);
}

QString AgcWidget::ownCommand(int) const
{
    // The part is ignored, and the command is addressed to the record's own chan rather than to
    // the bound channel.
    return params ? agcCommand(*params) : QString();
}

void AgcWidget::readAgcReply(const QDomElement &reply, AgcParams &record) const
{
    using Field = ReplyField<AgcParams>;
    // readReplyFields writes lvl, rate and gain into the record scaled by 10, and clampToControls
    // then holds every paired field to its box's range.
    readReplyFields(reply, record,
                    {Field::integer("opt", &AgcParams::opt), Field::integer("type", &AgcParams::type),
                     Field::real("thrd", &AgcParams::thrd), Field::real("lvl", &AgcParams::lvl, 10),
                     Field::real("rate", &AgcParams::rate, 10),
                     Field::real(nullptr, &AgcParams::gain, 10)});
    clampToControls(record);
}

void AgcWidget::loadAgcParams(bool send)
{
    loadControls(send);
}

void AgcWidget::loadOwnControls()
{
    // Only called inside a load, which first checks that params is bound; setChecked emits no
    // clicked signal, so the load does not reach the slot below.
    ui->vadCheckBox->setChecked(params->type != 0);
}

void AgcWidget::on_vadCheckBox_clicked(bool checked)
{
    if (!params)
        return;
    // Goes through the send gate, unlike sendAgcCommand.
    params->type = checked ? 1 : 0;
    sendOwnCommand(0);
}

void AgcWidget::sendAgcCommand(const AgcParams &record)
{
    emitCommand(publicAgcCommand(record));
}

QString AgcWidget::buildAgcCommand() const
{
    // Empty while no record is bound.
    return ownCommand(0);
}

void AgcWidget::setInputMeterLevel(int dB)
{
    // Reported under the bound channel, so it is kept for that channel's meter slot and shown at
    // once.
    reportMeter(Level, channel, dB);
}

void AgcWidget::setOutputMeterLevel(int dB)
{
    reportMeter(OutputLevel, channel, dB);
}

void AgcWidget::retranslateForm()
{
    ui->retranslateUi(this);
}
