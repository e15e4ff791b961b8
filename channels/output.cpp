/*
 * Keeps one record per output, keyed 100 to 115, shows the selected output's mute and invert
 * strip, and hosts the crossover, graphic EQ, parametric EQ, delay and limiter editors through
 * blockPages, which binds each editor to the shown output's record. Clicks on the strip update the
 * record, send a command through the sendEnabled gate and mirror the state to the overview page
 * and to setMuteSignal. Replies from the unit go through the apply...Reply methods: each checks
 * the element's tag and the output number, updates the record, sets the overview's indicator and
 * reloads the editor. Configuration writes every record but reads only outputs 100 to 107, then
 * sendAllChannels pushes every record to the unit. The overview is updated only after setDspMoudle
 * has been given a page; until then those calls are skipped.
 */
#include "channels/output.h"

#include "widgets/layouthint.h"

#include "channels/channelcommands.h"
#include "channels/channelconfig.h"
#include "channels/pagelayout.h"
#include "dynamics/blockreply.h"
#include "dynamics/delaywidget.h"
#include "dynamics/limiter.h"
#include "eq/peqwidget.h"
#include "eq/graphiceq.h"
#include "eq/hplpfilter.h"
#include "forms/outputform.h"
#include "overview/dspmoudle.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QPushButton>
#include <QResizeEvent>
#include <QStackedWidget>

Output::Output(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_Output)
{
    // setupUi must run first: every later step works on widgets it creates.
    ui->setupUi(this);
    // The records must exist before createBlockPages, because each editor is bound to output 1's
    // record and loaded as soon as it is added.
    initChannels();
    createBlockPages();
    connectBlockPages();

    // Exclusive, so checking one page button unchecks the button of the page that was shown.
    pageButtons = new QButtonGroup(this);
    pageButtons->setExclusive(true);
    for (QPushButton *b :
         {ui->outputBtn, ui->twoWayBtn, ui->graphicEQBtn, ui->delayBtn, ui->limiterBtn})
        pageButtons->addButton(b);
    ui->outputBtn->setChecked(true);
    ui->channelFrame->hide();

    // The selector offers the first eight outputs only; the overview can still open the rest.
    ui->chanComboBox->clear();
    for (int i = 1; i <= 8; ++i)
        ui->chanComboBox->addItem(QString::number(i));
    // Keys start at 100, so a selector index is the key minus 100: output 100 is the entry "1" at
    // index 0.
    currentChannel = 100;
    selectChannel(100);
}

Output::~Output()
{
    // graphicEQ is made without a parent, so the page deletes it here; the other editors are
    // children of the stack and Qt deletes them with it.
    delete graphicEQ;
    delete ui;
}

void Output::initChannels()
{
    // Sixteen outputs, 100 to 115. Each block record carries the output's number, so a command
    // built from a block record alone still addresses its own output.
    for (int ch = 100; ch < 116; ++ch) {
        OutputChannel c;
        c.chan = ch;
        c.crossover.lp.chan = c.crossover.hp.chan = ch;
        c.geq.chan = c.peq.chan = c.delay.chan = c.limiter.chan = ch;
        channels.insert(ch, c);
    }
}

// The block editors of the shown output, in the order of their stack pages: each is bound to
// output 1 and loaded at once, and its page button shows it for the shown output. The stack's
// editors are made inside it: moved there once built, an editor would be restyled whole.
void Output::createBlockPages()
{
    blockPages.setStack(ui->stackedWidget);
    // The number given to add is the editor's stack page; page 0 is the strip, which
    // on_outputBtn_toggled shows.
    hplpFilter = new HPLPFilter(ui->stackedWidget);
    blockPages.add(hplpFilter, &OutputChannel::crossover, 1, ui->twoWayBtn);
    graphicEQ = new GraphicEQ;
    // Added with no stack page or button, so no page button ever opens the graphic EQ.
    blockPages.add(graphicEQ, &OutputChannel::geq);
    peqWidget = new PeqWidget(ui->stackedWidget);
    // The graphic EQ button opens the parametric EQ's page.
    blockPages.add(peqWidget, &OutputChannel::peq, 2, ui->graphicEQBtn);
    delayWidget = new DelayWidget(ui->stackedWidget);
    blockPages.add(delayWidget, &OutputChannel::delay, 3, ui->delayBtn);
    limiter = new Limiter(ui->stackedWidget);
    blockPages.add(limiter, &OutputChannel::limiter, 4, ui->limiterBtn);
}

void Output::connectBlockPages()
{
    // Editor commands go straight to sendCmdSignal, so the sendEnabled gate never holds them back.
    connect(hplpFilter, &HPLPFilter::sendCmdSignal, this, &Output::sendCmdSignal);
    connect(hplpFilter, &HPLPFilter::setActive, this, &Output::setTwoWayActiveSlot);
    connect(graphicEQ, &GraphicEQ::sendCmdSignal, this, &Output::sendCmdSignal);
    connect(graphicEQ, &GraphicEQ::setActive, this, &Output::setGraphicActiveSlot);
    connect(peqWidget, &PeqWidget::sendCmdSignal, this, &Output::sendCmdSignal);
    // Both EQ editors drive the same GEQ indicator on the overview.
    connect(peqWidget, &PeqWidget::setActive, this, &Output::setGraphicActiveSlot);
    connect(delayWidget, &DelayWidget::sendCmdSignal, this, &Output::sendCmdSignal);
    connect(delayWidget, &DelayWidget::setActive, this, &Output::setDelayActiveSlot);
    connect(limiter, &Limiter::sendCmdSignal, this, &Output::sendCmdSignal);
    connect(limiter, &Limiter::setActive, this, &Output::setLimiterActiveSlot);
}

void Output::setTwoWayActiveSlot(int channel, bool on)
{
    // Each of these slots does nothing until setDspMoudle has been given an overview.
    if (overview)
        overview->setTwowayActiveBtn(channel, on);
}

void Output::setGraphicActiveSlot(int channel, bool on)
{
    if (overview)
        overview->setGeqActiveBtn(channel, on);
}

void Output::setDelayActiveSlot(int channel, bool on)
{
    if (overview)
        overview->setDelayActiveBtn(channel, on);
}

void Output::setLimiterActiveSlot(int channel, bool on)
{
    if (overview)
        overview->setLimActiveBtn(channel, on);
}

void Output::setDspMoudle(DspMoudle *page)
{
    overview = page;
}

QString Output::buildMuteCommand(int channel, bool mute)
{
    // The builders return text made from the shared command bytes; every caller turns it back into
    // bytes with toUtf8.
    return QString::fromUtf8(channelMuteCommand(channel, mute));
}

QString Output::buildInvertCommand(int channel, bool invert)
{
    return QString::fromUtf8(channelFlagCommand(channel, "invrt", invert));
}

QString Output::buildLevelCommand(int channel, double dB)
{
    return QString::fromUtf8(channelLevelCommand(channel, dB));
}

void Output::sendCommand(const QByteArray &bytes)
{
    // The one gate for the strip's commands: refreshStrip and applyChannelReply close it while
    // they set controls.
    if (sendEnabled)
        emit sendCmdSignal(bytes);
}

void Output::setMute(int channel, bool mute)
{
    // An unknown output is ignored. The record and the command always follow, but the strip
    // changes only when this output is shown, and the overview is not touched here.
    auto it = channels.find(channel);
    if (it == channels.end())
        return;
    it->mute = mute;
    if (channel == currentChannel) {
        ui->muteBtn->setChecked(mute);
        ui->muteBtn2->setChecked(mute);
    }
    sendCommand(buildMuteCommand(channel, mute).toUtf8());
}

void Output::setLevel(int channel, double dB)
{
    auto it = channels.find(channel);
    if (it == channels.end())
        return;
    // Only the record and the unit take the level; the strip shows no level.
    it->level = dB;
    sendCommand(buildLevelCommand(channel, dB).toUtf8());
}

void Output::setMuteAll(bool on)
{
    // Channel 999 mutes or unmutes every output at the unit; the records keep their own states,
    // and the strip keeps showing the shown output's own.
    sendCommand(buildMuteCommand(999, on).toUtf8());
    refreshStrip(currentChannel, false);
}

void Output::openChannel(int channel)
{
    selectChannel(channel);
    // selectChannel comes first, so when checking the button switches the page,
    // on_outputBtn_toggled refreshes the strip for the new output.
    ui->outputBtn->setChecked(true);
}

void Output::selectChannel(int channel)
{
    // An output without a record leaves both the shown output and the selector as they were.
    if (!channels.contains(channel))
        return;
    currentChannel = channel;
    // Outputs 9 to 16 have no entry: the selector then shows none.
    if (ui->chanComboBox->currentIndex() != channel - 100)
        ui->chanComboBox->setCurrentIndex(channel - 100);
    refreshStrip(channel, false);
}

// With send false, any command that setting the buttons starts is dropped. The gate is reopened at
// the end, even when a caller had closed it before.
void Output::refreshStrip(int channel, bool send)
{
    auto it = channels.constFind(channel);
    if (it == channels.constEnd())
        return;
    sendEnabled = send;
    ui->muteBtn->setChecked(it->mute);
    ui->muteBtn2->setChecked(it->mute);
    ui->invrtBtn->setChecked(it->invert);
    ui->invrtBtn2->setChecked(it->invert);
    sendEnabled = true;
}

void Output::on_outputBtn_toggled(bool checked)
{
    // The unchecked call comes from the button that loses the page when another page button is
    // checked.
    if (!checked)
        return;
    ui->stackedWidget->setCurrentIndex(0);
    refreshStrip(currentChannel, false);
}

void Output::muteClicked(bool checked)
{
    // The strip has two mute buttons; both are set so they never disagree. The record is written
    // before the command so that a listener of setMuteSignal reads the new state.
    channels[currentChannel].mute = checked;
    sendCommand(buildMuteCommand(currentChannel, checked).toUtf8());
    if (overview)
        overview->setMuteBtn(currentChannel, checked);
    ui->muteBtn->setChecked(checked);
    ui->muteBtn2->setChecked(checked);
    emit setMuteSignal(currentChannel, checked);
}

void Output::invertClicked(bool checked)
{
    // Unlike mute, invert is not mirrored to the overview and emits no signal.
    channels[currentChannel].invert = checked;
    sendCommand(buildInvertCommand(currentChannel, checked).toUtf8());
    ui->invrtBtn->setChecked(checked);
    ui->invrtBtn2->setChecked(checked);
}

void Output::on_muteBtn_clicked(bool checked)
{
    muteClicked(checked);
}

void Output::on_muteBtn2_clicked(bool checked)
{
    muteClicked(checked);
}

void Output::on_invrtBtn2_clicked(bool checked)
{
    invertClicked(checked);
}

void Output::on_invrtBtn_clicked(bool checked)
{
    invertClicked(checked);
}

void Output::on_chanComboBox_activated(int index)
{
    // Only the user's choice calls this. An index is mapped to its key the same way as in
    // selectChannel; a key without a record is ignored.
    if (!channels.contains(index + 100))
        return;
    currentChannel = index + 100;
    selectChannel(currentChannel);
    // When the strip is shown it is refreshed; when a block page is shown, followChannel moves
    // that page to the newly chosen output.
    if (ui->stackedWidget->currentIndex() == 0)
        refreshStrip(currentChannel, false);
    else
        blockPages.followChannel();
}

void Output::applyChannelReply(int no, const QDomElement &element)
{
    if (element.tagName() != QLatin1String("HChanl"))
        return;
    // 999 stands for all outputs: no record is touched, and only setMuteAllSignal reports the
    // state.
    if (no == 999) {
        // The unit's all-outputs mute: only the toolbar's Mute action follows it.
        bool mute = false;
        if (readReplyFlag(element, "mu", &mute))
            emit setMuteAllSignal(mute);
        return;
    }
    // The gate stays closed while the record and the strip take the reply, so showing the reply
    // sends nothing back to the unit.
    sendEnabled = false;
    auto it = channels.find(no);
    if (it != channels.end()) {
        // Nothing the page sends carries an output's gain: it is kept as it stands.
        readWhole(element.text(), &it->gain);
        // The overview and setMuteSignal follow the mute only when readChannelReplyFields returns
        // true.
        if (readChannelReplyFields(element, *it)) {
            if (overview)
                overview->setMuteBtn(no, it->mute);
            emit setMuteSignal(no, it->mute);
        }
        if (no == currentChannel)
            refreshStrip(no, false);
    }
    sendEnabled = true;
}

void Output::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // contentFrameX is given the stack's spare width (the stack's width less the frame's) and
    // picks the frame's x position from it; the frame's y position stays where it is.
    const int x = contentFrameX(ui->stackedWidget->width() - ui->contentFrame->width());
    ui->contentFrame->move(x, ui->contentFrame->y());
}

void Output::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

void Output::openTwoWay(int channel)
{
    // An unknown output opens nothing. Otherwise selectChannel shows the output first, so the
    // editor page opens on that output's record.
    if (!channels.contains(channel))
        return;
    selectChannel(channel);
    blockPages.open(hplpFilter);
}

void Output::openEqualizer(int channel)
{
    if (!channels.contains(channel))
        return;
    selectChannel(channel);
    blockPages.open(peqWidget);
}

void Output::openDelay(int channel)
{
    if (!channels.contains(channel))
        return;
    selectChannel(channel);
    blockPages.open(delayWidget);
}

void Output::openLimiter(int channel)
{
    if (!channels.contains(channel))
        return;
    selectChannel(channel);
    blockPages.open(limiter);
}

// The overview's switches: the record takes the switch, the block's command of that record
// goes out whatever any gate holds, and the shown editor follows. The overview's own button
// already shows the new state.
void Output::setTwoWayActive(int channel, bool on)
{
    auto it = channels.find(channel);
    if (it == channels.end())
        return;
    // The one overview switch sets both sections together: on gives opt 1, off gives opt 0.
    it->crossover.hp.opt = it->crossover.lp.opt = on ? 1 : 0;
    hplpFilter->sendHpfCommand(it->crossover);
    hplpFilter->sendLpfCommand(it->crossover);
    blockPages.reload(hplpFilter, channel);
}

void Output::setEqualizerActive(int channel, bool on)
{
    blockPages.switchBlock(peqWidget, &OutputChannel::peq, channel,
                           [on](auto &record) { record.opt = on ? 1 : 0; },
                           &PeqWidget::sendPeqCommand);
}

void Output::setDelayActive(int channel, bool on)
{
    // The delay keeps a bypass flag, the inverse of the switch: on sets bypass to false.
    blockPages.switchBlock(delayWidget, &OutputChannel::delay, channel,
                           [on](auto &record) { record.bypass = !on; },
                           &DelayWidget::sendDelayCommand);
}

void Output::setLimiterActive(int channel, bool on)
{
    blockPages.switchBlock(limiter, &OutputChannel::limiter, channel,
                           [on](auto &record) { record.opt = on ? 1 : 0; },
                           &Limiter::sendLimiterCommand);
}

void Output::applyGeqReply(int no, const QDomElement &element)
{
    if (element.tagName() != QLatin1String("HGeq"))
        return;
    auto it = channels.find(no);
    if (it == channels.end())
        return;
    // This indicator is shared with the parametric EQ, so whichever of the two EQ replies arrives
    // last decides it.
    graphicEQ->readGeqReply(element, it->geq);
    if (overview)
        overview->setGeqActiveBtn(no, !it->geq.bypass);
    blockPages.reload(graphicEQ, no);
}

void Output::applyPeqReply(int no, const QDomElement &element)
{
    if (element.tagName() != QLatin1String("HPeq"))
        return;
    auto it = channels.find(no);
    if (it == channels.end())
        return;
    peqWidget->readPeqReply(element, it->peq);
    if (overview)
        overview->setGeqActiveBtn(no, it->peq.opt != 0);
    blockPages.reload(peqWidget, no);
}

void Output::applyHpfReply(int no, const QDomElement &element)
{
    applyCrossoverReply(no, element, true);
}

void Output::applyLpfReply(int no, const QDomElement &element)
{
    applyCrossoverReply(no, element, false);
}

// Either section's report: the overview's 2-WAY indicator is on while either section is.
void Output::applyCrossoverReply(int no, const QDomElement &element, bool highPass)
{
    if (element.tagName() != QLatin1String(highPass ? "HHpf" : "HLpf"))
        return;
    auto it = channels.find(no);
    if (it == channels.end())
        return;
    CrossoverParams &c = it->crossover;
    if (highPass)
        hplpFilter->readHpfReply(element, c);
    else
        hplpFilter->readLpfReply(element, c);
    if (overview)
        overview->setTwowayActiveBtn(no, c.lp.opt != 0 || c.hp.opt != 0);
    blockPages.reload(hplpFilter, no);
}

void Output::applyDelayReply(int no, const QDomElement &element)
{
    if (element.tagName() != QLatin1String("HDly"))
        return;
    auto it = channels.find(no);
    if (it == channels.end())
        return;
    delayWidget->readDelayReply(element, it->delay);
    if (overview)
        overview->setDelayActiveBtn(no, !it->delay.bypass);
    blockPages.reload(delayWidget, no);
}

void Output::applyLimiterReply(int no, const QDomElement &element)
{
    if (element.tagName() != QLatin1String("HLmt"))
        return;
    auto it = channels.find(no);
    if (it == channels.end())
        return;
    // A reply carrying "gr" is a meter report: the limiter's settings in the record are left
    // untouched and the overview is not changed.
    if (element.hasAttribute(QStringLiteral("gr"))) {
        // A meter report: kept as its output's last, shown while the limiter shows that output.
        reportMeters(element, no, limiter);
        return;
    }
    limiter->readLimiterReply(element, it->limiter);
    if (overview)
        overview->setLimActiveBtn(no, it->limiter.opt != 0);
    blockPages.reload(limiter, no);
}

// --- configuration ----------------------------------------------------------------------

namespace {

// Outputs 100 to 107, the eight that the selector offers.
constexpr int kFirstReadOutput = 100;
constexpr int kLastReadOutput = 107;

void writeSection(ConfigWriter &channel, const QString &tag, const CrossoverSectionParams &s)
{
    // A section is written as a child element named by tag, with the section's number, switch,
    // type code, slope code and frequency.
    channel.child(tag)
        .integer(QStringLiteral("chan"), s.chan)
        .integer(QStringLiteral("opt"), s.opt)
        .integer(QStringLiteral("type"), s.type)
        .integer(QStringLiteral("rate"), s.rate)
        .real(QStringLiteral("frequency"), s.frequency);
}

// A section's values by the rules of its reply: the type and slope are codes, kept as they
// stand (the editor then shows no entry for an unknown one).
void readSection(const QDomElement &element, CrossoverSectionParams &s)
{
    // "chan" is not among the names read, so the section keeps the number of its output.
    readConfigChildren(element, {{"opt", readInto(&s.opt)},
                                 {"type", readInto(&s.type)},
                                 {"rate", readInto(&s.rate)},
                                 {"frequency", readInto(&s.frequency)}});
}

} // namespace

void Output::writeOutputConfig(QDomDocument &doc, QDomElement &output)
{
    // QMap iterates in key order, so the file lists outputs 100 to 115, including the eight that
    // are never read back.
    for (const OutputChannel &c : qAsConst(channels)) {
        // The output's key is written twice: as the "no" attribute and as the "chan" child.
        ConfigWriter channel(doc, output, QStringLiteral("channel"));
        channel.element.setAttribute(QStringLiteral("no"), c.chan);
        channel.integer(QStringLiteral("chan"), c.chan)
            .flag(QStringLiteral("mute"), c.mute)
            .flag(QStringLiteral("invrt"), c.invert)
            .real(QStringLiteral("level"), c.level);
        writeSection(channel, QStringLiteral("hpFilter"), c.crossover.hp);
        writeSection(channel, QStringLiteral("lpFilter"), c.crossover.lp);
        writePeqConfig(channel, c.peq);
        channel.child(QStringLiteral("delay"))
            .integer(QStringLiteral("chan"), c.delay.chan)
            .flag(QStringLiteral("bypass"), c.delay.bypass)
            .integer(QStringLiteral("delayTime"), c.delay.delayTime);
        // readChannelConfig reads this same tag name, so the limiter's settings read back from a
        // file this method wrote.
        channel.child(QStringLiteral("limter"))
            .integer(QStringLiteral("chan"), c.limiter.chan)
            .integer(QStringLiteral("opt"), c.limiter.opt)
            .real(QStringLiteral("threshold"), c.limiter.thrd)
            .integer(QStringLiteral("releaseTime"), c.limiter.rlstm);
    }
}

void Output::readOutputConfig(QDomElement output)
{
    // An element with any other tag is ignored, and nothing is sent to the unit.
    if (output.tagName() != QLatin1String("output"))
        return;
    // Only the outputs the selector offers are taken from a file; an output named twice takes
    // both elements in turn.
    for (const ConfigChildren::Keyed &channel :
         configChannels(output, kFirstReadOutput, kLastReadOutput))
        readChannelConfig(channel.element, channels[channel.key]);
    // Every output is sent, even when the file named none of them.
    sendAllChannels();
}

// The file's "chan" children are not read: a record and its blocks keep their key as their
// number, so that no file sends one output's settings to another.
void Output::readChannelConfig(const QDomElement &element, OutputChannel &c)
{
    // The strip's entries come from channelEntries; the block entries are added after them.
    ConfigEntries entries = channelEntries(c);
    entries.insert(
        entries.end(),
        {{"hpFilter", [&](const QDomElement &e) { readSection(e, c.crossover.hp); }},
         {"lpFilter", [&](const QDomElement &e) { readSection(e, c.crossover.lp); }},
         {"graphicEQ", [&](const QDomElement &e) { readGeqConfig(e, c.geq, *graphicEQ); }},
         {"parameticEQ", [&](const QDomElement &e) { readPeqConfig(e, c.peq, *peqWidget); }},
         {"delay",
          [&](const QDomElement &e) {
              readConfigChildren(e, {{"bypass", readInto(&c.delay.bypass)},
                                     {"delayTime", readInto(&c.delay.delayTime)}});
          }},
         {"limter", [&](const QDomElement &e) {
              readConfigChildren(e, {{"opt", readInto(&c.limiter.opt)},
                                     {"threshold", readInto(&c.limiter.thrd)},
                                     {"releaseTime", readInto(&c.limiter.rlstm)}});
          }}});
    readConfigChildren(element, entries);
    // Values beyond a control's range are held to it, as the controls would hold them.
    hplpFilter->clampToControls(c.crossover);
    delayWidget->clampToControls(c.delay);
    limiter->clampToControls(c.limiter);
}

void Output::sendAllChannels()
{
    for (auto it = channels.begin(); it != channels.end(); ++it) {
        const int k = it.key();
        const OutputChannel &r = it.value();
        // The strip's commands pass the gate, but the block commands go out through the editors
        // whatever the gate holds.
        sendCommand(buildMuteCommand(k, r.mute).toUtf8());
        sendCommand(buildInvertCommand(k, r.invert).toUtf8());
        sendCommand(buildLevelCommand(k, r.level).toUtf8());
        showLoadedLevel(this, k, &it->level);
        emit setMuteSignal(k, r.mute);
        hplpFilter->sendHpfCommand(r.crossover);
        hplpFilter->sendLpfCommand(r.crossover);
        peqWidget->sendPeqCommand(r.peq);
        delayWidget->sendDelayCommand(r.delay);
        limiter->sendLimiterCommand(r.limiter);
        // Only the shown output refreshes the strip and rebinds the four editors to its newly
        // loaded record; the graphic EQ editor is not among them.
        if (k == currentChannel) {
            refreshStrip(k, false);
            for (BlockEditor *editor : {static_cast<BlockEditor *>(hplpFilter),
                                        static_cast<BlockEditor *>(peqWidget),
                                        static_cast<BlockEditor *>(delayWidget),
                                        static_cast<BlockEditor *>(limiter)})
                blockPages.bind(editor);
        }
        if (overview) {
            overview->setDelayActiveBtn(k, !r.delay.bypass);
            overview->setTwowayActiveBtn(k, r.crossover.lp.opt != 0 || r.crossover.hp.opt != 0);
            overview->setLimActiveBtn(k, r.limiter.opt != 0);
            // As with replies, the GEQ indicator follows the parametric EQ's switch.
            overview->setGeqActiveBtn(k, r.peq.opt != 0);
            overview->setMuteBtn(k, r.mute);
        }
    }
}

// The main stack measures this page while it is hidden; that must not style all its editors.
QSize Output::sizeHint() const
{
    // layoutSizeHint works out the size without styling the hosted editors.
    return layoutSizeHint(this);
}

QSize Output::minimumSizeHint() const
{
    return layoutMinimumSizeHint(this);
}
