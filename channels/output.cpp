#include "channels/output.h"

#include "channels/channelcommands.h"
#include "channels/pagelayout.h"
#include "forms/outputform.h"
#include "overview/dspmoudle.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QPushButton>
#include <QResizeEvent>
#include <QStackedWidget>

namespace {

// A reply's number; what does not parse counts as 0.
int replyInt(const QString &text)
{
    return text.toInt();
}

} // namespace

Output::Output(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_Output)
{
    ui->setupUi(this);
    initChannels();

    pageButtons = new QButtonGroup(this);
    pageButtons->setExclusive(true);
    for (QPushButton *b :
         {ui->outputBtn, ui->twoWayBtn, ui->graphicEQBtn, ui->delayBtn, ui->limiterBtn})
        pageButtons->addButton(b);
    // The block pages have no editors in this build; their buttons stay off.
    for (QPushButton *b : {ui->twoWayBtn, ui->graphicEQBtn, ui->delayBtn, ui->limiterBtn})
        b->setEnabled(false);
    ui->outputBtn->setChecked(true);
    ui->channelFrame->hide();

    // The selector offers the first eight outputs only; the overview can still open the rest.
    ui->chanComboBox->clear();
    for (int i = 1; i <= 8; ++i)
        ui->chanComboBox->addItem(QString::number(i));
    currentChannel = 100;
    selectChannel(100);
}

Output::~Output()
{
    delete ui;
}

void Output::initChannels()
{
    for (int ch = 100; ch < 116; ++ch) {
        OutputChannel c;
        c.chan = ch;
        c.crossover.lp.chan = c.crossover.hp.chan = ch;
        c.geq.chan = c.peq.chan = c.delay.chan = c.limiter.chan = ch;
        channels.insert(ch, c);
    }
}

void Output::setDspMoudle(DspMoudle *page)
{
    overview = page;
}

QString Output::buildMuteCommand(int channel, bool mute)
{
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
    if (sendEnabled)
        emit sendCmdSignal(bytes);
}

void Output::setMute(int channel, bool mute)
{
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
    ui->outputBtn->setChecked(true);
}

void Output::selectChannel(int channel)
{
    if (!channels.contains(channel))
        return;
    currentChannel = channel;
    // Outputs 9 to 16 have no entry: the selector then shows none.
    if (ui->chanComboBox->currentIndex() != channel - 100)
        ui->chanComboBox->setCurrentIndex(channel - 100);
    refreshStrip(channel, false);
}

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
    if (!checked)
        return;
    ui->stackedWidget->setCurrentIndex(0);
    refreshStrip(currentChannel, false);
}

void Output::muteClicked(bool checked)
{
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
    if (!channels.contains(index + 100))
        return;
    currentChannel = index + 100;
    selectChannel(currentChannel);
    if (ui->stackedWidget->currentIndex() == 0)
        refreshStrip(currentChannel, false);
}

void Output::applyChannelReply(int no, const QDomElement &element)
{
    if (element.tagName() != QLatin1String("HChanl"))
        return;
    if (no == 999) {
        // The unit's all-outputs mute: only the toolbar's Mute action follows it.
        if (element.hasAttribute(QStringLiteral("mu")))
            emit setMuteAllSignal(replyInt(element.attribute(QStringLiteral("mu"))) != 0);
        return;
    }
    sendEnabled = false;
    auto it = channels.find(no);
    if (it != channels.end()) {
        it->gain = replyInt(element.text());
        if (element.hasAttribute(QStringLiteral("phpow")))
            it->phantom = replyInt(element.attribute(QStringLiteral("phpow"))) != 0;
        if (element.hasAttribute(QStringLiteral("Aec")))
            it->aec = replyInt(element.attribute(QStringLiteral("Aec")));
        if (element.hasAttribute(QStringLiteral("Ans")))
            it->ans = replyInt(element.attribute(QStringLiteral("Ans")));
        if (element.hasAttribute(QStringLiteral("mu"))) {
            it->mute = replyInt(element.attribute(QStringLiteral("mu"))) != 0;
            if (overview)
                overview->setMuteBtn(no, it->mute);
            emit setMuteSignal(no, it->mute);
        }
        if (element.hasAttribute(QStringLiteral("invrt")))
            it->invert = replyInt(element.attribute(QStringLiteral("invrt"))) != 0;
        if (no == currentChannel)
            refreshStrip(no, false);
    }
    sendEnabled = true;
}

void Output::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int x = contentFrameX(ui->stackedWidget->width() - ui->contentFrame->width());
    ui->contentFrame->move(x, ui->contentFrame->y());
}

void Output::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

void Output::openTwoWay(int) {}
void Output::openEqualizer(int) {}
void Output::openDelay(int) {}
void Output::openLimiter(int) {}

void Output::setTwoWayActive(int, bool) {}
void Output::setEqualizerActive(int, bool) {}
void Output::setDelayActive(int, bool) {}
void Output::setLimiterActive(int, bool) {}

void Output::applyGeqReply(int, const QDomElement &) {}
void Output::applyPeqReply(int, const QDomElement &) {}
void Output::applyHpfReply(int, const QDomElement &) {}
void Output::applyLpfReply(int, const QDomElement &) {}
void Output::applyDelayReply(int, const QDomElement &) {}
void Output::applyLimiterReply(int, const QDomElement &) {}

void Output::writeOutputConfig(QDomDocument &doc, QDomElement &output)
{
    for (auto it = channels.cbegin(); it != channels.cend(); ++it) {
        QDomElement channel = doc.createElement(QStringLiteral("channel"));
        channel.setAttribute(QStringLiteral("no"), it.key());
        output.appendChild(channel);
    }
}
void Output::readOutputConfig(QDomElement) {}
