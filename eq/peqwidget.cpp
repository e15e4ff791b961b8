#include "eq/peqwidget.h"

#include "widgets/configchildren.h"

#include "dynamics/blockreply.h"
#include "forms/peqwidgetform.h"
#include "graphs/responsepresets.h"
#include "graphs/thirdoctave.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QSlider>

namespace {

// The combo's entries in order, with the record's code and the plot's type of each.
struct BandType
{
    int code;
    int plotType;
};
const BandType kBandTypes[] = {
    {1, BAND_LOW_PASS},   // "L-Pass"
    {2, BAND_HIGH_PASS},  // "H-Pass"
    {5, BAND_PEAKING},    // "Peaking"
    {6, BAND_LOW_SHELF},  // "L-Shelf"
    {7, BAND_HIGH_SHELF}, // "H-Shelf"
};
constexpr int kTypeEntries = int(sizeof kBandTypes / sizeof *kBandTypes);
constexpr int kLowPassEntry = 0;
constexpr int kHighPassEntry = 1;
constexpr int kPeakingEntry = 2;
constexpr int kLowShelfEntry = 3;
constexpr int kHighShelfEntry = 4;

} // namespace

PeqWidget::PeqWidget(QWidget *parent)
    : BlockEditorOf<PeqParams>(parent)
    , ui(new Ui_PeqWidget)
{
    ui->setupUi(this);
    setCommand(&PeqWidget::peqCommand);
    // The boxes hold the band's values: a reply moves a slider even while it is held.
    setHeldSlidersFollow(true);

    PairHooks redraw;
    redraw.stored = [this] { redrawAfterStore(); };
    const SliderScale thirdOctave =
        SliderScale::mapping(&frequencyToSliderPos, &sliderPosToFrequency);
    for (int band = 0; band < kBands; ++band) {
        ui->freqSlider[band]->setMaximum(kThirdOctaveSliderMaximum);
        addPair(ui->freqDoubleSpinBox[band], ui->freqSlider[band], thirdOctave,
                RealField([band](PeqParams &p) { return &p.bands[band].frq; }), 0, redraw);
        addPair(ui->gainDoubleSpinBox[band], ui->gainSlider[band], 10,
                RealField([band](PeqParams &p) { return &p.bands[band].gain; }), 0, redraw);
        addPair(ui->qValueDoubleSpinBox[band], ui->qValueSlider[band], 100,
                RealField([band](PeqParams &p) { return &p.bands[band].wd; }), 0, redraw);
        addChoice(ui->typeComboBox[band],
                  IntField([band](PeqParams &p) { return &p.bands[band].type; }), 0, &typeCode,
                  &typeIndex, [this, band] { typeChosen(band); });
        connect(ui->bandActivePushBtn[band], &QPushButton::clicked, this,
                [this, band](bool on) { bandSwitched(band, on); });
    }
    // ACTIVE also decides whether any band reaches the curve.
    addActiveSwitch(ui->activePushBtn, &PeqParams::opt, 0, kBlockGuardThreshold,
                    [this] { refreshGraph(); });
    setTitle(ui->titlLabel, QT_TRANSLATE_NOOP("PeqWidget", "8-BAND PARAMETRIC EQ INPUT CHANNEL %1"),
             QT_TRANSLATE_NOOP("PeqWidget", "8-BAND PARAMETRIC EQ OUTPUT CHANNEL %1"));
    setResizeFrame(ui->contentFrame);
    connect(ui->peqWidget, &GraphArea::valueChanged, this, &PeqWidget::valueChangedSlot);
    ui->pushButton->setEnabled(false);
}

PeqWidget::~PeqWidget()
{
    delete ui;
}

// --- types ----------------------------------------------------------------------------------

int PeqWidget::typeCode(int index)
{
    return index >= 0 && index < kTypeEntries ? kBandTypes[index].code : kBandTypes[kPeakingEntry].code;
}

int PeqWidget::typeIndex(int code)
{
    for (int i = 0; i < kTypeEntries; ++i)
        if (kBandTypes[i].code == code)
            return i;
    return kPeakingEntry;
}

int PeqWidget::plotType(int code)
{
    for (const BandType &t : kBandTypes)
        if (t.code == code)
            return t.plotType;
    return 0;
}

// --- command and reply ----------------------------------------------------------------------

QString PeqWidget::peqCommand(const PeqParams &record, int no)
{
    QString text = QStringLiteral("<HPeq no=\"%1\" opt=\"%2\">").arg(no).arg(record.opt);
    for (int i = 0; i < kBands; ++i) {
        const PeqBandParams &b = record.bands[i];
        text += QStringLiteral("<Band no=\"%1\" opt=\"%2\" type=\"%3\" frq=\"%4\" wd=\"%5\">%6</Band>")
                    .arg(i)
                    .arg(b.opt)
                    .arg(b.type)
                    .arg(b.frq, 0, 'g', 6)
                    .arg(b.wd * 100, 0, 'g', 6)
                    .arg(b.gain * 10, 0, 'g', 6);
    }
    text += QStringLiteral("</HPeq>\n");
    return text;
}

void PeqWidget::readBandFields(const QDomElement &band, PeqBandParams &record, double qScale,
                               double gainScale)
{
    using Field = ReplyField<PeqBandParams>;
    readReplyFields(band, record,
                    {Field::integer("opt", &PeqBandParams::opt),
                     Field::integer("type", &PeqBandParams::type),
                     Field::real("frq", &PeqBandParams::frq),
                     Field::real("wd", &PeqBandParams::wd, qScale),
                     Field::real(nullptr, &PeqBandParams::gain, gainScale, ReplyPresence::Always)});
}

void PeqWidget::readPeqReply(const QDomElement &reply, PeqParams &record) const
{
    readReplyFields(reply, record,
                    {ReplyField<PeqParams>::integer("opt", &PeqParams::opt, ReplyPresence::Always)});
    for (QDomElement band = reply.firstChildElement(QStringLiteral("Band")); !band.isNull();
         band = band.nextSiblingElement(QStringLiteral("Band"))) {
        const int n = ConfigChildren::keyOf(band);
        if (n < 0 || n >= kBands)
            continue;
        readBandFields(band, record.bands[n], 100, 10);
    }
    clampToControls(record);
}

void PeqWidget::loadPeqParams(bool send)
{
    loadControls(send);
}

void PeqWidget::sendPeqCommand(const PeqParams &record)
{
    emitRecordCommand(record);
}

void PeqWidget::sendPeqCommand(const PeqParams *record)
{
    if (record)
        emitRecordCommand(*record);
}

QString PeqWidget::buildPeqCommand() const
{
    return ownCommand(0);
}

// --- the plot -------------------------------------------------------------------------------

void PeqWidget::refreshGraph()
{
    if (!params)
        return;
    ParametricEQ *plot = ui->peqWidget;
    for (int i = 0; i < kBands; ++i) {
        const PeqBandParams &b = params->bands[i];
        FilterBand band;
        band.type = plotType(b.type);
        band.freq = b.frq;
        band.gain = b.gain;
        band.q = b.wd;
        // A band adds to the curve only while it and the block are on; its handle stays.
        band.bypass = params->opt == 0 || b.opt == 0;
        band.slope = 0;
        plot->setBand(i, band, false);
    }
    // setBand takes the plot's lock itself, so it is taken only around the recompute.
    plot->redrawResponse();
}

void PeqWidget::redrawAfterStore()
{
    // A load redraws once at its end, and so does an operation that holds the redraws.
    if (!isLoading() && !redrawHeld)
        refreshGraph();
}

void PeqWidget::valueChangedSlot(int index, double frequency, double gain)
{
    if (!params || index < 0 || index >= kBands)
        return;
    PeqBandParams &b = params->bands[index];
    // The plot's right edge lies a rounding above 20 kHz.
    b.frq = clampToBox(ui->freqDoubleSpinBox[index], frequency);
    b.gain = clampToBox(ui->gainDoubleSpinBox[index], gain);
    {
        // The boxes follow the handle at their own decimals and store what they show; the
        // whole step goes out once, below.
        QScopedValueRollback<bool> gate(sendEnabled, false);
        QScopedValueRollback<bool> held(redrawHeld, true);
        showBandFrequencyGain(index);
    }
    refreshGraph();
    sendOwnCommand(0);
}

// --- band displays --------------------------------------------------------------------------

void PeqWidget::showBandFrequencyGain(int band)
{
    if (!params || band < 0 || band >= kBands)
        return;
    // Copies: a box that changes stores its value into the record.
    const double frq = params->bands[band].frq;
    const double gain = params->bands[band].gain;
    ui->freqDoubleSpinBox[band]->setValue(frq);
    ui->gainDoubleSpinBox[band]->setValue(gain);
}

void PeqWidget::showBandQ(int band)
{
    if (!params || band < 0 || band >= kBands)
        return;
    ui->qValueDoubleSpinBox[band]->setValue(params->bands[band].wd);
}

void PeqWidget::showBandType(int band)
{
    if (!params || band < 0 || band >= kBands)
        return;
    const int index = typeIndex(params->bands[band].type);
    {
        // The entry of a code, not a choice: an unknown code stays in the record.
        const QSignalBlocker blocker(ui->typeComboBox[band]);
        ui->typeComboBox[band]->setCurrentIndex(index);
    }
    const bool pass = index == kLowPassEntry || index == kHighPassEntry;
    const bool shelf = index == kLowShelfEntry || index == kHighShelfEntry;
    setGainEditable(band, pass);
    setQEditable(band, shelf);
}

void PeqWidget::showBandOn(int band)
{
    if (!params || band < 0 || band >= kBands)
        return;
    ui->bandActivePushBtn[band]->setChecked(params->bands[band].opt != 0);
}

void PeqWidget::setGainEditable(int band, bool disable)
{
    if (band < 0 || band >= kBands)
        return;
    ui->gainSlider[band]->setEnabled(!disable);
    ui->gainDoubleSpinBox[band]->setEnabled(!disable);
}

void PeqWidget::setQEditable(int band, bool disable)
{
    if (band < 0 || band >= kBands)
        return;
    ui->qValueSlider[band]->setEnabled(!disable);
    ui->qValueDoubleSpinBox[band]->setEnabled(!disable);
}

void PeqWidget::loadOwnControls()
{
    for (int band = 0; band < kBands; ++band) {
        showBandType(band);
        showBandOn(band);
    }
    refreshGraph();
}

// --- the operator's band controls -----------------------------------------------------------

// The operator picked a type; the frame has stored its code and sends the block afterwards.
void PeqWidget::typeChosen(int band)
{
    // A load shows the record's values as they stand; it forces nothing.
    if (isLoading() || !params)
        return;
    PeqBandParams &b = params->bands[band];
    const int index = ui->typeComboBox[band]->currentIndex();
    {
        QScopedValueRollback<bool> gate(sendEnabled, false);
        QScopedValueRollback<bool> held(redrawHeld, true);
        switch (index) {
        case kLowPassEntry:
        case kHighPassEntry:
            // A pass band has no gain and starts from the usual Q.
            b.gain = 0.0;
            b.wd = kFixedQ;
            ui->gainDoubleSpinBox[band]->setValue(0.0);
            showBandQ(band);
            break;
        case kLowShelfEntry:
        case kHighShelfEntry:
            b.wd = kFixedQ;
            showBandQ(band);
            break;
        default:
            break;
        }
        showBandType(band);
    }
    refreshGraph();
}

void PeqWidget::bandSwitched(int band, bool on)
{
    if (!params)
        return;
    params->bands[band].opt = on ? 1 : 0;
    refreshGraph();
    sendOwnCommand(0);
}

void PeqWidget::retranslateForm()
{
    ui->retranslateUi(this);
}
