#include "eq/graphiceq.h"

#include "widgets/configchildren.h"

#include "dynamics/blockreply.h"
#include "forms/graphiceqform.h"
#include "graphs/responsepresets.h"

#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

#include <cmath>

GraphicEQ::GraphicEQ(QWidget *parent)
    : BlockEditorOf<GeqParams>(parent)
    , ui(new Ui_GraphicEQ)
{
    ui->setupUi(this);
    setCommand(&GraphicEQ::geqCommand);
    // A reply or a reset moves a band's slider even while it is held.
    setHeldSlidersFollow(true);
    for (int i = 0; i < kBands; ++i) {
        bandSliders.insert(i, ui->bandSlider[i]);
        PairHooks hooks;
        // The curve shows the gains whether or not the block is on; a load draws it once.
        hooks.stored = [this, i] {
            if (!isLoading())
                ui->graphWidget->setBandGain(i, params->gain[i], false, true);
        };
        addPair(ui->bandSpinBox[i], ui->bandSlider[i], 1,
                IntField([i](GeqParams &p) { return &p.gain[i]; }), 0, hooks);
    }
    addActiveSwitch(ui->activeBtn, &GeqParams::bypass);
    setTitle(ui->titleLabel,
             QT_TRANSLATE_NOOP("GraphicEQ", "10 BAND GRAPHIC EQUALIZER-INPUT CHANNEL %1"),
             QT_TRANSLATE_NOOP("GraphicEQ", "10 BAND GRAPHIC EQUALIZER-OUTPUT CHANNEL %1"));
    connect(ui->graphWidget, &GraphArea::valueChanged, this, &GraphicEQ::valueChangedSlot);
}

GraphicEQ::~GraphicEQ()
{
    delete ui;
}

QString GraphicEQ::geqCommand(const GeqParams &record, int no)
{
    QString text = QStringLiteral("<HGeq no=\"%1\" bypass=\"%2\">")
                       .arg(no)
                       .arg(record.bypass ? 1 : 0);
    for (int i = 0; i < kBands; ++i)
        text += QStringLiteral("<Band no=\"%1\">%2</Band>").arg(i).arg(record.gain[i]);
    return text + QStringLiteral("</HGeq>\n");
}

void GraphicEQ::readGeqReply(const QDomElement &reply, GeqParams &record) const
{
    using Field = ReplyField<GeqParams>;
    readReplyFields(reply, record,
                    {Field::flag("bypass", &GeqParams::bypass, ReplyPresence::Always)});
    for (QDomElement band = reply.firstChildElement(QStringLiteral("Band")); !band.isNull();
         band = band.nextSiblingElement(QStringLiteral("Band"))) {
        const int n = ConfigChildren::keyOf(band);
        if (n >= 0 && n < kBands)
            readWhole(band.text(), &record.gain[n]);
    }
    clampToControls(record);
}

void GraphicEQ::loadGeqParams(bool send)
{
    loadControls(send);
}

void GraphicEQ::loadOwnControls()
{
    GraphicEQArea *plot = ui->graphWidget;
    for (int i = 0; i < kBands; ++i)
        plot->setBandGain(i, params->gain[i], false, false);
    plot->redrawResponse();
}

void GraphicEQ::sendGeqCommand(const GeqParams &record)
{
    emitRecordCommand(record);
}

QString GraphicEQ::buildGeqCommand() const
{
    return ownCommand(0);
}

void GraphicEQ::valueChangedSlot(int index, double, double gain)
{
    auto it = bandSliders.constFind(index);
    if (it == bandSliders.constEnd() || !std::isfinite(gain))
        return;
    // The slider's own handler stores, moves the handle to the whole dB and sends.
    QSlider *slider = it.value();
    const int before = slider->value();
    slider->setValue(int(std::trunc(qBound<double>(-kMaxGain, gain, kMaxGain))));
    // Within the same whole dB nothing is stored: the handle and the curve keep showing the
    // band's gain, not the pointer's fraction of a dB.
    if (slider->value() == before)
        ui->graphWidget->setBandGain(index, before, false, true);
}

void GraphicEQ::on_resetBtn_clicked()
{
    if (!params)
        return;
    for (int &g : params->gain)
        g = 0;
    // The load shows the zeros and sends nothing; the one command follows it.
    loadGeqParams(false);
    sendOwnCommand(0);
}

void GraphicEQ::retranslateForm()
{
    ui->retranslateUi(this);
}
