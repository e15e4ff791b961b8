/*
 * Drives the input channel page, which holds sixteen input records keyed 0 to 15; the selector
 * offers the first eight. The page has a strip of mute, invert, phantom and gain controls, a noise
 * generator, and block editors hosted through blockPages. An operator action writes the shown
 * channel's record and sends a command through sendCommand, which emits only while sendEnabled is
 * set; refreshes and the channel reply clear that gate while they move controls. Unit replies
 * update a record, the overview's indicators and any editor that shows that channel. A
 * configuration load reads records, holds them to the controls' ranges, then sends every channel.
 */
#include "channels/input.h"

#include "widgets/layouthint.h"

#include "channels/channelcommands.h"
#include "channels/channelconfig.h"
#include "channels/pagelayout.h"
#include "dynamics/agcwidget.h"
#include "dynamics/blockreply.h"
#include "dynamics/compressorwidget.h"
#include "dynamics/expanderwidget.h"
#include "eq/peqwidget.h"
#include "eq/graphiceq.h"
#include "eq/passfilters.h"
#include "forms/inputform.h"
#include "overview/dspmoudle.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFrame>
#include <QPushButton>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>

#include <cmath>

namespace {

// Records exist for all sixteen inputs. Only the first eight appear in the selector and are read
// from a file, while saving and resending after a load cover all sixteen.
constexpr int kChannelCount = 16;
constexpr int kSelectableChannels = 8;
// Inputs 13 to 16 are network channels: no phantom power, no analog gain.
constexpr int kLastAnalogChannel = 11;

// The frequency slider spans seven segments of 10000 positions. Segment k runs linearly from
// kFrequencyBreaks[k] to kFrequencyBreaks[k+1].
constexpr int kFrequencySliderMax = 70000;
constexpr int kPositionsPerSegment = 10000;
const double kFrequencyBreaks[] = {0, 50, 125, 315, 600, 2000, 8000, 20000};
// Index of the top break, 20000 Hz, where the segment searches stop.
constexpr int kLastBreak = 7;

// Type codes as the record and the HNg command carry them, one per source button.
enum GeneratorType { White = 0, Pink = 1, Sine = 2 };

// Positions 0 to 120 are -60 to 0 dB in 0.5 dB steps.
int levelToSlider(double dB)
{
    // Adding 120.5 and truncating rounds to the nearest half-dB step. For example, -20.3 dB gives
    // -40.6 + 120.5 = 79.9, so position 79, which the slider handler reads back as (79 - 120) *
    // 0.5 = -20.5 dB.
    return int(std::trunc(dB * 2 + 120.5));
}

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

Input::Input(QWidget *parent)
    : QWidget(parent), ui(new Ui_Input)
{
    ui->setupUi(this);
    // Records come before the editors, because add() binds each editor to currentChannel at once,
    // and its binder returns early when no record exists.
    initChannels();
    fillChannelCombo();
    createBlockEditors();
    connectBlockEditors();
    formPageGroup();
    // Set before the sliders are placed: QSlider holds setValue to its range, and
    // frequencyToSlider gives positions up to 70000.
    ui->frequencySlider->setMaximum(kFrequencySliderMax);
    placeGeneratorSliders();
    ui->channelFrame->hide();
    // Frequency controls start disabled; refreshGenerator enables them only for a running sine
    // source.
    setFrequencyControlsEnabled(false);
}

Input::~Input()
{
    // These three editors have no parent widget and sit outside the stack, so the page deletes
    // them; the stack's editors are deleted with the stack.
    delete graphicEQ;
    delete lpFilter;
    delete hpFilter;
    delete ui;
}

void Input::initChannels()
{
    // Each record and every block record inside it carry the map key as their channel number, so
    // commands built from a record address the right input.
    for (int ch = 0; ch < kChannelCount; ++ch) {
        InputChannel c;
        c.chan = ch;
        c.expander.chan = c.geq.chan = c.peq.chan = ch;
        c.lpf.chan = c.hpf.chan = c.compressor.chan = c.agc.chan = ch;
        channels.insert(ch, c);
    }
}

void Input::fillChannelCombo()
{
    ui->chanComboBox->clear();
    // The item index equals the channel number, which lets on_chanComboBox_activated use the index
    // as a record key.
    for (int ch = 0; ch < kSelectableChannels; ++ch)
        ui->chanComboBox->addItem(QString::number(ch + 1));
    ui->chanComboBox->setCurrentIndex(0);
}

void Input::formPageGroup()
{
    pageGroup = new QButtonGroup(this);
    // Exclusive, so checking one page button unchecks the others, and only one BlockPages toggled
    // handler shows its editor at a time.
    pageGroup->setExclusive(true);
    for (QPushButton *b :
         {ui->inputBtn, ui->expanderBtn, ui->graphicEQBtn, ui->compressorBtn, ui->agcBtn})
        pageGroup->addButton(b);
    ui->inputBtn->setChecked(true);
}

// The block editors of the shown input, each at its stack page: bound to input 1 and loaded
// at once, and shown by its page button for the shown input.
// The stack's editors are made inside it: moved there once built, an editor would be restyled
// whole.
void Input::createBlockEditors()
{
    // The stack must be set before any add(), because add() inserts into it.
    blockPages.setStack(ui->stackedWidget);
    expanderWidget = new ExpanderWidget(ui->stackedWidget);
    // Indices 1 to 4 follow the page buttons. Index 0 stays the strip page, which
    // on_inputBtn_toggled shows.
    blockPages.add(expanderWidget, &InputChannel::expander, 1, ui->expanderBtn);
    peqWidget = new PeqWidget(ui->stackedWidget);
    // The equaliser page button shows the parametric editor.
    blockPages.add(peqWidget, &InputChannel::peq, 2, ui->graphicEQBtn);
    // No control shows the graphic equaliser or the filters: bound to input 1, they follow
    // the unit's replies and the page's block switches.
    graphicEQ = new GraphicEQ;
    blockPages.add(graphicEQ, &InputChannel::geq);
    lpFilter = new LpFilter;
    blockPages.add(lpFilter, &InputChannel::lpf);
    compressorWidget = new CompressorWidget(ui->stackedWidget);
    blockPages.add(compressorWidget, &InputChannel::compressor, 3, ui->compressorBtn);
    agcWidget = new AgcWidget(ui->stackedWidget);
    blockPages.add(agcWidget, &InputChannel::agc, 4, ui->agcBtn);
    hpFilter = new HpFilter;
    blockPages.add(hpFilter, &InputChannel::hpf);
}

void Input::connectBlockEditors()
{
    // Editors' commands are forwarded signal to signal and not through sendCommand, so the page's
    // sendEnabled gate does not hold them.
    connect(expanderWidget, &ExpanderWidget::sendCmdSignal, this, &Input::sendCmdSignal);
    connect(expanderWidget, &ExpanderWidget::setActive, this, &Input::setExpanderActiveSlot);
    connect(peqWidget, &PeqWidget::sendCmdSignal, this, &Input::sendCmdSignal);
    // The parametric editor's switch drives the same overview indicator as the graphic
    // equaliser's.
    connect(peqWidget, &PeqWidget::setActive, this, &Input::setGraphicActiveSlot);
    connect(compressorWidget, &CompressorWidget::sendCmdSignal, this, &Input::sendCmdSignal);
    connect(compressorWidget, &CompressorWidget::setActive, this,
            &Input::setCompressorActiveSlot);
    connect(agcWidget, &AgcWidget::sendCmdSignal, this, &Input::sendCmdSignal);
    connect(agcWidget, &AgcWidget::setActive, this, &Input::setAgcActiveSlot);
    connect(graphicEQ, &GraphicEQ::sendCmdSignal, this, &Input::sendCmdSignal);
    connect(graphicEQ, &GraphicEQ::setActive, this, &Input::setGraphicActiveSlot);
    // The filters report no switch state to the overview.
    connect(lpFilter, &LpFilter::sendCmdSignal, this, &Input::sendCmdSignal);
    connect(hpFilter, &HpFilter::sendCmdSignal, this, &Input::sendCmdSignal);
}

void Input::setGraphicActiveSlot(int channel, bool on)
{
    // Each indicator slot forwards an editor's switch to the overview, when one is set.
    if (overview)
        overview->setGeqActiveBtn(channel, on);
}

void Input::setExpanderActiveSlot(int channel, bool on)
{
    if (overview)
        overview->setExpActiveBtn(channel, on);
}

void Input::setCompressorActiveSlot(int channel, bool on)
{
    if (overview)
        overview->setCompActiveBtn(channel, on);
}

void Input::setAgcActiveSlot(int channel, bool on)
{
    if (overview)
        overview->setAgcActiveBtn(channel, on);
}

const InputChannel *Input::channelRecord(int channel) const
{
    auto it = channels.constFind(channel);
    // Null for a key without a record.
    return it == channels.constEnd() ? nullptr : &it.value();
}

void Input::setDspMoudle(DspMoudle *page)
{
    overview = page;
}

void Input::sendCommand(const QByteArray &cmd)
{
    // Every strip and generator command passes this gate. Refreshes clear sendEnabled so that
    // handlers run by moving controls send nothing.
    if (sendEnabled)
        emit sendCmdSignal(cmd);
}

// --- commands ---------------------------------------------------------------------------

QByteArray Input::buildChannelCommand(const InputChannel &c)
{
    // The whole channel state in one line, used when a load resends every channel: the three
    // switches as attributes and the analog gain as the text.
    return QStringLiteral("<HChanl no=\"%1\" mu=\"%2\" phpow=\"%3\" invrt=\"%4\">%5</HChanl>\n")
        .arg(c.chan)
        .arg(flag(c.mute))
        .arg(flag(c.phantom))
        .arg(flag(c.invert))
        .arg(c.gain)
        .toUtf8();
}

QByteArray Input::buildMuteCommand(int channel, bool mute, int gain)
{
    // A single-switch command still carries the gain as its text, as every HChanl of an input
    // does.
    return channelMuteCommand(channel, mute, QString::number(gain));
}

QByteArray Input::buildPhantomCommand(int channel, bool phantom, int gain)
{
    return channelFlagCommand(channel, "phpow", phantom, QString::number(gain));
}

QByteArray Input::buildInvertCommand(int channel, bool invert, int gain)
{
    return channelFlagCommand(channel, "invrt", invert, QString::number(gain));
}

QByteArray Input::buildGainCommand(int channel, int gain)
{
    // The gain alone: an HChanl without switch attributes.
    return QStringLiteral("<HChanl no=\"%1\">%2</HChanl>\n").arg(channel).arg(gain).toUtf8();
}

QByteArray Input::buildLevelCommand(int channel, double dB)
{
    return channelLevelCommand(channel, dB);
}

QByteArray Input::buildGeneratorCommand(const InputChannel &c)
{
    // The type is written as the stored code even while opt is 0; the frequency and level use six
    // significant digits.
    return QStringLiteral("<HNg no=\"%1\" opt=\"%2\" type=\"%3\" frq=\"%4\">%5</HNg>\n")
        .arg(c.chan)
        .arg(flag(c.genOn))
        .arg(c.genType)
        .arg(c.genFreq, 0, 'g', 6)
        .arg(c.genLevel, 0, 'g', 6)
        .toUtf8();
}

// --- operations of the main window ------------------------------------------------------

void Input::setMute(int channel, bool mute)
{
    auto it = channels.find(channel);
    if (it == channels.end())
        return;
    // The record changes even when another channel is shown; only the shown channel's button is
    // moved.
    it->mute = mute;
    if (channel == currentChannel)
        ui->muteBtn->setChecked(mute);
    // Sent through the gate, so while sendEnabled is false the record changes but nothing reaches
    // the unit.
    sendCommand(buildMuteCommand(channel, mute, it->gain));
}

void Input::setLevel(int channel, double dB)
{
    auto it = channels.find(channel);
    if (it == channels.end())
        return;
    // The page's own controls are not touched here; only the record and the unit receive the
    // level.
    it->level = dB;
    sendCommand(buildLevelCommand(channel, dB));
}

void Input::openChannel(int channel)
{
    if (!channels.contains(channel))
        return;
    selectChannel(channel);
    refreshGenerator(channel, false);
    // Checking inputBtn lets its toggled handler show stack page 0; when the button is already
    // checked, no toggle fires.
    ui->inputBtn->setChecked(true);
}

void Input::selectChannel(int channel)
{
    if (!channels.contains(channel))
        return;
    currentChannel = channel;
    // Channels beyond the selector's items leave it without a current item.
    const int index = channel < ui->chanComboBox->count() ? channel : -1;
    // Set only when it differs, so the selector emits no change for an index it already shows.
    if (ui->chanComboBox->currentIndex() != index)
        ui->chanComboBox->setCurrentIndex(index);
    // The block editors are not rebound here; openBlock and on_chanComboBox_activated take care of
    // them.
    refreshStrip(channel, false);
}

// The overview's open request: the input selected, its editor shown for it.
void Input::openBlock(int channel, BlockEditor *editor)
{
    if (!channels.contains(channel))
        return;
    // currentChannel must change first, because open() binds the editor to it.
    selectChannel(channel);
    blockPages.open(editor);
}

void Input::openEqualizer(int channel)
{
    openBlock(channel, peqWidget);
}

void Input::openExpander(int channel)
{
    openBlock(channel, expanderWidget);
}

void Input::openCompressor(int channel)
{
    openBlock(channel, compressorWidget);
}

void Input::openAgc(int channel)
{
    openBlock(channel, agcWidget);
}

void Input::openLpFilter(int) {}
void Input::openHpFilter(int) {}

// The overview's switches: the record takes the switch, the block's command of that record
// goes out whatever any gate holds, and the shown editor follows. The overview's own button
// already shows the new state.
void Input::setEqualizerActive(int channel, bool on)
{
    // Through switchBlock: on = true sets peq.opt to 1, sends the PEQ command of that channel's
    // record, and reloads the editor only if it shows that channel.
    blockPages.switchBlock(peqWidget, &InputChannel::peq, channel,
                           [on](auto &record) { record.opt = on ? 1 : 0; },
                           &PeqWidget::sendPeqCommand);
}

void Input::setExpanderActive(int channel, bool on)
{
    blockPages.switchBlock(expanderWidget, &InputChannel::expander, channel,
                           [on](auto &record) { record.opt = on ? 1 : 0; },
                           &ExpanderWidget::sendExpanderCommand);
}

void Input::setCompressorActive(int channel, bool on)
{
    blockPages.switchBlock(compressorWidget, &InputChannel::compressor, channel,
                           [on](auto &record) { record.opt = on ? 1 : 0; },
                           &CompressorWidget::sendCompressorCommand);
}

void Input::setAgcActive(int channel, bool on)
{
    blockPages.switchBlock(agcWidget, &InputChannel::agc, channel,
                           [on](auto &record) { record.opt = on ? 1 : 0; },
                           &AgcWidget::sendAgcCommand);
}

void Input::setLpFilterActive(int channel, bool on)
{
    // The filters keep the opposite sense: on clears bypass, off sets it.
    blockPages.switchBlock(lpFilter, &InputChannel::lpf, channel,
                           [on](auto &record) { record.bypass = !on; },
                           &LpFilter::sendLpfCommand);
}

void Input::setHpFilterActive(int channel, bool on)
{
    blockPages.switchBlock(hpFilter, &InputChannel::hpf, channel,
                           [on](auto &record) { record.bypass = !on; },
                           &HpFilter::sendHpfCommand);
}

// --- refreshing the controls ------------------------------------------------------------

void Input::refreshStrip(int channel, bool send)
{
    auto it = channels.constFind(channel);
    if (it == channels.constEnd())
        return;
    // Moving the buttons and gain box here must not echo commands. The gate is reopened at the
    // end, whatever it held before.
    sendEnabled = send;
    // Keys 0 to 11 are analog. For the others the phantom button and gain box are hidden, though
    // their records keep their values.
    const bool analog = channel <= kLastAnalogChannel;
    ui->phpowBtn->setVisible(analog);
    ui->gainBoxFrame->setVisible(analog);
    ui->invrtBtn->setChecked(it->invert);
    ui->phpowBtn->setChecked(it->phantom);
    ui->muteBtn->setChecked(it->mute);
    ui->gainSpinBox->setValue(it->gain);
    sendEnabled = true;
}

void Input::refreshGenerator(int channel, bool send)
{
    auto it = channels.constFind(channel);
    if (it == channels.constEnd())
        return;
    sendEnabled = send;
    // A generator that is off unchecks all three sources; the record keeps its type for the next
    // start.
    if (!it->genOn) {
        for (QPushButton *b : {ui->whiteBtn, ui->pinkBtn, ui->sineBtn})
            b->setChecked(false);
        setFrequencyControlsEnabled(false);
    } else if (it->genType >= White && it->genType <= Sine) {
        ui->whiteBtn->setChecked(it->genType == White);
        ui->pinkBtn->setChecked(it->genType == Pink);
        ui->sineBtn->setChecked(it->genType == Sine);
        if (it->genType == Sine)
            setFrequencyControlsEnabled(true);
    }
    // The boxes show the record at their own decimals; the record keeps its values.
    {
        // While this is set, the boxes' handlers only move their sliders; they neither write the
        // record nor send.
        QScopedValueRollback<bool> filling(fillingGenerator, true);
        ui->frequencyDubSBox->setValue(it->genFreq);
        ui->ngLevelDubSBox->setValue(it->genLevel);
    }
    sendEnabled = true;
}

void Input::placeGeneratorSliders()
{
    // The boxes start at the record's values, the form's sliders at their bottom.
    QScopedValueRollback<bool> moving(boxMovingSlider, true);
    // With boxMovingSlider set, the slider handlers do not write back into the boxes or the
    // record.
    ui->frequencySlider->setValue(frequencyToSlider(current().genFreq));
    ui->ngLevelSlider->setValue(levelToSlider(current().genLevel));
}

void Input::setFrequencyControlsEnabled(bool on)
{
    ui->frequencyDubSBox->setEnabled(on);
    ui->frequencySlider->setEnabled(on);
}

// --- strip controls ---------------------------------------------------------------------

void Input::on_muteBtn_clicked(bool checked)
{
    // Mute is the only strip switch that is also mirrored to the overview and announced through
    // setMuteSignal.
    InputChannel &c = current();
    c.mute = checked;
    sendCommand(buildMuteCommand(currentChannel, checked, c.gain));
    if (overview)
        overview->setMuteBtn(currentChannel, checked);
    emit setMuteSignal(currentChannel, checked);
}

void Input::on_invrtBtn_clicked(bool checked)
{
    InputChannel &c = current();
    // Invert and phantom reach only the record and the unit; the overview is not told.
    c.invert = checked;
    sendCommand(buildInvertCommand(currentChannel, checked, c.gain));
}

void Input::on_phpowBtn_clicked(bool checked)
{
    InputChannel &c = current();
    c.phantom = checked;
    sendCommand(buildPhantomCommand(currentChannel, checked, c.gain));
}

void Input::on_upGainPushButton_clicked()
{
    // One step up, held to the box's maximum. The record is set here directly, because
    // valueChanged sends nothing.
    const int v = qMin(ui->gainSpinBox->value() + 1, ui->gainSpinBox->maximum());
    ui->gainSpinBox->setValue(v);
    current().gain = v;
    sendCommand(buildGainCommand(currentChannel, v));
}

void Input::on_downGainPushButton_clicked()
{
    // One step down, held to the box's minimum, stored and sent at once.
    const int v = qMax(ui->gainSpinBox->value() - 1, ui->gainSpinBox->minimum());
    ui->gainSpinBox->setValue(v);
    current().gain = v;
    sendCommand(buildGainCommand(currentChannel, v));
}

// Also emitted whenever focus leaves the box (a block page opening, a click elsewhere): only a
// value the operator changed is sent.
void Input::on_gainSpinBox_editingFinished()
{
    const int v = ui->gainSpinBox->value();
    if (v == current().gain)
        return;
    current().gain = v;
    sendCommand(buildGainCommand(currentChannel, v));
}

void Input::on_gainSpinBox_valueChanged(int)
{
    // Typing sends nothing until editing finishes.
}

// --- generator controls -----------------------------------------------------------------

void Input::selectSource(int type, bool on)
{
    // Both on and type are stored before refreshing, so the refresh checks exactly one source
    // button, or none when the click unchecked one. Example: clicking pink while white plays gives
    // genType 1 and genOn true; the refresh unchecks white and checks pink, then the command goes
    // out.
    InputChannel &c = current();
    c.genOn = on;
    c.genType = type;
    refreshGenerator(currentChannel, false);
    sendCommand(buildGeneratorCommand(c));
}

void Input::on_whiteBtn_clicked(bool checked)
{
    selectSource(White, checked);
}

void Input::on_pinkBtn_clicked(bool checked)
{
    selectSource(Pink, checked);
}

void Input::on_sineBtn_clicked(bool checked)
{
    // Enabled before selecting; when the click unchecks sine, the refresh disables them anyway.
    setFrequencyControlsEnabled(checked);
    selectSource(Sine, checked);
}

void Input::on_sineBtn_toggled(bool checked)
{
    // Covers the sine button being unchecked by a refresh after another source was chosen.
    if (!checked)
        setFrequencyControlsEnabled(false);
}

int Input::frequencyToSlider(double hz)
{
    // At or above the top break the position is 80000; QSlider::setValue holds that to the 70000
    // maximum.
    if (hz >= kFrequencyBreaks[kLastBreak])
        return 80000;
    for (int k = 1; k <= kLastBreak; ++k) {
        if (kFrequencyBreaks[k] > hz) {
            const double lo = kFrequencyBreaks[k - 1], hi = kFrequencyBreaks[k];
            // Worked example: 1000 Hz falls in segment 4 (600 to 2000 Hz), so the position is (400
            // / 1400 + 4) * 10000 = 42857.1, truncated to 42857.
            return int(std::trunc(((hz - lo) / (hi - lo) + (k - 1)) * kPositionsPerSegment));
        }
    }
    return 0; // not reached: the last breakpoint is above every smaller frequency
}

double Input::sliderToFrequency(int position)
{
    // Position 42857 is segment 4 with remainder 2857, which gives 600 + 1400 * 0.2857 = 999.98
    // Hz. Position 70000 is segment 7 and gives 20000 Hz exactly. A negative position, or one past
    // segment 7, gives 0 Hz.
    const int s = position / kPositionsPerSegment;
    if (position < 0 || s > kLastBreak)
        return 0.0;
    if (s == kLastBreak)
        return kFrequencyBreaks[kLastBreak];
    const double lo = kFrequencyBreaks[s], hi = kFrequencyBreaks[s + 1];
    return lo + (hi - lo) * (position % kPositionsPerSegment) / kPositionsPerSegment;
}

void Input::on_frequencyDubSBox_valueChanged(double hz)
{
    {
        QScopedValueRollback<bool> moving(boxMovingSlider, true);
        // The slider follows every change of the box, including those made while filling; the flag
        // keeps its handler from writing back.
        ui->frequencySlider->setValue(frequencyToSlider(hz));
    }
    // A refresh only shows the record; only the operator's edit stores the value and sends it.
    if (fillingGenerator)
        return;
    InputChannel &c = current();
    c.genFreq = hz;
    sendCommand(buildGeneratorCommand(c));
}

void Input::on_frequencySlider_valueChanged(int position)
{
    // The box moved the slider to the nearest step of its own value: the box keeps that
    // value, so that the record holds what the box shows and one edit sends once.
    if (boxMovingSlider)
        return;
    const double hz = sliderToFrequency(position);
    // A position within 1 Hz of the record leaves the box and the record alone. Otherwise, setting
    // the box runs its handler, which stores the box's value and sends; the slider's own value is
    // then stored over it.
    if (std::fabs(hz - current().genFreq) > 1.0) {
        ui->frequencyDubSBox->setValue(hz);
        current().genFreq = hz;
    }
}

void Input::on_ngLevelDubSBox_valueChanged(double dB)
{
    {
        QScopedValueRollback<bool> moving(boxMovingSlider, true);
        // The same pattern as the frequency box: the slider shows the nearest half-dB step without
        // writing back.
        ui->ngLevelSlider->setValue(levelToSlider(dB));
    }
    if (fillingGenerator)
        return;
    InputChannel &c = current();
    c.genLevel = dB;
    sendCommand(buildGeneratorCommand(c));
}

void Input::on_ngLevelSlider_valueChanged(int position)
{
    if (boxMovingSlider)
        return;
    // The inverse of levelToSlider: position 80 gives -20 dB. The 0.05 dB threshold skips
    // positions that already match the record.
    const double dB = (position - 120) * 0.5;
    if (std::fabs(dB - current().genLevel) > 0.05) {
        ui->ngLevelDubSBox->setValue(dB);
        current().genLevel = dB;
    }
}

// --- channel selection and page buttons -------------------------------------------------

void Input::on_chanComboBox_activated(int index)
{
    // The index equals the channel number, as fillChannelCombo built the items.
    if (!channels.contains(index))
        return;
    currentChannel = index;
    selectChannel(index);
    // Page 0 is the strip and generator. On a block page only the shown editor rebinds; hidden
    // editors keep their channel until their button shows them.
    if (ui->stackedWidget->currentIndex() == 0) {
        refreshStrip(index, false);
        refreshGenerator(index, false);
    } else {
        blockPages.followChannel();
    }
}

void Input::on_inputBtn_toggled(bool checked)
{
    // Only the checking acts; the unchecking when a block page takes over does nothing.
    if (!checked)
        return;
    // Refreshed before the stack switches, so the strip never shows another channel's values.
    refreshStrip(currentChannel, false);
    refreshGenerator(currentChannel, false);
    ui->stackedWidget->setCurrentIndex(0);
}

// --- replies ----------------------------------------------------------------------------

void Input::applyChannelReply(int channel, QDomElement reply)
{
    // Each reply handler first checks the tag, so a reply routed to the wrong handler changes
    // nothing.
    if (reply.tagName() != QLatin1String("HChanl"))
        return;
    // Closed for the whole reply, so no control moved by it sends a command back.
    sendEnabled = false;
    auto it = channels.find(channel);
    if (it != channels.end()) {
        // The text is read always (an empty one gives 0), and held to the gain box's range,
        // as every later HChanl of the channel carries it.
        readWhole(reply.text(), &it->gain);
        it->gain = clampToBox(ui->gainSpinBox, it->gain);
        // True only when the reply carried mute; only then do the overview and the main window
        // follow.
        if (readChannelReplyFields(reply, *it)) {
            if (overview)
                overview->setMuteBtn(channel, it->mute);
            emit setMuteSignal(channel, it->mute);
        }
        // Another channel's record changes silently; the strip shows it once that channel is
        // selected.
        if (channel == currentChannel)
            refreshStrip(channel, false);
    }
    sendEnabled = true;
}

void Input::applyGeneratorReply(int channel, QDomElement reply)
{
    if (reply.tagName() != QLatin1String("HNg"))
        return;
    auto it = channels.find(channel);
    if (it == channels.end())
        return;
    // The type is a code, kept as it stands. The frequency is a whole number of hertz (a text
    // with a fraction gives 0); it and the level are held to their boxes' ranges.
    readReplyFlag(reply, "opt", &it->genOn);
    if (reply.hasAttribute(QStringLiteral("type")))
        readWhole(reply.attribute(QStringLiteral("type")), &it->genType);
    const QString frq = QStringLiteral("frq");
    int hz = 0;
    if (reply.hasAttribute(frq) && readWhole(reply.attribute(frq), &hz))
        it->genFreq = clampToBox(ui->frequencyDubSBox, hz);
    readReal(reply.text(), &it->genLevel);
    it->genLevel = clampToBox(ui->ngLevelDubSBox, it->genLevel);
    if (channel == currentChannel)
        refreshGenerator(channel, false);
}

void Input::applyGeqReply(int channel, QDomElement reply)
{
    if (reply.tagName() != QLatin1String("HGeq"))
        return;
    auto it = channels.find(channel);
    if (it == channels.end())
        return;
    // The record of the reply's channel is passed in, so a reply for a channel that is not shown
    // still lands in its own record.
    graphicEQ->readGeqReply(reply, it->geq);
    if (overview)
        overview->setGeqActiveBtn(channel, !it->geq.bypass);
    // reload() redraws only when the editor is bound to this channel and this channel is the one
    // shown.
    blockPages.reload(graphicEQ, channel);
}

void Input::applyPeqReply(int channel, QDomElement reply)
{
    if (reply.tagName() != QLatin1String("HPeq"))
        return;
    auto it = channels.find(channel);
    if (it == channels.end())
        return;
    peqWidget->readPeqReply(reply, it->peq);
    // A non-zero PEQ opt lights the same indicator that setGeqActiveBtn serves for the graphic
    // equaliser.
    if (overview)
        overview->setGeqActiveBtn(channel, it->peq.opt != 0);
    blockPages.reload(peqWidget, channel);
}

void Input::applyHpfReply(int channel, QDomElement reply)
{
    if (reply.tagName() != QLatin1String("HHpf"))
        return;
    auto it = channels.find(channel);
    if (it == channels.end())
        return;
    hpFilter->readHpfReply(reply, it->hpf);
    blockPages.reload(hpFilter, channel);
}

void Input::applyLpfReply(int channel, QDomElement reply)
{
    if (reply.tagName() != QLatin1String("HLpf"))
        return;
    auto it = channels.find(channel);
    if (it == channels.end())
        return;
    lpFilter->readLpfReply(reply, it->lpf);
    blockPages.reload(lpFilter, channel);
}

// A meter report ("gr", or "Irms" for the AGC) is kept as its input's last and shown while
// the editor shows that input; it leaves the record alone. A parameter report changes the
// record, the overview's indicator and the shown editor. Nothing is sent.
void Input::applyExpanderReply(int channel, QDomElement reply)
{
    if (reply.tagName() != QLatin1String("HExp"))
        return;
    auto it = channels.find(channel);
    if (it == channels.end())
        return;
    // A meter report is recognised by its gr attribute alone; any parameter attributes in the same
    // reply are not read.
    if (reply.hasAttribute(QStringLiteral("gr"))) {
        reportMeters(reply, channel, expanderWidget);
        return;
    }
    expanderWidget->readExpanderReply(reply, it->expander);
    // The editor parses into this channel's record; the indicator then shows that record's opt.
    if (overview)
        overview->setExpActiveBtn(channel, it->expander.opt != 0);
    blockPages.reload(expanderWidget, channel);
}

void Input::applyCompressorReply(int channel, QDomElement reply)
{
    if (reply.tagName() != QLatin1String("HCom"))
        return;
    auto it = channels.find(channel);
    if (it == channels.end())
        return;
    if (reply.hasAttribute(QStringLiteral("gr"))) {
        reportMeters(reply, channel, compressorWidget);
        return;
    }
    compressorWidget->readCompressorReply(reply, it->compressor);
    if (overview)
        overview->setCompActiveBtn(channel, it->compressor.opt != 0);
    blockPages.reload(compressorWidget, channel);
}

void Input::applyAgcReply(int channel, QDomElement reply)
{
    if (reply.tagName() != QLatin1String("HAgc"))
        return;
    auto it = channels.find(channel);
    if (it == channels.end())
        return;
    // Orms is looked at only inside a report that has Irms. A reply with Orms alone falls through
    // to the parameter reader, and the handler returns after the meters even when neither value
    // parsed.
    if (reply.hasAttribute(QStringLiteral("Irms"))) {
        int rms = 0;
        if (readWhole(reply.attribute(QStringLiteral("Irms")), &rms))
            agcWidget->reportMeter(BlockEditor::Level, channel, rms);
        if (reply.hasAttribute(QStringLiteral("Orms"))
            && readWhole(reply.attribute(QStringLiteral("Orms")), &rms))
            agcWidget->reportMeter(BlockEditor::OutputLevel, channel, rms);
        return;
    }
    agcWidget->readAgcReply(reply, it->agc);
    if (overview)
        overview->setAgcActiveBtn(channel, it->agc.opt != 0);
    blockPages.reload(agcWidget, channel);
}

// --- page events ------------------------------------------------------------------------

void Input::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The frame is moved sideways by an offset derived from the stack's spare width; its vertical
    // position is kept.
    const int x = contentFrameX(ui->stackedWidget->width() - ui->frame->width());
    ui->frame->move(x, ui->frame->y());
}

void Input::changeEvent(QEvent *event)
{
    // The base handler runs first; on a language change the form's texts are then retranslated.
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

// --- configuration ----------------------------------------------------------------------

namespace {

// What the expander and compressor blocks share in the file.
template <class Params>
ConfigWriter &writeDynamics(ConfigWriter &block, const Params &r)
{
    // Returns the block, so the compressor can chain its make-up gain after the shared fields.
    return block.integer(QStringLiteral("chan"), r.chan)
        .integer(QStringLiteral("opt"), r.opt)
        .real(QStringLiteral("thrd"), r.thrd)
        .real(QStringLiteral("rate"), r.rate)
        .real(QStringLiteral("wd"), r.wd)
        .integer(QStringLiteral("atktm"), r.atktm)
        .integer(QStringLiteral("rlstm"), r.rlstm);
}

// The compressor's make-up gain beside them, where makeUpGain is given.
template <class Params>
void readDynamics(const QDomElement &block, Params &r, double *makeUpGain = nullptr)
{
    // chan is not read. A null ConfigRead under gain makes the expander skip any gain element,
    // since that entry still claims the tag.
    readConfigChildren(block, {{"opt", readInto(&r.opt)},
                               {"thrd", readInto(&r.thrd)},
                               {"rate", readInto(&r.rate)},
                               {"wd", readInto(&r.wd)},
                               {"atktm", readInto(&r.atktm)},
                               {"rlstm", readInto(&r.rlstm)},
                               {"gain", makeUpGain ? readInto(makeUpGain) : ConfigRead()}});
}

// An input filter: its switch and corner.
void readPassFilter(const QDomElement &block, PassFilterParams &r)
{
    // Only the switch and the corner frequency; chan stays the record's key.
    readConfigChildren(block, {{"bypass", readInto(&r.bypass)},
                               {"frequency", readInto(&r.frequency)}});
}

} // namespace

void Input::writeInputConfig(QDomDocument &doc, QDomElement &input)
{
    // All sixteen channels are written in ascending key order, each as a "channel" element whose
    // "no" attribute is the key.
    for (auto it = channels.cbegin(); it != channels.cend(); ++it) {
        const InputChannel &c = it.value();
        ConfigWriter channel(doc, input, QStringLiteral("channel"));
        channel.element.setAttribute(QStringLiteral("no"), c.chan);
        channel.integer(QStringLiteral("chan"), c.chan)
            .flag(QStringLiteral("mute"), c.mute)
            .flag(QStringLiteral("invrt"), c.invert)
            .real(QStringLiteral("level"), c.level);
        // Network inputs have no phantom power or analog gain, so those elements are left out for
        // them.
        if (it.key() <= kLastAnalogChannel)
            channel.flag(QStringLiteral("phanpower"), c.phantom)
                .integer(QStringLiteral("gain"), c.gain);
        // Generator values are written for every channel, analog or not.
        channel.flag(QStringLiteral("hngopt"), c.genOn)
            .integer(QStringLiteral("hngtype"), c.genType)
            .real(QStringLiteral("hngfreq"), c.genFreq)
            .real(QStringLiteral("hnggain"), c.genLevel);
        writePeqConfig(channel, c.peq);
        ConfigWriter expander = channel.child(QStringLiteral("expander"));
        writeDynamics(expander, c.expander);
        ConfigWriter compressor = channel.child(QStringLiteral("compressor"));
        // The compressor adds its gain after the shared dynamics fields; the expander record has
        // none.
        writeDynamics(compressor, c.compressor).real(QStringLiteral("gain"), c.compressor.gain);
        // The AGC writes its own fields; reading takes them in any order.
        channel.child(QStringLiteral("agc"))
            .integer(QStringLiteral("chan"), c.agc.chan)
            .integer(QStringLiteral("opt"), c.agc.opt)
            .integer(QStringLiteral("type"), c.agc.type)
            .real(QStringLiteral("rate"), c.agc.rate)
            .real(QStringLiteral("thrd"), c.agc.thrd)
            .real(QStringLiteral("lvl"), c.agc.lvl)
            .real(QStringLiteral("gain"), c.agc.gain);
    }
}

void Input::readInputConfig(QDomElement input)
{
    // An element of any other tag is ignored, and nothing is sent.
    if (input.tagName() != QLatin1String("input"))
        return;
    // Only the inputs the selector offers are taken from a file; a channel named twice takes
    // both elements in turn.
    for (const ConfigChildren::Keyed &channel : configChannels(input, 0, kSelectableChannels - 1))
        readChannelConfig(channel.element, channels[channel.key]);
    // Every record is resent, including the eight the file cannot reach, so the unit matches all
    // sixteen.
    sendAllChannels();
}

// The file's "chan" children are not read: a record and its blocks keep their key as their
// number, so that no file sends one channel's settings to another.
void Input::readChannelConfig(const QDomElement &element, InputChannel &c)
{
    // Starts from the values shared with outputs, then adds the generator and block entries.
    ConfigEntries entries = channelEntries(c);
    entries.insert(
        entries.end(),
        {{"hngopt", readInto(&c.genOn)},
         {"hngtype", readInto(&c.genType)},
         {"hngfreq", readInto(&c.genFreq)},
         {"hnggain", readInto(&c.genLevel)},
         {"graphicEQ", [&](const QDomElement &e) { readGeqConfig(e, c.geq, *graphicEQ); }},
         {"parameticEQ", [&](const QDomElement &e) { readPeqConfig(e, c.peq, *peqWidget); }},
         {"hpFilter", [&](const QDomElement &e) { readPassFilter(e, c.hpf); }},
         {"lpFilter", [&](const QDomElement &e) { readPassFilter(e, c.lpf); }},
         {"expander", [&](const QDomElement &e) { readDynamics(e, c.expander); }},
         {"compressor",
          [&](const QDomElement &e) { readDynamics(e, c.compressor, &c.compressor.gain); }},
         {"agc", [&](const QDomElement &e) {
              // The type is the voice detection's switch.
              readConfigChildren(e, {{"opt", readInto(&c.agc.opt)},
                                     {"type", readInto(&c.agc.type)},
                                     {"rate", readInto(&c.agc.rate)},
                                     {"thrd", readInto(&c.agc.thrd)},
                                     {"lvl", readInto(&c.agc.lvl)},
                                     {"gain", readInto(&c.agc.gain)}});
          }}});
    readConfigChildren(element, entries);
    // Held only after every child is read, so no later element in the file escapes the controls'
    // ranges.
    holdToControls(c);
}

// A file's values beyond a control's range are held to it, as the controls would hold them.
void Input::holdToControls(InputChannel &c) const
{
    // The graphic and parametric equalisers are held inside their own readers.
    c.gain = clampToBox(ui->gainSpinBox, c.gain);
    c.genFreq = clampToBox(ui->frequencyDubSBox, c.genFreq);
    c.genLevel = clampToBox(ui->ngLevelDubSBox, c.genLevel);
    expanderWidget->clampToControls(c.expander);
    compressorWidget->clampToControls(c.compressor);
    agcWidget->clampToControls(c.agc);
    lpFilter->clampToControls(c.lpf);
    hpFilter->clampToControls(c.hpf);
}

void Input::sendAllChannels()
{
    for (auto it = channels.begin(); it != channels.end(); ++it) {
        const int k = it.key();
        const InputChannel &r = it.value();
        // Per channel, in this order: the full HChanl, the generator, the level, the fader and the
        // mute, then the four block commands.
        sendCommand(buildChannelCommand(r));
        sendCommand(buildGeneratorCommand(r));
        sendCommand(buildLevelCommand(k, r.level));
        // The level is restored after the fader answers, so the record keeps the loaded value.
        showLoadedLevel(this, k, &it->level);
        emit setMuteSignal(k, r.mute);
        peqWidget->sendPeqCommand(r.peq);
        expanderWidget->sendExpanderCommand(r.expander);
        compressorWidget->sendCompressorCommand(r.compressor);
        agcWidget->sendAgcCommand(r.agc);
        // Only the shown channel redraws. The four editors are rebound so that they reload from
        // the records just read.
        if (k == currentChannel) {
            refreshStrip(k, false);
            refreshGenerator(k, false);
            for (BlockEditor *editor : {static_cast<BlockEditor *>(peqWidget),
                                        static_cast<BlockEditor *>(expanderWidget),
                                        static_cast<BlockEditor *>(compressorWidget),
                                        static_cast<BlockEditor *>(agcWidget)})
                blockPages.bind(editor);
        }
        // The indicators follow every channel's loaded switches; the equaliser indicator takes the
        // PEQ's opt.
        if (overview) {
            overview->setGeqActiveBtn(k, r.peq.opt != 0);
            overview->setExpActiveBtn(k, r.expander.opt != 0);
            overview->setCompActiveBtn(k, r.compressor.opt != 0);
            overview->setAgcActiveBtn(k, r.agc.opt != 0);
            overview->setMuteBtn(k, r.mute);
        }
    }
}

// The main stack measures this page while it is hidden; that must not style all its editors.
QSize Input::sizeHint() const
{
    return layoutSizeHint(this);
}

QSize Input::minimumSizeHint() const
{
    return layoutMinimumSizeHint(this);
}
