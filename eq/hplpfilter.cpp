/*
 * Edits the 2-way crossover record of one output: a high-pass and a low-pass section, each with a
 * corner frequency on a third-octave slider paired with a spin box, a type box, a slope box and an
 * ACTIVE button. An edit stores into the bound record, redraws both sections on the plot through
 * sectionBand, and sends only the edited section's command through ownCommand. Replies are parsed
 * one section at a time by readSectionReply and then clamped to the controls. A load shows the
 * type and slope boxes with their signals blocked, and it draws the plot once at its end, because
 * the stored hook skips redraws while loading.
 */
#include "eq/hplpfilter.h"

#include "dynamics/blockreply.h"
#include "forms/hplpfilterform.h"
#include "graphs/responsepresets.h"
#include "graphs/thirdoctave.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

#include <cmath>

namespace {

// The section's own chan is the address, so no channel argument is needed. The frequency becomes
// the element text with up to six significant digits ('g', 6), so 1234.5678 goes out as 1234.57.
QString sectionCommand(const char *tag, const CrossoverSectionParams &s)
{
    return QStringLiteral("<%1 no=\"%2\" opt=\"%3\" type=\"%4\" rate=\"%5\">%6</%1>\n")
        .arg(QLatin1String(tag))
        .arg(s.chan)
        .arg(s.opt)
        .arg(s.type)
        .arg(s.rate)
        .arg(s.frequency, 0, 'g', 6);
}

// Gives the length of a type's slope list: 4 entries (12 to 48 dB/oct) for Linkwitz-Riley and 8 (6
// to 48 dB/oct) for every other code. knownRate checks a rate against this count.
int slopeCount(int type)
{
    return type == XO_LINKWITZ_RILEY ? 4 : 8;
}

} // namespace

HPLPFilter::HPLPFilter(QWidget *parent)
    : BlockEditorOf<CrossoverParams>(parent)
    , slopeTexts{QStringLiteral("6dB/oct"),  QStringLiteral("12dB/oct"), QStringLiteral("18dB/oct"),
                 QStringLiteral("24dB/oct"), QStringLiteral("30dB/oct"), QStringLiteral("36dB/oct"),
                 QStringLiteral("42dB/oct"), QStringLiteral("48dB/oct")}
    , linkwitzRileySlopeTexts{QStringLiteral("12dB/oct"), QStringLiteral("24dB/oct"),
                              QStringLiteral("36dB/oct"), QStringLiteral("48dB/oct")}
    , ui(new Ui_HPLPFilter)
{
    ui->setupUi(this);
    // The boxes hold the corners: a reply moves a slider even while it is held.
    setHeldSlidersFollow(true);
    // Both slope boxes start with the eight-entry list. showTypeAndSlope swaps in the four-entry
    // list when a section's type is Linkwitz-Riley.
    for (QComboBox *slope : {ui->hpSlopeComboBox, ui->lpSlopeComboBox})
        slope->addItems(slopeTexts);

    const SliderScale thirdOctave =
        SliderScale::mapping(frequencyToSliderPos, sliderPosToFrequency);
    PairHooks redraw;
    // A load draws both sections once, at its end.
    redraw.stored = [this] {
        if (!isLoading())
            redrawBands();
    };
    struct Controls
    {
        Part part;
        QDoubleSpinBox *box;
        QSlider *slider;
        QPushButton *active;
    };
    // Each part serves as the pair's part, the switch's part and the plot band index (HighPass 0,
    // LowPass 1).
    const Controls sections[] = {
        {HighPass, ui->hpFrequencyDoubleSpinBox, ui->hpFrequencySlider, ui->hpActiveBtn},
        {LowPass, ui->lpFrequencyDoubleSpinBox, ui->lpFrequencySlider, ui->lpActiveBtn},
    };
    for (const Controls &c : sections) {
        const int part = c.part;
        c.slider->setMaximum(kThirdOctaveSliderMaximum);
        c.box->setValue(20.0);
        addPair(c.box, c.slider, thirdOctave,
                RealField([part](CrossoverParams &p) {
                    return &(part == HighPass ? p.hp : p.lp).frequency;
                }),
                part, redraw);
        // The type and slope boxes are connected directly rather than registered with the frame,
        // because a type change must also swap the slope list and reset the rate.
        connect(typeBox(part), QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                [this, part](int index) { typeEdited(part, index); });
        connect(slopeBox(part), QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                [this, part](int index) { slopeEdited(part, index); });
        EditorFrame::addActiveSwitch(
            c.active,
            [this, part](bool *on) {
                // With no record bound, the getter returns false and the button is not set from
                // any record.
                if (!params)
                    return false;
                *on = section(part)->opt != 0;
                return true;
            },
            [this, part](bool on) {
                if (!params)
                    return false;
                // The frequency hooks can skip redraws, but this setter redraws at once, because
                // opt decides the band's bypass on the plot.
                section(part)->opt = on ? 1 : 0;
                redrawBands();
                return true;
            },
            part);
    }
    setTitle(ui->titleLabel, QT_TRANSLATE_NOOP("HPLPFilter", "2-WAY CROSSOVER OUTPUT CHANNEL %1"));
    setResizeFrame(ui->contentFrame);
    connect(ui->graphWidget, &GraphArea::valueChanged, this, &HPLPFilter::valueChangedSlot);
}

HPLPFilter::~HPLPFilter()
{
    delete ui;
}

CrossoverSectionParams *HPLPFilter::section(int part) const
{
    if (!params)
        return nullptr;
    // Any part other than HighPass selects the low-pass section.
    return part == HighPass ? &params->hp : &params->lp;
}

QComboBox *HPLPFilter::typeBox(int part) const
{
    return part == HighPass ? ui->hpTypeComboBox : ui->lpTypeComboBox;
}

QComboBox *HPLPFilter::slopeBox(int part) const
{
    return part == HighPass ? ui->hpSlopeComboBox : ui->lpSlopeComboBox;
}

// --- commands -----------------------------------------------------------------------------

QString HPLPFilter::hpfCommand(const CrossoverSectionParams &section)
{
    return sectionCommand("HHpf", section);
}

QString HPLPFilter::lpfCommand(const CrossoverSectionParams &section)
{
    return sectionCommand("HLpf", section);
}

QString HPLPFilter::ownCommand(int part) const
{
    if (!params)
        return QString();
    return part == HighPass ? hpfCommand(params->hp) : lpfCommand(params->lp);
}

void HPLPFilter::sendHpfCommand(const CrossoverParams &record)
{
    emitCommand(hpfCommand(record.hp));
}

void HPLPFilter::sendLpfCommand(const CrossoverParams &record)
{
    emitCommand(lpfCommand(record.lp));
}

QString HPLPFilter::buildHpfCommand() const
{
    return ownCommand(HighPass);
}

QString HPLPFilter::buildLpfCommand() const
{
    return ownCommand(LowPass);
}

// --- replies ------------------------------------------------------------------------------

void HPLPFilter::readSectionReply(const QDomElement &reply, CrossoverSectionParams &section,
                                  CrossoverParams &record) const
{
    using Field = ReplyField<CrossoverSectionParams>;
    // opt, type and rate are read from attributes, and the frequency from the element text (null
    // name). Reading one section still clamps the whole record, including the other section.
    readReplyFields(reply, section,
                    {Field::integer("opt", &CrossoverSectionParams::opt),
                     Field::integer("type", &CrossoverSectionParams::type),
                     Field::integer("rate", &CrossoverSectionParams::rate),
                     Field::real(nullptr, &CrossoverSectionParams::frequency)});
    clampToControls(record);
}

void HPLPFilter::readHpfReply(const QDomElement &reply, CrossoverParams &record) const
{
    readSectionReply(reply, record.hp, record);
}

void HPLPFilter::readLpfReply(const QDomElement &reply, CrossoverParams &record) const
{
    readSectionReply(reply, record.lp, record);
}

// --- the plot -----------------------------------------------------------------------------

int HPLPFilter::defaultRate(int type)
{
    // Moving from Butterworth at 48 dB/oct (rate 7) to Linkwitz-Riley resets the rate to 1.
    // Keeping rate 7 would fall outside that type's four-entry list.
    return type == XO_LINKWITZ_RILEY ? 1 : 3;
}

bool HPLPFilter::knownType(int type)
{
    // The codes 0..2 are contiguous, and sectionBand relies on this range to index its types
    // table.
    return type >= XO_BUTTERWORTH && type <= XO_LINKWITZ_RILEY;
}

bool HPLPFilter::knownRate(int type, int rate)
{
    // For example, type 2 with rate 3 (48 dB/oct) is known, but type 2 with rate 4 is not; type 0
    // with rate 7 is known.
    return knownType(type) && rate >= 0 && rate < slopeCount(type);
}

FilterBand HPLPFilter::sectionBand(const CrossoverSectionParams &section, bool highPass)
{
    FilterBand band;
    band.freq = section.frequency;
    band.gain = 0.0;
    band.q = 0.7;
    band.bypass = section.opt == 0;
    // This check also keeps section.type within the three rows of the types table below.
    if (!knownRate(section.type, section.rate)) {
        // Values only a reply or a file brings: no design stands for them.
        band.type = 0;
        band.slope = 0;
        return band;
    }
    // The rate is a place in the type's own list, so Butterworth rate 3 (24 dB/oct) gives slope 4,
    // while Linkwitz-Riley rate 1 (24 dB/oct) gives slope 2.
    band.slope = section.rate + 1;
    static const int types[3][2] = {
        {BAND_BUTTERWORTH_LOW_PASS, BAND_BUTTERWORTH_HIGH_PASS},
        {BAND_BESSEL_LOW_PASS, BAND_BESSEL_HIGH_PASS},
        {BAND_LINKWITZ_RILEY_LOW_PASS, BAND_LINKWITZ_RILEY_HIGH_PASS},
    };
    band.type = types[section.type][highPass ? 1 : 0];
    return band;
}

void HPLPFilter::redrawBands()
{
    if (!params)
        return;
    GraphArea *g = ui->graphWidget;
    // Both bands are set first, then the response is recomputed once by redrawResponse.
    g->setBand(HighPass, sectionBand(params->hp, true), false);
    g->setBand(LowPass, sectionBand(params->lp, false), false);
    g->redrawResponse();
}

void HPLPFilter::valueChangedSlot(int index, double frequency, double)
{
    // A non-finite frequency from the plot is dropped before it reaches a box.
    if (!std::isfinite(frequency))
        return;
    // The box rounds to its decimal; its own handler stores, moves the slider and sends.
    (index == HighPass ? ui->hpFrequencyDoubleSpinBox : ui->lpFrequencyDoubleSpinBox)
        ->setValue(frequency);
}

// --- type and slope -----------------------------------------------------------------------

void HPLPFilter::showTypeAndSlope(int part)
{
    const CrossoverSectionParams *s = section(part);
    QComboBox *type = typeBox(part);
    QComboBox *slope = slopeBox(part);
    // The blockers keep typeEdited and slopeEdited from running, so showing a record neither
    // stores nor sends.
    const QSignalBlocker typeBlocker(type);
    const QSignalBlocker slopeBlocker(slope);
    // A code without an entry shows none and stays in the record.
    type->setCurrentIndex(s->type >= 0 && s->type < type->count() ? s->type : -1);
    const QStringList &list = s->type == XO_LINKWITZ_RILEY ? linkwitzRileySlopeTexts : slopeTexts;
    // The two lists differ in both size and first entry, so this test tells them apart. The list
    // is rebuilt only on a real switch.
    if (slope->count() != list.size() || slope->itemText(0) != list.first()) {
        slope->clear();
        slope->addItems(list);
    }
    // A rate outside the current list shows no entry and stays in the record unchanged.
    slope->setCurrentIndex(s->rate >= 0 && s->rate < list.size() ? s->rate : -1);
}

void HPLPFilter::typeEdited(int part, int index)
{
    // A box without a selection (-1) names no type: nothing is stored or sent.
    CrossoverSectionParams *s = section(part);
    if (!s || index < 0)
        return;
    s->type = index;
    // The rate is reset before showTypeAndSlope, so the slope box opens the new list on the
    // default entry. The section is redrawn and sent only after both fields hold their new values.
    s->rate = defaultRate(index);
    showTypeAndSlope(part);
    redrawBands();
    sendOwnCommand(part);
}

void HPLPFilter::slopeEdited(int part, int index)
{
    CrossoverSectionParams *s = section(part);
    if (!s || index < 0)
        return;
    // The index is a place in the list the box currently shows, which is the list of the section's
    // type.
    s->rate = index;
    redrawBands();
    sendOwnCommand(part);
}

// --- loading, ACTIVE and language ---------------------------------------------------------

void HPLPFilter::loadCrossoverParams(bool send)
{
    loadControls(send);
}

void HPLPFilter::loadOwnControls()
{
    // These boxes are not registered with the frame, so the load sets them here, then draws both
    // sections once.
    showTypeAndSlope(HighPass);
    showTypeAndSlope(LowPass);
    redrawBands();
}

void HPLPFilter::activeSwitched(int part, bool on)
{
    if (!params)
        return;
    const CrossoverSectionParams &other = part == HighPass ? params->lp : params->hp;
    // The channel counts as active while either section is on. For example, switching the
    // high-pass off while the low-pass opt is 1 still emits setActive(channel, true).
    emit setActive(channel, on || other.opt != 0);
}

void HPLPFilter::retranslateForm()
{
    ui->retranslateUi(this);
}
