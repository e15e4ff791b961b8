/*
 * Builds the preset plots on GraphArea: each constructor sets the dB scale and drag range, at most
 * one axis lock and its starting bands, then calls appendHandlesForBands, which comes after
 * setFilters because it places the handles at the bands' own points. Only the graphic equaliser
 * asks setFilters to redraw at once.
 */
#include "graphs/responsepresets.h"

namespace {

// The pass designs divide by q and no editor sets it for the single filter plots; 0.7 is what
// the parametric equaliser gives its own pass bands.
constexpr double kPassBandQ = 0.7;

// Every preset band starts active, with bypass cleared; slope stays 0 except for the ordered pass
// designs.
FilterBand band(int type, double freq, double gain, double q, int slope = 0)
{
    FilterBand b;
    b.type = type;
    b.freq = freq;
    b.gain = gain;
    b.q = q;
    b.bypass = false;
    b.slope = slope;
    return b;
}

// Copies the reference level, the drag limits and the axis ends, all in dB, onto the plot.
void setScale(GraphArea *g, double ref, double dragMax, double dragMin, double top, double bottom)
{
    g->refDb = ref;
    g->dragMaxDb = dragMax;
    g->dragMinDb = dragMin;
    g->axisTopDb = top;
    g->axisBottomDb = bottom;
}

} // namespace

HPFilterGraph::HPFilterGraph(QWidget *parent)
    : GraphArea(parent)
{
    setScale(this, 9, 15, -27, 12, -27);
    lockY = true;
    const FilterBand b = band(BAND_HIGH_PASS, 80, -3, kPassBandQ);
    setFilters(&b, 1, false);
    appendHandlesForBands();
}

LPFilterGraph::LPFilterGraph(QWidget *parent)
    : GraphArea(parent)
{
    setScale(this, 9, 15, -27, 12, -27);
    lockY = true;
    const FilterBand b = band(BAND_LOW_PASS, 16000, -3, kPassBandQ);
    setFilters(&b, 1, false);
    appendHandlesForBands();
}

HPLPFilterGraph::HPLPFilterGraph(QWidget *parent)
    : GraphArea(parent)
{
    setScale(this, 12, 15, -27, 12, -24);
    lockY = true;
    // A high pass at 200 Hz and a low pass at 2 kHz, each of order 1 (slope 1).
    const FilterBand bands[] = {band(BAND_BUTTERWORTH_HIGH_PASS, 200, -3, 0.7, 1),
                                band(BAND_BUTTERWORTH_LOW_PASS, 2000, -3, 0.7, 1)};
    setFilters(bands, 2, false);
    appendHandlesForBands();
}

GraphicEQArea::GraphicEQArea(QWidget *parent)
    : GraphArea(parent)
{
    setScale(this, 21, 18, -18, 18, -18);
    lockX = true;
    // The ten octave centres from 31.5 Hz to 16 kHz, each a peaking band at 0 dB with q 1.333.
    static const double centres[] = {31.5, 63, 125, 250, 500, 1000, 2000, 4000, 8000, 16000};
    FilterBand bands[10];
    for (int i = 0; i < 10; ++i)
        bands[i] = band(BAND_PEAKING, centres[i], 0, 1.333);
    setFilters(bands, 10, true);
    appendHandlesForBands();
}

ParametricEQ::ParametricEQ(QWidget *parent)
    : GraphArea(parent)
{
    setScale(this, 18, 18, -24, 18, -24);
    FilterBand bands[8];
    // All eight start alike at 20 Hz and 0 dB, so their handles begin together at the low end of
    // the axis.
    for (FilterBand &b : bands)
        b = band(BAND_PEAKING, 20, 0, 0.5);
    setFilters(bands, 8, false);
    appendHandlesForBands();
}

FeedbackSup::FeedbackSup(QWidget *parent)
    : GraphArea(parent)
{
    setScale(this, 6, 0, -30, 6, -36);
    FilterBand bands[24];
    for (FilterBand &b : bands)
        b = band(BAND_PEAKING, 20, 0, 0.5);
    setFilters(bands, 24, false);
    appendHandlesForBands();
    for (int i = 0; i < 24; ++i)
        handleVisible.append(false);
}
