// The fader strips and channel meters below the page stack: a second control surface for the
// channel pages' level and mute, and the main window's handling of HMtr and HLevCtrl.

#include "app/mainwindow.h"

#include "widgets/channelnames.h"
#include "widgets/levelmapping.h"
#include "channels/input.h"
#include "channels/output.h"
#include "conference/aecwidget.h"
#include "forms/mainwindowform.h"
#include "overview/dspmoudle.h"
#include "widgets/metergraph.h"
#include "widgets/numbertext.h"

#include <QDomElement>
#include <QDoubleSpinBox>
#include <QLocale>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSlider>

void MainWindow::mapMeters()
{
    const QList<MeterGraph *> inputs = {
        ui->input1Meter,  ui->input2Meter,  ui->input3Meter,  ui->input4Meter,
        ui->input5Meter,  ui->input6Meter,  ui->input7Meter,  ui->input8Meter,
        ui->input9Meter,  ui->input10Meter, ui->input11Meter, ui->input12Meter,
        ui->input13Meter, ui->input14Meter, ui->input15Meter, ui->input16Meter};
    const QList<MeterGraph *> outputs = {
        ui->output1Meter,  ui->output2Meter,  ui->output3Meter,  ui->output4Meter,
        ui->output5Meter,  ui->output6Meter,  ui->output7Meter,  ui->output8Meter,
        ui->output9Meter,  ui->output10Meter, ui->output11Meter, ui->output12Meter,
        ui->output13Meter, ui->output14Meter, ui->output15Meter, ui->output16Meter};
    for (int i = 0; i < 16; ++i)
        meterMap.insert(i, inputs.at(i));
    for (int i = 0; i < 16; ++i)
        meterMap.insert(100 + i, outputs.at(i));
}

void MainWindow::mapFaders()
{
#define KELVANE_MAP_MUTE(ch, k, a, b, c, d) muteButtonMap.insert(ch, ui->mute##ch##Btn);
#define KELVANE_MAP_SPIN(ch, k, a, b, c, d) levelSpinBoxMap.insert(ch, ui->chan##ch##DoubleSpinBox);
#define KELVANE_MAP_SLIDER(ch, k, a, b, c, d) faderSliderMap.insert(ch, ui->chan##ch##Slider);
    KELVANE_FADER_STRIPS(KELVANE_MAP_MUTE)
    KELVANE_FADER_STRIPS(KELVANE_MAP_SPIN)
    KELVANE_FADER_STRIPS(KELVANE_MAP_SLIDER)
#undef KELVANE_MAP_MUTE
#undef KELVANE_MAP_SPIN
#undef KELVANE_MAP_SLIDER

    for (int i = 0; i < 16; ++i) {
        channelNames.insert(i, defaultInputName(i));
        channelNames.insert(100 + i, defaultOutputName(i));
    }
}

void MainWindow::stripMuteClicked(int channel, bool on)
{
    if (channel < 100)
        inputPage->setMute(channel, on);
    else
        outputPage->setMute(channel, on);
    overviewPage->setMuteBtn(channel, on);
}

void MainWindow::stripFaderMoved(int channel, int position)
{
    // The level box moved this fader to the nearest step of its own value: it keeps that
    // value, so that one edit sends one level and the box shows what the unit holds.
    if (channel == levelBoxMovingFader)
        return;
    setLevelSlot(channel, faderPositionToDb(position));
}

void MainWindow::stripLevelEdited(int channel, double dB)
{
    {
        QScopedValueRollback<int> moving(levelBoxMovingFader, channel);
        setFaderSlider(channel, dbToFaderPosition(dB));
    }
    if (channel < 100)
        inputPage->setLevel(channel, dB);
    else
        outputPage->setLevel(channel, dB);
}

void MainWindow::setFaderSlider(int channel, int position)
{
    QSlider *fader = faderSliderMap.value(channel, nullptr);
    if (fader && fader->value() != position)
        fader->setValue(position);
}

void MainWindow::setLevelSlot(int channel, double dB)
{
    QDoubleSpinBox *box = levelSpinBoxMap.value(channel, nullptr);
    if (box && levelDiffers(box->value(), dB))
        box->setValue(dB);
}

void MainWindow::applyMeterReply(int channel, const QDomElement &element)
{
    if (element.tagName() != QLatin1String("HMtr"))
        return;
    int rms = 0;
    if (!readWhole(element.attribute(QStringLiteral("rms")), &rms))
        return;
    if (channel > 195)
        aecPage->setReferenceMeter(channel, rms);
    MeterGraph *meter = meterMap.value(channel, nullptr);
    if (meter)
        meter->setLevel(rms);
}

void MainWindow::applyLevelReply(int channel, const QDomElement &element)
{
    if (element.tagName() != QLatin1String("HLevCtrl"))
        return;
    if (!levelSpinBoxMap.contains(channel))
        return;
    // Held to the faders' range; one that is no finite number changes nothing.
    double dB = 0.0;
    if (!readLevelText(element.text(), &dB))
        return;
    setLevelSlot(channel, dB);
    // The box shows the level at its one decimal and hands that on; the record keeps the level
    // as the unit reported it (the caller holds the page's gate closed).
    if (channel < 100)
        inputPage->setLevel(channel, dB);
    else
        outputPage->setLevel(channel, dB);
}

void MainWindow::setMuteBtnSlot(int channel, bool on)
{
    QPushButton *button = muteButtonMap.value(channel, nullptr);
    if (button)
        button->setChecked(on);
}

#define KELVANE_STRIP_SLOT_BODIES(ch, k, a, b, c, d) \
    void MainWindow::on_mute##ch##Btn_clicked(bool checked) { stripMuteClicked(ch, checked); } \
    void MainWindow::on_chan##ch##DoubleSpinBox_valueChanged(double dB) \
    { \
        stripLevelEdited(ch, dB); \
    } \
    void MainWindow::on_chan##ch##Slider_valueChanged(int value) { stripFaderMoved(ch, value); }
KELVANE_FADER_STRIPS(KELVANE_STRIP_SLOT_BODIES)
#undef KELVANE_STRIP_SLOT_BODIES
