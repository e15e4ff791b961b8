/*
 * Keeps the echo canceller's state (on/off, strength, noise suppression switch and level,
 * reference level) and sends it to the unit as HAec, HMmx and HLevCtrl commands through
 * sendCmdSignal. The channel selections live in the check states of the buttons handed to
 * LocalInputs. Every command goes through sendCommand, which drops it while sendEnabled is
 * cleared. The refresh and reply paths clear that flag with a scoped rollback, so setting controls
 * from stored state does not send anything back. Reading a configuration applies each copy in file
 * order and then sends the final state once.
 */
#include "conference/aecwidget.h"

#include "conference/localinputs.h"
#include "forms/aecwidgetform.h"
#include "overview/dspmoudle.h"
#include "widgets/configchildren.h"
#include "widgets/levelmapping.h"
#include "widgets/metergraph.h"
#include "widgets/numbertext.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFrame>
#include <QPushButton>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QSlider>
#include <QSpinBox>

namespace {

// The noise suppression inside the echo canceller is refused at the general limit.
constexpr int kAecAnsCpuThreshold = DspMoudle::kBlockGuardThreshold;

// True only for 1 to 3. A reply of aec="0", which buildAecCommand sends while the canceller is
// off, therefore reads as inactive.
bool isNlpMode(int mode)
{
    return mode >= NLP_SOFT && mode <= NLP_AGGRESSIVE;
}


} // namespace

AecWidget::AecWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_AecWidget)
{
    ui->setupUi(this);
    // The helper gets the input buttons, the 96 button and the reference buttons. Their check
    // states are the only record of what is selected.
    columns.reset(new LocalInputs(ui->inputBtns, ui->input96Btn, ui->refInputBtns));
    for (QPushButton *button : qAsConst(ui->inputBtns))
        connect(button, &QPushButton::clicked, this, &AecWidget::inputBtnClickedSolt);
    // The 96 button shares the input slot, where inputKey tells the senders apart.
    connect(ui->input96Btn, &QPushButton::clicked, this, &AecWidget::inputBtnClickedSolt);
    for (QPushButton *button : qAsConst(ui->refInputBtns))
        connect(button, &QPushButton::clicked, this, &AecWidget::refInputBtnClickedSolt);

    modeGroup = new QButtonGroup(this);
    modeGroup->addButton(ui->softCheckBox);
    modeGroup->addButton(ui->mediumCheckBox);
    modeGroup->addButton(ui->aggressiveCheckBox);
    // In the exclusive group, checking one box unchecks the others. Those boxes emit Unchecked,
    // which modeChosen ignores.
    modeGroup->setExclusive(true);
    {
        // Checking the default box runs its stateChanged slot. The gate stops that from sending,
        // and nlpMode is already NLP_MEDIUM, so state and controls agree.
        QScopedValueRollback<bool> gate(sendEnabled, false);
        ui->mediumCheckBox->setChecked(true);
    }
    columns->showFirstEight();
}

AecWidget::~AecWidget()
{
    delete ui;
}

// ---- commands ----

QString AecWidget::buildAecCommand() const
{
    // While off, aec is sent as 0 and the strength stays in nlpMode. Example: with active false
    // and nlpMode 3 this sends aec="0"; switching on sends aec="3".
    return QStringLiteral("<HAec aec=\"%1\" ans=\"%2\">")
               .arg(active ? nlpMode : 0)
               .arg(ansCommandLevel(ansActive, ansLevel))
           + columns->inputCommandChildren() + QStringLiteral("</HAec>\n");
}

QString AecWidget::buildReferenceMixCommand() const
{
    // Each selected reference key becomes an In child with text 0. Example: references 1 and 3
    // give <HMmx no="196"><In no="1">0</In><In no="3">0</In></HMmx>.
    QString text = QStringLiteral("<HMmx no=\"%1\">").arg(CHAN_AEC_REF);
    for (int key : columns->selectedReferences())
        text += QStringLiteral("<In no=\"%1\">0</In>").arg(key);
    return text + QStringLiteral("</HMmx>\n");
}

QString AecWidget::buildReferenceLevelCommand() const
{
    // Uses six significant digits, so -12.5 is written as "-12.5". writeAecConfig uses the same
    // format.
    return QStringLiteral("<HLevCtrl no=\"%1\">%2</HLevCtrl>\n")
        .arg(CHAN_AEC_REF)
        .arg(QString::number(refLevel, 'g', 6));
}

void AecWidget::sendCommand(const QString &text)
{
    if (sendEnabled)
        emit sendCmdSignal(text.toUtf8());
}

// The AEC command carries the inputs and the mix carries the references, so a click on either side
// is answered with both.
void AecWidget::sendAecAndReferenceMix()
{
    sendCommand(buildAecCommand());
    sendCommand(buildReferenceMixCommand());
}

// ---- the operator's controls ----

void AecWidget::on_activeBtn_clicked(bool checked)
{
    // Only switching on is checked against the load threshold. When it is refused, active, the
    // overview and the unit are left as they were.
    if (checked && refuse(ui->activeBtn, DspMoudle::kAecGuardThreshold))
        return;
    if (dspMoudle)
        dspMoudle->setAecActiveBtn(checked);
    active = checked;
    sendCommand(buildAecCommand());
}

bool AecWidget::refuse(QPushButton *button, int threshold)
{
    return refuseSwitchOn(button, threshold, messageBox, this,
                          tr("The CPU usage is so high \nthat you can't enable any more DSP "
                             "modules!"));
}

void AecWidget::modeChosen(int state, int mode)
{
    // Only the box that became checked sets the mode and sends.
    if (state != Qt::Checked)
        return;
    nlpMode = mode;
    sendCommand(buildAecCommand());
}

void AecWidget::on_softCheckBox_stateChanged(int state)
{
    modeChosen(state, NLP_SOFT);
}

void AecWidget::on_mediumCheckBox_stateChanged(int state)
{
    modeChosen(state, NLP_MEDIUM);
}

void AecWidget::on_aggressiveCheckBox_stateChanged(int state)
{
    modeChosen(state, NLP_AGGRESSIVE);
}

void AecWidget::on_ansActiveBtn_clicked(bool checked)
{
    if (checked && refuse(ui->ansActiveBtn, kAecAnsCpuThreshold))
        return;
    ansActive = checked;
    sendCommand(buildAecCommand());
}

void AecWidget::on_upPushButton_clicked()
{
    // Changing the value through the spin box keeps it inside the box's range. The box's
    // valueChanged slot then stores and sends the level.
    ui->ansSpinBox->setValue(ui->ansSpinBox->value() + 1);
}

void AecWidget::on_downPushButton_clicked()
{
    ui->ansSpinBox->setValue(ui->ansSpinBox->value() - 1);
}

void AecWidget::on_ansSpinBox_valueChanged(int level)
{
    ansLevel = level;
    sendCommand(buildAecCommand());
}

void AecWidget::inputBtnClickedSolt(bool checked)
{
    // A negative key means the sender is not one of the helper's buttons, so nothing changes or is
    // sent.
    const int key = columns->inputKey(sender());
    if (key < 0)
        return;
    columns->inputClicked(key, checked);
    sendAecAndReferenceMix();
}

void AecWidget::refInputBtnClickedSolt(bool checked)
{
    const int key = columns->referenceKey(sender());
    if (key < 0)
        return;
    columns->referenceClicked(key, checked);
    sendAecAndReferenceMix();
}

void AecWidget::on_refSlider_valueChanged(int position)
{
    // The box moved this slider to the nearest step of its own value, or the controls show
    // a level held elsewhere: the level stays as it is.
    if (boxMovingSlider || showingLevel)
        return;
    // A slider move sets the box, and the box's slot stores and sends the level. levelDiffers
    // keeps a position whose level equals refLevel from touching the box.
    const double dB = faderPositionToDb(position);
    if (!levelDiffers(refLevel, dB))
        return;
    refLevel = dB;
    ui->refDoubleSpinBox->setValue(dB);
}

void AecWidget::on_refDoubleSpinBox_valueChanged(double dB)
{
    {
        // The box moves its slider under boxMovingSlider. Otherwise the slider slot would turn the
        // rounded position back into a level and overwrite the box's finer value.
        QScopedValueRollback<bool> moving(boxMovingSlider, true);
        ui->refSlider->setValue(dbToFaderPosition(dB));
    }
    // While the level is only being shown, the box neither stores nor sends.
    if (showingLevel)
        return;
    refLevel = dB;
    sendCommand(buildReferenceLevelCommand());
}

// The level box and slider follow refLevel; they store and send nothing.
void AecWidget::showReferenceLevel()
{
    // Both controls take refLevel. The slider only gets the nearest position for it.
    QScopedValueRollback<bool> showing(showingLevel, true);
    ui->refDoubleSpinBox->setValue(refLevel);
    ui->refSlider->setValue(dbToFaderPosition(refLevel));
}

// ---- the main window's calls ----

void AecWidget::setAecActive(bool on)
{
    // Stores the state, fills the controls under the gate, then sends a single command.
    active = on;
    refreshAecControls();
    sendCommand(buildAecCommand());
}

void AecWidget::setChannelName(int channel, const QString &name)
{
    columns->setChannelName(channel, name);
}

void AecWidget::setLocalInSlot(int chan, bool active)
{
    // setLocalIn's result decides whether the unit needs the new selection.
    if (columns->setLocalIn(chan, active))
        sendAecAndReferenceMix();
}

void AecWidget::refreshAecControls()
{
    QScopedValueRollback<bool> gate(sendEnabled, false);
    ui->activeBtn->setChecked(active);
    // A strength outside 1 to 3 leaves the boxes as they are.
    if (nlpMode == NLP_SOFT)
        ui->softCheckBox->setChecked(true);
    else if (nlpMode == NLP_MEDIUM)
        ui->mediumCheckBox->setChecked(true);
    else if (nlpMode == NLP_AGGRESSIVE)
        ui->aggressiveCheckBox->setChecked(true);
}

void AecWidget::refreshAnsControls()
{
    QScopedValueRollback<bool> gate(sendEnabled, false);
    ui->ansActiveBtn->setChecked(ansActive);
    // Only a valid level is put into the box, so an invalid one never reaches the unit through its
    // slot.
    if (isAnsLevel(ansLevel))
        ui->ansSpinBox->setValue(ansLevel);
}

// ---- replies ----

void AecWidget::applyAecReply(QDomElement element)
{
    if (element.tagName() != QLatin1String("HAec"))
        return;
    int mode = 0;
    if (element.hasAttribute(QStringLiteral("aec"))
        && readWhole(element.attribute(QStringLiteral("aec")), &mode)) {
        // Any aec value outside 1 to 3 turns the canceller off but keeps the last strength, so
        // switching it back on restores that strength.
        active = isNlpMode(mode);
        if (active)
            nlpMode = mode;
        refreshAecControls();
        if (dspMoudle)
            dspMoudle->setAecActiveBtn(active);
    }
    // The noise controls are refilled only when takeReplyLevel reports something read.
    if (takeReplyLevel(element, &ansActive, &ansLevel))
        refreshAnsControls();
    // The reply replaces the input selection: inputs are cleared, references enabled, only In
    // children read, then both sides settled.
    columns->clearInputs();
    columns->enableReferences();
    columns->readInputs(element, LocalInputs::Children::InOnly);
    columns->settle();
}

void AecWidget::applyReferenceMixReply(int, QDomElement element)
{
    // The mix reply is the mirror of the HAec reply, but on the reference side.
    if (element.tagName() != QLatin1String("HMmx"))
        return;
    columns->clearReferences();
    columns->enableInputs();
    columns->readReferences(element, LocalInputs::Children::InOnly);
    columns->settle();
}

void AecWidget::applyReferenceLevelReply(int channel, QDomElement element)
{
    // Only a level reply for the reference bus 196 is taken.
    if (element.tagName() != QLatin1String("HLevCtrl") || channel != CHAN_AEC_REF)
        return;
    if (!readLevelText(element.text(), &refLevel))
        return;
    // Both the gate and showingLevel hold, so showing the level sends nothing.
    QScopedValueRollback<bool> gate(sendEnabled, false);
    showReferenceLevel();
}

void AecWidget::setReferenceMeter(int channel, int rms)
{
    if (channel != CHAN_AEC_REF)
        return;
    // Only the reference bus drives this meter.
    ui->meterWidget->level = rms;
    ui->meterWidget->update();
}

// ---- the configuration element ----

void AecWidget::writeAecConfig(QDomDocument &document, QDomElement &aec)
{
    // Each scalar is stored as a child element whose text is the value.
    auto append = [&](const char *tag, const QString &text) {
        QDomElement child = document.createElement(QString::fromLatin1(tag));
        child.appendChild(document.createTextNode(text));
        aec.appendChild(child);
    };
    append("active", QString::number(active ? 1 : 0));
    append("status", QString::number(nlpMode));
    append("ansactive", QString::number(ansActive ? 1 : 0));
    append("ansstatus", QString::number(ansLevel));
    append("reflevel", QString::number(refLevel, 'g', 6));
    QDomElement ins = document.createElement(QStringLiteral("Ins"));
    columns->writeInputs(document, ins);
    aec.appendChild(ins);
    QDomElement refIns = document.createElement(QStringLiteral("RefIns"));
    columns->writeReferences(document, refIns);
    aec.appendChild(refIns);
}

void AecWidget::readAecConfig(QDomElement aec)
{
    readAecConfigCopies({aec});
}

void AecWidget::readAecConfigCopies(const QVector<QDomElement> &copies)
{
    bool levelRead = false;
    // When applyCopies reports that nothing was read, the page neither refreshes nor sends.
    const bool read = ConfigChildren::applyCopies(copies, QStringLiteral("AEC"),
                                                  [this, &levelRead](const QDomElement &aec) {
        // Each element names its own inputs and references.
        columns->clearInputs();
        // Clearing both lists at the start of each copy means the last copy's lists replace those
        // of earlier copies.
        columns->clearReferences();
        // Every child in file order: a later one of a tag changes its value again, a later
        // list adds its channels. The level is shown and sent once, from the last readable one.
        for (QDomElement child = aec.firstChildElement(); !child.isNull();
             child = child.nextSiblingElement()) {
            const QString tag = child.tagName();
            int number = 0;
            if (tag == QLatin1String("active")) {
                readSwitch(child.text(), &active);
            } else if (tag == QLatin1String("status")) {
                // Only a strength the unit knows reaches it; another keeps the present one.
                if (readWhole(child.text(), &number) && isNlpMode(number))
                    nlpMode = number;
            } else if (tag == QLatin1String("ansactive")) {
                readSwitch(child.text(), &ansActive);
            } else if (tag == QLatin1String("ansstatus")) {
                if (readWhole(child.text(), &number) && isAnsLevel(number))
                    ansLevel = number;
            } else if (tag == QLatin1String("reflevel")) {
                if (readLevelText(child.text(), &refLevel))
                    levelRead = true;
            } else if (tag == QLatin1String("Ins")) {
                columns->readInputs(child);
            } else if (tag == QLatin1String("RefIns")) {
                columns->readReferences(child);
            }
        }
        // A list in another order than the writer's must not leave a channel checked but
        // disabled, nor selected on both sides.
        columns->settle();
    });
    // Nothing was read, so the present state and the unit are left alone.
    if (!read)
        return;
    // The unit is programmed from the file even where the box already shows the level.
    if (levelRead) {
        // showReferenceLevel sends nothing, so the level command is sent explicitly right after
        // it.
        showReferenceLevel();
        sendCommand(buildReferenceLevelCommand());
    }
    refreshAecControls();
    refreshAnsControls();
    // The input and reference selections from the file are sent after the controls are filled,
    // once for all copies.
    sendAecAndReferenceMix();
    if (dspMoudle)
        dspMoudle->setAecActiveBtn(active);
}

// ---- page shell ----

void AecWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Centres the frame once the spare width exceeds 20. Example: page 900 and frame 600 give
    // slack 300 and x 145; a slack of 20 or less puts the frame at x 5.
    const int slack = event->size().width() - ui->frame_3->width();
    ui->frame_3->move(slack > 20 ? slack / 2 - 5 : 5, ui->frame_3->y());
}

void AecWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Reapplies the form's texts after a language switch.
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
