/*
 * Implements one editor class for an input's high-pass or low-pass filter, chosen by Kind.
 * HpFilter and LpFilter fix the command tag (HHpf or HLpf) through setCommand. The corner
 * frequency sits on a third-octave slider paired with a spin box, and ACTIVE is bound to the
 * record's bypass field. Every store or switch redraws the single plot band through showBand.
 * Replies read bypass and the frequency text, then are clamped to the controls.
 */
#include "eq/passfilters.h"

#include "dynamics/blockreply.h"
#include "forms/passfilterform.h"
#include "graphs/grapharea.h"
#include "graphs/thirdoctave.h"

#include <QDebug>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSlider>

#include <cmath>

PassFilterEditor::PassFilterEditor(Kind kind, QWidget *parent)
    : BlockEditorOf<PassFilterParams>(parent)
    , ui(new Ui_PassFilter(kind == HighPass ? Ui_PassFilter::HighPass : Ui_PassFilter::LowPass))
{
    ui->setupUi(this);
    // The box holds the corner: a reply moves the slider even while it is held.
    setHeldSlidersFollow(true);
    ui->frequencySlider->setMaximum(kThirdOctaveSliderMaximum);
    ui->frequencyDoubleSpinBox->setValue(20.0);
    PairHooks hooks;
    // This hook redraws on every store, including during a load.
    hooks.stored = [this] { showBand(); };
    addPair(ui->frequencyDoubleSpinBox, ui->frequencySlider,
            SliderScale::mapping(frequencyToSliderPos, sliderPosToFrequency),
            &PassFilterParams::frequency, 0, hooks);
    // The switch is bound to bypass, and its callback redraws the band so the curve follows the
    // new state.
    addActiveSwitch(ui->activeBtn, &PassFilterParams::bypass, 0, kBlockGuardThreshold,
                    [this] { showBand(); });
    if (kind == HighPass)
        setTitle(ui->titleLabel, QT_TRANSLATE_NOOP("HpFilter", "HIGH PASS FILTER CHANNEL %1"));
    else
        setTitle(ui->titleLabel, QT_TRANSLATE_NOOP("LpFilter", "LOW PASS FILTER CHANNEL %1"));
    connect(ui->graphWidget, &GraphArea::valueChanged, this, &PassFilterEditor::valueChangedSlot);
}

PassFilterEditor::~PassFilterEditor()
{
    delete ui;
}

QString PassFilterEditor::passCommand(const char *tag, const PassFilterParams &record, int no)
{
    // bypass is written as 1 or 0. The frequency is written with up to six significant digits, so
    // 15848.93 goes out as 15848.9.
    return QStringLiteral("<%1 no=\"%2\" bypass=\"%3\">%4</%1>\n")
        .arg(QLatin1String(tag))
        .arg(no)
        .arg(record.bypass ? 1 : 0)
        .arg(record.frequency, 0, 'g', 6);
}

void PassFilterEditor::readPassReply(const QDomElement &reply, PassFilterParams &record) const
{
    using Field = ReplyField<PassFilterParams>;
    readReplyFields(reply, record,
                    {Field::flag("bypass", &PassFilterParams::bypass, ReplyPresence::Always),
                     Field::real(nullptr, &PassFilterParams::frequency)});
    // Clamping holds a reported frequency to the box's range before any control shows it.
    clampToControls(record);
}

void PassFilterEditor::loadPassParams(bool send, const char *unboundMessage)
{
    if (!params)
        qDebug() << unboundMessage;
    loadControls(send);
}

void PassFilterEditor::showBand()
{
    if (params)
        ui->graphWidget->setBandFrequency(0, params->frequency, params->bypass, true);
}

void PassFilterEditor::valueChangedSlot(int, double frequency, double)
{
    // The handle index and gain are ignored, because the editor has one band and no gain control.
    if (std::isfinite(frequency))
        ui->frequencyDoubleSpinBox->setValue(frequency);
}

void PassFilterEditor::retranslateForm()
{
    ui->retranslateUi(this);
}

// --- the two filters ----------------------------------------------------------------------

HpFilter::HpFilter(QWidget *parent)
    : PassFilterEditor(HighPass, parent)
{
    // Registering the builder lets emitRecordCommand and ownCommand produce HHpf commands
    // addressed to the record's channel.
    setCommand(&HpFilter::hpfCommand);
}

QString HpFilter::hpfCommand(const PassFilterParams &record, int no)
{
    return passCommand("HHpf", record, no);
}

void HpFilter::loadHpfParams(bool send)
{
    loadPassParams(send, "hpModule is null ");
}

void HpFilter::sendHpfCommand(const PassFilterParams &record)
{
    emitRecordCommand(record);
}

QString HpFilter::buildHpfCommand() const
{
    // The editor has a single part, 0.
    return ownCommand(0);
}

void HpFilter::readHpfReply(const QDomElement &reply, PassFilterParams &record) const
{
    readPassReply(reply, record);
}

LpFilter::LpFilter(QWidget *parent)
    : PassFilterEditor(LowPass, parent)
{
    setCommand(&LpFilter::lpfCommand);
}

QString LpFilter::lpfCommand(const PassFilterParams &record, int no)
{
    return passCommand("HLpf", record, no);
}

void LpFilter::loadLpfParams(bool send)
{
    loadPassParams(send, "lpModule is null ");
}

void LpFilter::sendLpfCommand(const PassFilterParams &record)
{
    emitRecordCommand(record);
}

QString LpFilter::buildLpfCommand() const
{
    return ownCommand(0);
}

void LpFilter::readLpfReply(const QDomElement &reply, PassFilterParams &record) const
{
    readPassReply(reply, record);
}
