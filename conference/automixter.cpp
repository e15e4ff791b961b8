/*
 * Keeps one record per input (level, mute, priority, auto mode) in channels, keyed 0 to 15, plus
 * one output level for channel 96, and mirrors them on per-input widget maps filled in the
 * constructor. Operator edits change the record and then resend either the whole HAmx list of
 * auto-mode inputs or one HLevCtrl for the output. Replies and configuration reads write the
 * records first and refill the widgets through refreshInputRow and followOutputSlider.
 * sendEnabled, boxMovingSlider and showingRecord keep a refill or a fader–box echo from storing a
 * rounded value or sending twice. Each change of auto mode is passed on as setLocalInSignal, where
 * true means the input is local.
 */
#include "conference/automixter.h"

#include "dynamics/blockreply.h"
#include "forms/automixterform.h"
#include "widgets/channelnames.h"
#include "widgets/configchildren.h"
#include "widgets/levelmapping.h"
#include "widgets/metergraph.h"
#include "widgets/numbertext.h"

#include <QDoubleSpinBox>
#include <QEvent>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSet>
#include <QSlider>
#include <QSpinBox>

namespace {
// Inputs are keyed 0..kInputs-1 in every map; key 96 is the output in meters, in commands and in
// the output level reply.
const int kInputs = 16;
const int kOutputChannel = 96;
// The priority box's range.
const int kMinPriority = 0;
const int kMaxPriority = 10;

QString gFormat(double value)
{
    // Six significant digits: -12.25 stays -12.25 and 0.1234567 becomes 0.123457; every level
    // written to the unit or the file goes through this.
    return QString::number(value, 'g', 6);
}

} // namespace

AutoMixter::AutoMixter(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_AutoMixter)
{
    ui->setupUi(this);
    initAutomixModel();
    // Each lambda captures i, so every widget's signal reaches its handler with its own input key;
    // QLineEdit::textEdited fires only on typing, not on a programmatic setText.
    for (int i = 0; i < kInputs; ++i) {
        levelSliders.insert(i, ui->inputSliders[i]);
        levelBoxes.insert(i, ui->inputSpinBoxes[i]);
        priorityBoxes.insert(i, ui->inputPrySpinBoxes[i]);
        autoButtons.insert(i, ui->autoBtns[i]);
        muteButtons.insert(i, ui->muteBtns[i]);
        meters.insert(i, ui->inputMeterWidgets[i]);
        nameEdits.insert(i, ui->inputLineEdits[i]);
        showNameStart(ui->inputLineEdits[i]);

        connect(ui->inputSliders[i], &QSlider::valueChanged, this,
                [this, i](int v) { onInputSliderChanged(i, v); });
        connect(ui->inputSpinBoxes[i], QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
                [this, i](double dB) { onInputBoxChanged(i, dB); });
        connect(ui->muteBtns[i], &QPushButton::clicked, this,
                [this, i](bool checked) { onMuteClicked(i, checked); });
        connect(ui->inputPrySpinBoxes[i], QOverload<int>::of(&QSpinBox::valueChanged), this,
                [this, i](int value) { onPriorityChanged(i, value); });
        connect(ui->autoBtns[i], &QPushButton::clicked, this,
                [this, i](bool checked) { onAutoClicked(i, checked); });
        connect(ui->inputLineEdits[i], &QLineEdit::textEdited, this,
                [this, i](const QString &text) { emit nameChangeSignal(i, text); });
    }
    meters.insert(kOutputChannel, ui->meterWidget);
    // Shows the default records without sending: rows refill with sending off, and the output box
    // is filled with sendEnabled false.
    refreshAll();
}

AutoMixter::~AutoMixter()
{
    delete ui;
}

void AutoMixter::setChannelName(int input, const QString &name)
{
    if (QLineEdit *edit = nameEdits.value(input, nullptr))
        setChannelNameText(edit, name);
}

QString AutoMixter::buildAutomixCommand() const
{
    QString text = QStringLiteral("<HAmx>");
    // QMap iterates in ascending key order, so inputs go out by number, and only inputs in auto
    // mode are listed; e.g. input 3 in auto, muted, priority 5, level -6 gives no 3, mu 1, pry 5
    // and text -6.
    for (auto it = channels.cbegin(); it != channels.cend(); ++it) {
        const AutomixChannel &c = it.value();
        if (!c.autoMode)
            continue;
        text += QStringLiteral("<In no=\"%1\" mu=\"%2\" pry=\"%3\">%4</Input>")
                    .arg(it.key())
                    .arg(c.mute ? 1 : 0)
                    .arg(c.pry)
                    .arg(gFormat(c.level));
    }
    text += QStringLiteral("</HAmx>\n");
    return text;
}

QString AutoMixter::buildOutputLevelCommand(int channel, double dB)
{
    return QStringLiteral("<HLevCtrl no=\"%1\">%2</HLevCtrl>\n").arg(channel).arg(gFormat(dB));
}

void AutoMixter::sendCommand(const QByteArray &command)
{
    if (sendEnabled)
        emit sendCmdSignal(command);
}

void AutoMixter::sendAutomix()
{
    sendCommand(buildAutomixCommand().toUtf8());
}

void AutoMixter::onInputSliderChanged(int input, int position)
{
    // The level box moved this fader to the nearest step of its own value: the box keeps
    // that value, so that one edit sends once and the record holds what the box shows.
    if (boxMovingSlider)
        return;
    auto it = channels.find(input);
    if (it == channels.end())
        return;
    const double dB = faderPositionToDb(position);
    // A fader position whose level lies within kLevelDeadBandDb of the record changes nothing, so
    // the record is overwritten only by a move beyond that band.
    if (qAbs(dB - it->level) <= kLevelDeadBandDb)
        return;
    it->level = dB;
    // Setting the box, if its value changes, runs onInputBoxChanged, which stores the box's value
    // and sends when the input is in auto mode; the fader itself sends nothing.
    if (QDoubleSpinBox *box = levelBoxes.value(input, nullptr))
        box->setValue(dB);
}

void AutoMixter::onInputBoxChanged(int input, double dB)
{
    if (QSlider *fader = levelSliders.value(input, nullptr)) {
        const int position = dbToFaderPosition(dB);
        if (fader->value() != position) {
            // With boxMovingSlider set, onInputSliderChanged returns at once, so the fader step
            // does not replace the box's own value.
            QScopedValueRollback<bool> moving(boxMovingSlider, true);
            fader->setValue(position);
        }
    }
    // The box shows the record at one decimal; the record keeps its own value.
    if (showingRecord)
        return;
    auto it = channels.find(input);
    if (it == channels.end())
        return;
    it->level = dB;
    // Level, mute and priority of an input outside auto mode are stored but not sent, since the
    // HAmx list leaves such inputs out.
    if (it->autoMode)
        sendAutomix();
}

void AutoMixter::onMuteClicked(int input, bool checked)
{
    auto it = channels.find(input);
    if (it == channels.end())
        return;
    it->mute = checked;
    if (it->autoMode)
        sendAutomix();
}

void AutoMixter::onPriorityChanged(int input, int value)
{
    auto it = channels.find(input);
    if (it == channels.end())
        return;
    it->pry = value;
    if (it->autoMode)
        sendAutomix();
}

void AutoMixter::onAutoClicked(int input, bool checked)
{
    auto it = channels.find(input);
    if (it == channels.end())
        return;
    it->autoMode = checked;
    // Sent in both directions, so switching off drops the input from the list; setLocalInSignal
    // then carries true exactly when the input has left auto mode.
    sendAutomix();
    emit setLocalInSignal(input, !checked);
}

void AutoMixter::refreshInputRow(int input)
{
    // Sending is off for the widget fills below, whose own handlers would otherwise resend; at the
    // end it is set back on, not to the caller's value.
    sendEnabled = false;
    const AutomixChannel record = channels.value(input);
    if (QDoubleSpinBox *box = levelBoxes.value(input, nullptr)) {
        // showingRecord makes onInputBoxChanged only move the fader, so the record keeps its full
        // value instead of the box's rounding.
        QScopedValueRollback<bool> showing(showingRecord, true);
        box->setValue(record.level);
    }
    if (QPushButton *b = muteButtons.value(input, nullptr))
        b->setChecked(channels.value(input).mute);
    if (QSpinBox *box = priorityBoxes.value(input, nullptr))
        box->setValue(channels.value(input).pry);
    if (QPushButton *b = autoButtons.value(input, nullptr))
        b->setChecked(channels.value(input).autoMode);
    sendEnabled = true;
}

void AutoMixter::initAutomixModel()
{
    // Defaults: level 0, unmuted, priority 5, not in auto mode, and output level 0.
    outputLevel = 0;
    for (int i = 0; i < kInputs; ++i)
        channels[i] = AutomixChannel();
}

void AutoMixter::refreshAll()
{
    for (int i = 0; i < kInputs; ++i)
        refreshInputRow(i);
    // refreshInputRow leaves sending on, so it is switched off again for the output fill.
    sendEnabled = false;
    followOutputSlider(outputLevel);
    sendEnabled = true;
}

void AutoMixter::followOutputSlider(double dB)
{
    // Nothing is stored or sent when, by levelDiffers' measure, the box already shows this level;
    // an output fader step that lands on the shown value therefore sends nothing.
    if (!levelDiffers(ui->amOutDoubleSpinBox->value(), dB))
        return;
    {
        QScopedValueRollback<bool> showing(showingRecord, true);
        ui->amOutDoubleSpinBox->setValue(dB);
    }
    // The level itself, not the box's one decimal, is stored and sent (once).
    outputLevel = dB;
    sendCommand(buildOutputLevelCommand(kOutputChannel, dB).toUtf8());
}

void AutoMixter::on_amOutSlider_valueChanged(int position)
{
    // As on the inputs: a fader the box moved leaves the box's own value alone.
    if (boxMovingSlider)
        return;
    // The box fill in followOutputSlider echoes back here through
    // on_amOutDoubleSpinBox_valueChanged, which moves the fader under boxMovingSlider and, with
    // showingRecord set, neither stores nor sends.
    followOutputSlider(faderPositionToDb(position));
}

void AutoMixter::on_amOutDoubleSpinBox_valueChanged(double dB)
{
    const int position = dbToFaderPosition(dB);
    if (ui->amOutSlider->value() != position) {
        QScopedValueRollback<bool> moving(boxMovingSlider, true);
        ui->amOutSlider->setValue(position);
    }
    // Set while followOutputSlider fills the box; that caller stores and sends the exact level
    // itself.
    if (showingRecord)
        return;
    outputLevel = dB;
    sendCommand(buildOutputLevelCommand(kOutputChannel, dB).toUtf8());
}

void AutoMixter::applyAutomixReply(QDomElement element)
{
    if (element.tagName() != QLatin1String("HAmx"))
        return;
    // An HAmx with a no attribute is a meter report: its rms goes to the meter of that key (an
    // input or 96) and no record changes; an unknown key or an unreadable rms is ignored.
    if (element.hasAttribute(QStringLiteral("no"))) {
        MeterGraph *meter = meters.value(ConfigChildren::keyOf(element), nullptr);
        int rms = 0;
        if (meter && readWhole(element.attribute(QStringLiteral("rms")), &rms)) {
            meter->level = rms;
            meter->update();
        }
        return;
    }
    // The reply names every input in auto mode, so every record is reset first, and inputs it
    // leaves out end outside auto mode; before keeps the old values as fallbacks for unreadable
    // fields.
    const QMap<int, AutomixChannel> before = channels;
    for (int i = 0; i < kInputs; ++i)
        channels[i] = AutomixChannel();
    for (int i = 0; i < kInputs; ++i)
        refreshInputRow(i);
    for (QDomElement in = element.firstChildElement(); !in.isNull();
         in = in.nextSiblingElement()) {
        if (in.tagName() != QLatin1String("In") || !in.hasAttribute(QStringLiteral("no")))
            continue;
        const int input = ConfigChildren::keyOf(in);
        auto it = channels.find(input);
        if (it == channels.end())
            continue;
        // A value that is no finite number leaves what the input had before the reply.
        const AutomixChannel had = before.value(input);
        // An absent mu or pry leaves the reset default (unmuted, priority 5), not the old value; a
        // present but unreadable one restores the old value, and e.g. pry 15 is held to 10.
        if (in.hasAttribute(QStringLiteral("mu"))) {
            it->mute = had.mute;
            readSwitch(in.attribute(QStringLiteral("mu")), &it->mute);
        }
        if (in.hasAttribute(QStringLiteral("pry")))
            it->pry = readPriority(in.attribute(QStringLiteral("pry")), had.pry);
        // The text is always read, an unreadable one falling back to the old level, and naming an
        // input puts it in auto mode.
        it->level = readLevel(in.text(), had.level);
        it->autoMode = true;
        refreshInputRow(input);
    }
    // Emitted for every input, so each input the reply left out is reported local (true) and each
    // named one is not.
    for (int i = 0; i < kInputs; ++i)
        emit setLocalInSignal(i, !channels.value(i).autoMode);
}

void AutoMixter::applyOutputLevelReply(int no, QDomElement element)
{
    // Only the output channel 96 is followed; level replies for other channels are ignored here.
    if (element.tagName() != QLatin1String("HLevCtrl") || no != kOutputChannel)
        return;
    const double dB = readLevel(element.text(), outputLevel);
    // Sending is off so the reported level is shown but not echoed back to the unit.
    sendEnabled = false;
    followOutputSlider(dB);
    sendEnabled = true;
    // The level as the unit reported it, also where the box, within its dead band, stays.
    outputLevel = dB;
}

void AutoMixter::writeAutomixConfig(QDomDocument &document, QDomElement &am)
{
    // The file keeps every input, in auto mode or not, with mute, pry, auto and level as
    // attributes; the command lists only auto inputs, uses mu, and carries the level as text.
    QDomElement lvl = document.createElement(QStringLiteral("lvl"));
    lvl.appendChild(document.createTextNode(gFormat(outputLevel)));
    QDomElement ins = document.createElement(QStringLiteral("Ins"));
    for (auto it = channels.cbegin(); it != channels.cend(); ++it) {
        QDomElement in = document.createElement(QStringLiteral("In"));
        in.setAttribute(QStringLiteral("no"), QString::number(it.key()));
        in.setAttribute(QStringLiteral("mute"), QString::number(it->mute ? 1 : 0));
        in.setAttribute(QStringLiteral("pry"), QString::number(it->pry));
        in.setAttribute(QStringLiteral("auto"), QString::number(it->autoMode ? 1 : 0));
        in.setAttribute(QStringLiteral("level"), gFormat(it->level));
        ins.appendChild(in);
    }
    am.appendChild(lvl);
    am.appendChild(ins);
}

void AutoMixter::readAutomixConfig(QDomDocument &, QDomElement element)
{
    if (element.tagName() != QLatin1String("AM"))
        return;
    // Every "lvl" and every input, in file order; what each shows and sends follows once, in
    // the place of its last element (widgets/configchildren.h).
    ConfigChildren::InOrder walk;
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        if (child.tagName() == QLatin1String("lvl"))
            walk.add(kOutputChannel, child);
        else if (child.tagName() == QLatin1String("Ins"))
            walk.addChildren(child, QString(), ConfigChildren::keyOf,
                             [this](int input) { return channels.contains(input); });
    }
    // Holds the inputs whose element named auto; only these report their local state, so an input
    // whose entry omits auto keeps the local state it had.
    QSet<int> autoNamed;
    walk.run(
        [this, &autoNamed](int key, const QDomElement &e) {
            if (key == kOutputChannel)
                outputLevel = readLevel(e.text(), outputLevel);
            else if (readInputConfig(key, e))
                autoNamed.insert(key);
        },
        [this, &autoNamed](int key) {
            // The output elements have already set outputLevel; this fill shows it and sends it
            // once if the box showed a different level.
            if (key == kOutputChannel) {
                followOutputSlider(outputLevel);
                return;
            }
            if (autoNamed.contains(key))
                emit setLocalInSignal(key, !channels.value(key).autoMode);
            // Each input's final record is shown and then the whole auto-mode list is sent, once
            // for every input key the file named.
            refreshInputRow(key);
            sendAutomix();
        });
}

bool AutoMixter::readInputConfig(int input, const QDomElement &in)
{
    // Keys outside channels give false; absent attributes leave the record's values, and
    // unreadable ones keep them through the readers' fallbacks.
    auto it = channels.find(input);
    if (it == channels.end())
        return false;
    if (in.hasAttribute(QStringLiteral("mute")))
        readSwitch(in.attribute(QStringLiteral("mute")), &it->mute);
    if (in.hasAttribute(QStringLiteral("pry")))
        it->pry = readPriority(in.attribute(QStringLiteral("pry")), it->pry);
    if (in.hasAttribute(QStringLiteral("level")))
        it->level = readLevel(in.attribute(QStringLiteral("level")), it->level);
    // Returns true once auto is present, even if its value is unreadable and autoMode stays as it
    // was.
    if (!in.hasAttribute(QStringLiteral("auto")))
        return false;
    readSwitch(in.attribute(QStringLiteral("auto")), &it->autoMode);
    return true;
}

int AutoMixter::readPriority(const QString &text, int current)
{
    int priority = current;
    readWhole(text, &priority);
    // E.g. 15 gives 10 and -3 gives 0.
    return qBound(kMinPriority, priority, kMaxPriority);
}

void AutoMixter::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Centres frame shifted 5 pixels left when more than 20 pixels are spare; 1000 wide with an
    // 800-wide frame gives x 95, otherwise x is 5.
    const int slack = width() - ui->frame->width();
    ui->frame->move(slack > 20 ? slack / 2 - 5 : 5, ui->frame->y());
}

void AutoMixter::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
