/*
 * Edits one output's delay: the slider sets the time in whole milliseconds, and each shown time is
 * also given in feet and metres. Records become HDly commands carrying bypass and the time as the
 * element's text. HDly reports are read back with both fields always taken, so an absent attribute
 * or an empty text counts as 0.
 */
#include "dynamics/delaywidget.h"

#include "dynamics/blockreply.h"
#include "forms/delaywidgetform.h"

#include <QDebug>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

DelayWidget::DelayWidget(QWidget *parent)
    : BlockEditorOf<DelayParams>(parent)
    , ui(new Ui_DelayWidget)
{
    ui->setupUi(this);
    setCommand(&DelayWidget::delayCommand);
    // The time box only displays: the slider is the pair's one input.
    PairHooks hooks;
    hooks.shown = [this](double ms) { showDelayDistance(int(ms)); };
    // The shown hook sends each displayed time through showDelayDistance, which fills the
    // millisecond box and the feet and metre boxes together.
    addPair(ui->DelayTimeSpinBox, ui->delayTimeSlider, 1, &DelayParams::delayTime, 0, hooks);
    addActiveSwitch(ui->activeBtn, &DelayParams::bypass);
    setTitle(ui->titleLabel, QT_TRANSLATE_NOOP("DelayWidget", "DELAY OUTPUT CHANNEL %1"));
    setResizeFrame(ui->frame);
}

DelayWidget::~DelayWidget()
{
    delete ui;
}

QString DelayWidget::delayCommand(const DelayParams &record, int no)
{
    // Example: bypass on with 12 ms for output 3 gives <HDly no="3" bypass="1">12</HDly>.
    return QStringLiteral("<HDly no=\"%1\" bypass=\"%2\">%3</HDly>\n")
        .arg(no)
        .arg(record.bypass ? 1 : 0)
        .arg(record.delayTime);
}

void DelayWidget::readDelayReply(const QDomElement &reply, DelayParams &record) const
{
    using Field = ReplyField<DelayParams>;
    readReplyFields(reply, record,
                    {Field::flag("bypass", &DelayParams::bypass, ReplyPresence::Always),
                     Field::integer(nullptr, &DelayParams::delayTime, ReplyPresence::Always)});
    clampToControls(record);
}

void DelayWidget::loadDelayParams(bool send)
{
    if (!params)
        qDebug() << "lpModule is null ";
    loadControls(send);
}

void DelayWidget::showDelayDistance(int ms)
{
    // The time box is the pair's display: setting it here must not count as an edit.
    const QSignalBlocker blocker(ui->DelayTimeSpinBox);
    ui->DelayTimeSpinBox->setValue(ms);
    // At 10 ms the boxes show about 11.27 feet and 3.43 metres.
    ui->feetTimeDoubleSpinBox->setValue(ms * kFeetPerMs);
    ui->meterTimeDoubleSpinBox->setValue(ms * kMetresPerMs);
}

void DelayWidget::sendDelayCommand(const DelayParams &record)
{
    emitRecordCommand(record);
}

QString DelayWidget::buildDelayCommand() const
{
    return ownCommand(0);
}

void DelayWidget::retranslateForm()
{
    ui->retranslateUi(this);
}
