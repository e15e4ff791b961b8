/*
 * Builds the home page from the generated form, indexes each strip's mute, block-switch and name
 * widgets by channel number, and turns every button press into one pushButtonClicked carrying
 * block type, channel, action and checked state. Input strip n maps to channel n - 1 and output
 * strip n to 99 + n, while global blocks use channel -1. Other pages drive the indicators back
 * through the setters, which look the button up in those maps. Switching a block on passes through
 * switchClicked, which may refuse it under CPU load; switching off and opening a block's page are
 * never refused.
 */
#include "overview/dspmoudle.h"

#include <QEvent>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>

#include "forms/dspmoudleform.h"
#include "widgets/channelnames.h"
#include "widgets/cpuload.h"
#include "widgets/updatesuccessfuldialog.h"

namespace {
// Output channels start here: output strip index i is channel 100 + i, so input and output widgets
// can share one map without their keys overlapping for the strip counts used.
constexpr int kOutputChannelBase = 100;
}

DspMoudle::DspMoudle(QWidget *parent)
    : QWidget(parent), ui(new Ui_DspMoudle)
{
    // Registering the enums lets pushButtonClicked travel over queued connections, which need
    // these types known to the meta-type system at run time.
    qRegisterMetaType<BUTTONTYPE>("BUTTONTYPE");
    qRegisterMetaType<EXTRABUTTONTYPE>("EXTRABUTTONTYPE");

    // setupUi must run before mapStripWidgets, which reads the strip widgets it creates; it also
    // connects the on_... slots by name.
    ui->setupUi(this);
    mapStripWidgets();

    // Neither scroll area scrolls vertically: the bar is hidden and also disabled.
    for (QScrollArea *area : {ui->scrollArea, ui->scrollArea_2}) {
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->verticalScrollBar()->setEnabled(false);
    }
}

DspMoudle::~DspMoudle()
{
    // ui is created in the constructor and owned solely by this object.
    delete ui;
}

void DspMoudle::mapStripWidgets()
{
    // Strip index i is keyed as i for its input widgets and 100 + i for its output widgets, so
    // index 2 gives channels 2 and 102. Input strips carry Geq, Comp, Exp and Agc switches; output
    // strips carry Geq, Twoway, Delay and Lim.
    for (int i = 0; i < Ui_DspMoudle::StripCount; ++i) {
        const DspStripUi &in = ui->input[i];
        const int inChan = i;
        muteBtnMap.insert(inChan, in.muteBtn);
        geqActiveBtnMap.insert(inChan, in.activeBtn[DspStripUi::InGeq]);
        compActiveBtnMap.insert(inChan, in.activeBtn[DspStripUi::InComp]);
        expActiveBtnMap.insert(inChan, in.activeBtn[DspStripUi::InExp]);
        agcActiveBtnMap.insert(inChan, in.activeBtn[DspStripUi::InAgc]);
        lineEditMap.insert(inChan, in.lineEdit);
        showNameStart(in.lineEdit);

        const DspStripUi &out = ui->output[i];
        const int outChan = kOutputChannelBase + i;
        muteBtnMap.insert(outChan, out.muteBtn);
        geqActiveBtnMap.insert(outChan, out.activeBtn[DspStripUi::OutGeq]);
        twowayActiveBtnMap.insert(outChan, out.activeBtn[DspStripUi::OutTwoway]);
        delayActiveBtnMap.insert(outChan, out.activeBtn[DspStripUi::OutDelay]);
        limActiveBtnMap.insert(outChan, out.activeBtn[DspStripUi::OutLim]);
        lineEditMap.insert(outChan, out.lineEdit);
        showNameStart(out.lineEdit);
    }
}

void DspMoudle::setChecked(const QMap<int, QPushButton *> &map, int chan, bool on)
{
    // const lookup: an unknown channel must not add an entry
    const auto it = map.constFind(chan);
    // A null widget in the map is skipped too. Programmatic setChecked does not emit clicked, so
    // the indicator setters never cause a pushButtonClicked.
    if (it != map.constEnd() && it.value())
        it.value()->setChecked(on);
}

// Each setter picks its block's map; channels absent from it are ignored, e.g. an input channel
// passed to setLimActiveBtn, since limActiveBtnMap holds outputs only.
void DspMoudle::setMuteBtn(int chan, bool on) { setChecked(muteBtnMap, chan, on); }
void DspMoudle::setGeqActiveBtn(int chan, bool on) { setChecked(geqActiveBtnMap, chan, on); }
void DspMoudle::setDelayActiveBtn(int chan, bool on) { setChecked(delayActiveBtnMap, chan, on); }
void DspMoudle::setTwowayActiveBtn(int chan, bool on) { setChecked(twowayActiveBtnMap, chan, on); }
void DspMoudle::setLimActiveBtn(int chan, bool on) { setChecked(limActiveBtnMap, chan, on); }
void DspMoudle::setAgcActiveBtn(int chan, bool on) { setChecked(agcActiveBtnMap, chan, on); }
void DspMoudle::setCompActiveBtn(int chan, bool on) { setChecked(compActiveBtnMap, chan, on); }
void DspMoudle::setExpActiveBtn(int chan, bool on) { setChecked(expActiveBtnMap, chan, on); }
// AEC, ANS and FBS are single global switches, so their setters take no channel.
void DspMoudle::setAecActiveBtn(bool on) { ui->aecActiveBtn->setChecked(on); }
void DspMoudle::setAnsActiveBtn(bool on) { ui->ansActiveBtn->setChecked(on); }
void DspMoudle::setFbsActiveBtn(bool on) { ui->fbsActiveBtn->setChecked(on); }

void DspMoudle::setDuckerActiveBtn(bool on)
{
    // The page shows no ducker.
    Q_UNUSED(on);
}

void DspMoudle::setChannelName(int chan, const QString &name)
{
    // Same lookup rule as setChecked: unknown channels and null fields are ignored.
    const auto it = lineEditMap.constFind(chan);
    if (it != lineEditMap.constEnd() && it.value())
        setChannelNameText(it.value(), name);
}

void DspMoudle::switchClicked(QPushButton *button, BUTTONTYPE type, int chan, bool checked,
                              int threshold)
{
    // Only switching on is guarded; unchecking always reaches the signal. A refused click has
    // already toggled the button, so it is unchecked again and no signal is sent, leaving
    // listeners unaware of the attempt.
    if (checked && isCpuOverloaded(threshold)) {
        button->setChecked(false);
        showCpuOverloadMessage();
        return;
    }
    emit pushButtonClicked(type, chan, EBT_ACTIVE, checked);
}

void DspMoudle::showCpuOverloadMessage()
{
    // Shown only when a switch-on has been refused; the dialog member is passed along with the
    // text.
    UpdateSuccessfulDialog::showNotice(
        messageDialog, this,
        tr("The CPU usage is so high \nthat you can't enable any more DSP modules!"));
}

void DspMoudle::resizeEvent(QResizeEvent *event)
{
    // Centres the frame once the widget is more than 20 px wider than it: width 1000 and frame 800
    // give slack 200 and x = 95. With slack 20 or less, or a narrower widget, the frame sits at x
    // = 0; y is kept.
    const int slack = event->size().width() - ui->frame->width();
    const int x = slack > 20 ? slack / 2 - 5 : 0;
    ui->frame->move(x, ui->frame->y());
    QWidget::resizeEvent(event);
}

void DspMoudle::changeEvent(QEvent *event)
{
    // The base handler runs first; on a language change retranslateUi reloads the form's
    // translated texts.
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

// Button slots. Strip n is input channel n - 1 and output channel 99 + n.

#define DSP_IN(n) (n - 1)
// DSP_OUT(3) gives 100 + 3 - 1 = 102, matching mapStripWidgets' 100 + i for strip index 2.
#define DSP_OUT(n) (kOutputChannelBase + n - 1)
// Per input block, the plain button opens the block's page and the Active button goes through the
// CPU guard with kBlockGuardThreshold, passing the strip's own widget so a refusal can uncheck it.
#define DSP_IN_BLOCK(n, Name, Index, type)                                                      \
    void DspMoudle::on_input##n##Name##Btn_clicked()                                           \
    {                                                                                          \
        emit pushButtonClicked(type, DSP_IN(n), EBT_OPEN, false);                              \
    }                                                                                          \
    void DspMoudle::on_input##n##Name##ActiveBtn_clicked(bool checked)                         \
    {                                                                                          \
        switchClicked(ui->input[n - 1].activeBtn[DspStripUi::Index], type, DSP_IN(n), checked, \
                      kBlockGuardThreshold);                                                   \
    }
// Output block switch, guarded like the input ones; open slots come from DSP_OUT_OPEN so the Geq
// open slot can be generated apart from the strip.
#define DSP_OUT_SWITCH(n, Name, Index, type)                                                     \
    void DspMoudle::on_output##n##Name##ActiveBtn_clicked(bool checked)                          \
    {                                                                                            \
        switchClicked(ui->output[n - 1].activeBtn[DspStripUi::Index], type, DSP_OUT(n), checked, \
                      kBlockGuardThreshold);                                                     \
    }
// Open action only, so status is always false.
#define DSP_OUT_OPEN(n, Name, type)                                                               \
    void DspMoudle::on_output##n##Name##Btn_clicked()                                           \
    {                                                                                          \
        emit pushButtonClicked(type, DSP_OUT(n), EBT_OPEN, false);                             \
    }

// Mute sends its checked state unguarded; the name field reports each user edit as
// nameChangeSignal for channel n - 1.
#define DSP_INPUT_STRIP(n)                                                                     \
    void DspMoudle::on_input##n##MuteBtn_clicked(bool checked)                                 \
    {                                                                                          \
        emit pushButtonClicked(BT_INPUT, DSP_IN(n), EBT_MUTE, checked);                        \
    }                                                                                          \
    void DspMoudle::on_input##n##Btn_clicked()                                                 \
    {                                                                                          \
        emit pushButtonClicked(BT_INPUT, DSP_IN(n), EBT_OPEN, false);                          \
    }                                                                                          \
    void DspMoudle::on_input##n##LineEdit_textEdited(const QString &text)                      \
    {                                                                                          \
        emit nameChangeSignal(DSP_IN(n), text);                                                \
    }                                                                                          \
    DSP_IN_BLOCK(n, Geq, InGeq, BT_GEQ)                                                        \
    DSP_IN_BLOCK(n, Agc, InAgc, BT_AGC)                                                        \
    DSP_IN_BLOCK(n, Exp, InExp, BT_EXP)                                                        \
    DSP_IN_BLOCK(n, Comp, InComp, BT_COMP)

// Same pattern for output strip n on channel 99 + n, with Delay, Twoway and Lim each getting an
// open and a guarded switch slot.
#define DSP_OUTPUT_STRIP(n)                                                                    \
    void DspMoudle::on_output##n##MuteBtn_clicked(bool checked)                                \
    {                                                                                          \
        emit pushButtonClicked(BT_OUTPUT, DSP_OUT(n), EBT_MUTE, checked);                      \
    }                                                                                          \
    void DspMoudle::on_output##n##Btn_clicked()                                                \
    {                                                                                          \
        emit pushButtonClicked(BT_OUTPUT, DSP_OUT(n), EBT_OPEN, false);                        \
    }                                                                                          \
    void DspMoudle::on_output##n##LineEdit_textEdited(const QString &text)                     \
    {                                                                                          \
        emit nameChangeSignal(DSP_OUT(n), text);                                               \
    }                                                                                          \
    DSP_OUT_SWITCH(n, Geq, OutGeq, BT_GEQ)                                                     \
    DSP_OUT_OPEN(n, Delay, BT_DELAY)                                                           \
    DSP_OUT_SWITCH(n, Delay, OutDelay, BT_DELAY)                                               \
    DSP_OUT_OPEN(n, Twoway, BT_TWOWAY)                                                         \
    DSP_OUT_SWITCH(n, Twoway, OutTwoway, BT_TWOWAY)                                            \
    DSP_OUT_OPEN(n, Lim, BT_LIM)                                                               \
    DSP_OUT_SWITCH(n, Lim, OutLim, BT_LIM)

#define DSP_STRIPS(n) DSP_INPUT_STRIP(n) DSP_OUTPUT_STRIP(n)
// Expands every slot of strips 1..16; the output Geq open slots follow separately, with strip 7
// left out of the list because its slot has a different name.
DSP_STRIPS(1) DSP_STRIPS(2) DSP_STRIPS(3) DSP_STRIPS(4)
DSP_STRIPS(5) DSP_STRIPS(6) DSP_STRIPS(7) DSP_STRIPS(8)
DSP_STRIPS(9) DSP_STRIPS(10) DSP_STRIPS(11) DSP_STRIPS(12)
DSP_STRIPS(13) DSP_STRIPS(14) DSP_STRIPS(15) DSP_STRIPS(16)

DSP_OUT_OPEN(1, Geq, BT_GEQ) DSP_OUT_OPEN(2, Geq, BT_GEQ) DSP_OUT_OPEN(3, Geq, BT_GEQ)
DSP_OUT_OPEN(4, Geq, BT_GEQ) DSP_OUT_OPEN(5, Geq, BT_GEQ) DSP_OUT_OPEN(6, Geq, BT_GEQ)
DSP_OUT_OPEN(8, Geq, BT_GEQ) DSP_OUT_OPEN(9, Geq, BT_GEQ) DSP_OUT_OPEN(10, Geq, BT_GEQ)
DSP_OUT_OPEN(11, Geq, BT_GEQ) DSP_OUT_OPEN(12, Geq, BT_GEQ) DSP_OUT_OPEN(13, Geq, BT_GEQ)
DSP_OUT_OPEN(14, Geq, BT_GEQ) DSP_OUT_OPEN(15, Geq, BT_GEQ) DSP_OUT_OPEN(16, Geq, BT_GEQ)

void DspMoudle::on_ouput7GeqBtn_clicked()
{
    // Opens output 7's Geq page on channel 106.
    emit pushButtonClicked(BT_GEQ, DSP_OUT(7), EBT_OPEN, false);
}

void DspMoudle::on_audioMixerBtn_clicked()
{
    // Global blocks belong to no strip, so channel -1 is sent.
    emit pushButtonClicked(BT_AUDIOMIXER, -1, EBT_OPEN, false);
}

void DspMoudle::on_matrixMixerBtn_clicked()
{
    emit pushButtonClicked(BT_MATRIXMIXER, -1, EBT_OPEN, false);
}

void DspMoudle::on_aecBtn_clicked()
{
    emit pushButtonClicked(BT_AEC, -1, EBT_OPEN, false);
}

void DspMoudle::on_aecActiveBtn_clicked(bool checked)
{
    // AEC uses the lowest guard threshold, so its switch-on is refused at a lower CPU load than
    // any other.
    switchClicked(ui->aecActiveBtn, BT_AEC, -1, checked, kAecGuardThreshold);
}

void DspMoudle::on_ansBtn_clicked()
{
    emit pushButtonClicked(BT_ANS, -1, EBT_OPEN, false);
}

void DspMoudle::on_ansActiveBtn_clicked(bool checked)
{
    // ANS sits between AEC and the per-strip blocks with its threshold of 70.
    switchClicked(ui->ansActiveBtn, BT_ANS, -1, checked, kAnsGuardThreshold);
}

void DspMoudle::on_fbsBtn_clicked()
{
    emit pushButtonClicked(BT_FBS, -1, EBT_OPEN, false);
}

void DspMoudle::on_fbsActiveBtn_clicked(bool checked)
{
    // FBS is global but shares the 90 threshold of the per-strip switches.
    switchClicked(ui->fbsActiveBtn, BT_FBS, -1, checked, kBlockGuardThreshold);
}
