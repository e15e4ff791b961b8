/*
 * A widget that plots an equaliser and crossover response on a logarithmic frequency axis against
 * decibels, with numbered round handles for the bands. setFilters replaces the band list and
 * creates a new response handle from the external drawing library. The setBand* setters change one
 * band and move its handle. recomputeResponse sends every band to the library, reads the response
 * back and turns it into one curve point per pixel column. Dragging a handle goes through
 * constrainPoint, which writes the new frequency and gain back, recomputes the curve and emits
 * valueChanged. paintEvent draws the grid, the curve with its filled area, and then the handles.
 */
#include "graphs/grapharea.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kSampleRate = 48000.0;
constexpr int kLibraryCapacity = 1000;

// Beyond every pixel a plot can show, yet far inside int and the painter's fixed-point range.
constexpr double kPixelLimit = 30000.0;

// A pixel coordinate from any double: a NaN, an infinity or a huge value (a hostile band, a
// response that overflowed) is held at the limit, off the plot, before it becomes an int.
double clampPixel(double v)
{
    // NaN needs its own test: std::min and std::max with NaN as the first argument return it
    // unchanged.
    if (std::isnan(v))
        return kPixelLimit;
    // For example, 1e9 becomes 30000 and negative infinity becomes -30000.
    return std::max(-kPixelLimit, std::min(v, kPixelLimit));
}

// Truncates toward zero, as the plot's geometry does, after the clamp.
int toPixel(double v)
{
    // For example, 3.7 becomes 3 and -3.7 becomes -3.
    return static_cast<int>(clampPixel(v));
}

double clampQ(double q)
{
    // Also turns NaN into the lower bound: the pass designs divide by q.
    if (!(q >= 0.01))
        return 0.01;
    // The result lies in [0.01, 50]: 0 becomes 0.01 and 80 becomes 50.
    return std::min(q, 50.0);
}

} // namespace

// Vertical grid lines are drawn at 20 Hz to 100 Hz in steps of 10, then through each decade in
// steps of that decade's unit, ending at 20000.
const QVector<double> GraphArea::gridFrequencies = {
    20,   30,   40,   50,   60,   70,   80,   90,   100,  200,  300,  400,   500,   600,
    700,  800,  900,  1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000, 20000};

// Only these grid frequencies get a text label. paintEvent looks each one up by its integer value.
const QMap<int, QString> GraphArea::gridLabels = {
    {20, QStringLiteral("20")},     {50, QStringLiteral("50")},    {100, QStringLiteral("100")},
    {200, QStringLiteral("200")},   {500, QStringLiteral("500")},  {1000, QStringLiteral("1k")},
    {2000, QStringLiteral("2k")},   {5000, QStringLiteral("5k")},  {10000, QStringLiteral("10k")},
    {20000, QStringLiteral("20k")}};

// Counts recomputeResponse runs past its early return. The relaxed increment only needs to keep
// the count exact.
std::atomic<qint64> GraphArea::curvesComputed{0};

GraphArea::GraphArea(QWidget *parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    // Column k gets 20·kColumnRatio^k. That equals xToFrequency(kPlotLeft + k), so each library
    // sample lands on its own pixel column.
    for (int k = 0; k < kCurvePoints; ++k)
        frequencyTable[k] = 20.0 * std::pow(kColumnRatio, k);
}

GraphArea::~GraphArea()
{
    EqCrossoverDrawDestroy(responseHandle);
}

double GraphArea::frequencyToX(double hz)
{
    // 223 pixels per decade, so multiplying the frequency by ten moves x right by 223.
    return kPlotLeft + 223.0 * (std::log10(hz) - kLog10Of20);
}

double GraphArea::xToFrequency(double x)
{
    // Each pixel to the right multiplies the frequency by kColumnRatio, the same step as
    // frequencyTable.
    return 20.0 * std::pow(kColumnRatio, x - kPlotLeft);
}

double GraphArea::levelToY(double db) const
{
    // 4 pixels per dB, with refDb at kPlotTop. For example, refDb − 3 lies 12 pixels lower.
    return kPlotTop + (refDb - db) * 4.0;
}

double GraphArea::yToLevel(double y) const
{
    // 3/12 dB per pixel inverts levelToY: y = kPlotTop + 12 gives refDb − 3.
    return refDb - (y - kPlotTop) * 3.0 / 12.0;
}

double GraphArea::plotBottom() const
{
    // The height is 4 pixels per dB of the axis span. A span from 12 to -18 dB gives 120 pixels.
    return kPlotTop + (axisTopDb - axisBottomDb) * 4.0;
}

void GraphArea::setFilters(const FilterBand *bands, int count, bool redraw)
{
    QMutexLocker lock(&mutex);
    // A null array or a negative count is treated as no bands. A library handle is still created,
    // for zero bands.
    if (!bands || count < 0)
        count = 0;
    filterBands.clear();
    // The library handle is fixed to a band count when it is created, so the old one is destroyed
    // and a new one is made for the new list.
    EqCrossoverDrawDestroy(responseHandle);
    responseHandle = nullptr;
    // Handle points are not touched here. Only appendHandlesForBands adds them.
    appendFilters(bands, count);
    if (redraw) {
        // Without redraw, the curve keeps showing the previous bands until something recomputes
        // it.
        recomputeResponse();
        update();
    }
}

void GraphArea::appendFilters(const FilterBand *bands, int count)
{
    for (int i = 0; i < count; ++i)
        filterBands.append(bands[i]);
    // count equals filterBands.size() here, because setFilters cleared the list first.
    responseHandle =
        EqCrossoverDrawInit(1, 1, count, kCurvePoints, kSampleRate, kLibraryCapacity, frequencyTable);
}

// Appends one handle per band after any handles that already exist. x and y are truncated to whole
// pixels before being offset by kPlotLeft and kPlotTop.
void GraphArea::appendHandlesForBands()
{
    for (const FilterBand &b : qAsConst(filterBands))
        handles.append(QPointF(kPlotLeft + toPixel(223.0 * (std::log10(b.freq) - kLog10Of20)),
                               kPlotTop + toPixel((refDb - b.gain) * 4.0)));
}

void GraphArea::setBand(int index, const FilterBand &band, bool redraw)
{
    QMutexLocker lock(&mutex);
    if (index < 0 || index >= filterBands.size())
        return;
    // Only Q is clamped. Frequency and gain are stored as given, and clampPixel and toPixel keep
    // the handle's coordinates in range.
    FilterBand stored = band;
    stored.q = clampQ(band.q);
    filterBands[index] = stored;
    // There can be fewer handles than bands. A band without a handle is updated without moving
    // anything on screen.
    if (index < handles.size())
        handles[index] = QPointF(clampPixel(frequencyToX(stored.freq)),
                                 toPixel((refDb - stored.gain) * 4.0) + kPlotTop);
    if (redraw) {
        recomputeResponse();
        update();
    }
}

void GraphArea::setBandFrequency(int index, double hz, bool bypass, bool redraw)
{
    QMutexLocker lock(&mutex);
    if (index < 0 || index >= filterBands.size())
        return;
    filterBands[index].freq = hz;
    filterBands[index].bypass = bypass;
    if (index < handles.size())
        handles[index].setX(clampPixel(frequencyToX(hz)));
    if (redraw) {
        recomputeResponse();
        update();
    }
}

void GraphArea::setBandGain(int index, double db, bool bypass, bool redraw)
{
    QMutexLocker lock(&mutex);
    if (index < 0 || index >= filterBands.size())
        return;
    filterBands[index].gain = db;
    filterBands[index].bypass = bypass;
    if (index < handles.size())
        handles[index].setY(toPixel((refDb - db) * 4.0) + kPlotTop);
    if (redraw) {
        recomputeResponse();
        update();
    }
}

void GraphArea::setBandQ(int index, double q, bool bypass, bool redraw)
{
    QMutexLocker lock(&mutex);
    if (index < 0 || index >= filterBands.size())
        return;
    // Q has no handle coordinate, so only the band changes.
    filterBands[index].q = clampQ(q);
    filterBands[index].bypass = bypass;
    if (redraw) {
        recomputeResponse();
        update();
    }
}

void GraphArea::setBandVisible(int index, bool visible, bool bypass, bool redraw)
{
    // Visibility and bypass are checked against separate lists, so either one can change alone.
    // The curve is recomputed only when redraw is set and bypass actually changed. A change to
    // visibility alone just repaints.
    if (index >= 0 && index < handleVisible.size())
        handleVisible[index] = visible;
    bool bypassChanged = false;
    if (index >= 0 && index < filterBands.size()) {
        bypassChanged = filterBands[index].bypass != bypass;
        filterBands[index].bypass = bypass;
    }
    if (redraw && bypassChanged)
        recomputeResponse();
    update();
}

void GraphArea::redrawResponse()
{
    QMutexLocker lock(&mutex);
    recomputeResponse();
    update();
}

void GraphArea::recomputeResponse()
{
    // With no bands or no handle, nothing is recomputed and the previous curve stays.
    if (filterBands.isEmpty() || !responseHandle)
        return;
    curvesComputed.fetch_add(1, std::memory_order_relaxed);
    EqCrossoverDrawHandle *h = responseHandle;
    for (int i = 0; i < filterBands.size(); ++i) {
        const FilterBand &b = filterBands.at(i);
        const unsigned char bypass = b.bypass ? 1 : 0;
        int eqType = -1;
        // The first five types pick an equaliser design for slot i. Crossover types pass direction
        // 1 for high and 0 for low, and turn the slope into a code. With slope 2, Butterworth
        // sends 2, Bessel sends 10 and Linkwitz-Riley sends 2·2+16 = 20.
        switch (b.type) {
        case BAND_HIGH_PASS: eqType = EQ_DESIGN_HIGH_PASS; break;
        case BAND_LOW_PASS: eqType = EQ_DESIGN_LOW_PASS; break;
        case BAND_PEAKING: eqType = EQ_DESIGN_PEAKING; break;
        case BAND_HIGH_SHELF: eqType = EQ_DESIGN_HIGH_SHELF; break;
        case BAND_LOW_SHELF: eqType = EQ_DESIGN_LOW_SHELF; break;
        case BAND_BUTTERWORTH_HIGH_PASS:
            SetCrossoverPara(h, 1, bypass, b.slope, b.freq, b.gain);
            break;
        case BAND_BUTTERWORTH_LOW_PASS:
            SetCrossoverPara(h, 0, bypass, b.slope, b.freq, b.gain);
            break;
        case BAND_BESSEL_HIGH_PASS:
            SetCrossoverPara(h, 1, bypass, b.slope + 8, b.freq, b.gain);
            break;
        case BAND_BESSEL_LOW_PASS:
            SetCrossoverPara(h, 0, bypass, b.slope + 8, b.freq, b.gain);
            break;
        case BAND_LINKWITZ_RILEY_HIGH_PASS:
            SetCrossoverPara(h, 1, bypass, 2 * b.slope + 16, b.freq, b.gain);
            break;
        case BAND_LINKWITZ_RILEY_LOW_PASS:
            SetCrossoverPara(h, 0, bypass, 2 * b.slope + 16, b.freq, b.gain);
            break;
        default: break;
        }
        if (eqType >= 0)
            SetEqPara(h, i, bypass, eqType, b.freq, b.gain, b.q);
        else
            // The band's equaliser slot must not keep what an earlier type left in it.
            SetEqPara(h, i, 1, EQ_DESIGN_PEAKING, b.freq, b.gain, b.q);
    }
    // The buffer is zeroed first, so any point the library leaves unset reads as 0 dB.
    double w[kCurvePoints];
    std::fill(w, w + kCurvePoints, 0.0);
    GetW(h, w);
    curve.clear();
    curve.reserve(kCurvePoints);
    // top is the pixel row of 0 dB. For example, refDb 15 puts it 60 pixels below kPlotTop, and a
    // 3 dB point is then drawn 12 pixels above it.
    const int top = toPixel(refDb * 4.0) + kPlotTop;
    for (int k = 0; k < kCurvePoints; ++k)
        curve.append(QPointF(kPlotLeft + k, toPixel(-w[k] * 4.0) + top));
}

bool GraphArea::isHandleVisible(int index) const
{
    // When the visibility list's size differs from the handle list's, for example when it is
    // empty, every handle counts as visible.
    if (handleVisible.size() != handles.size())
        return true;
    return handleVisible.at(index);
}

int GraphArea::pickHandle(const QPoint &pos) const
{
    // Only handles strictly within 1.5 radii count. The nearest one wins, and on a tie the lower
    // index is kept.
    int best = -1;
    double bestDistance = 1.5 * handleRadius;
    for (int i = 0; i < handles.size(); ++i) {
        if (!isHandleVisible(i))
            continue;
        const double d = std::hypot(handles.at(i).x() - pos.x(), handles.at(i).y() - pos.y());
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

void GraphArea::mousePressEvent(QMouseEvent *event)
{
    if (handles.isEmpty())
        return;
    // A press away from every handle leaves selectedHandle at -1, so nothing is dragged.
    selectedHandle = pickHandle(event->pos());
    if (selectedHandle >= 0)
        dragTo(event->pos());
}

void GraphArea::mouseMoveEvent(QMouseEvent *event)
{
    if (handles.isEmpty())
        return;
    // Mouse tracking delivers moves with no button held. With nothing selected, dragTo only
    // updates the cursor.
    dragTo(event->pos());
}

void GraphArea::mouseReleaseEvent(QMouseEvent *)
{
    if (handles.isEmpty())
        return;
    selectedHandle = -1;
    unsetCursor();
}

void GraphArea::dragTo(const QPoint &pos)
{
    if (selectedHandle >= 0)
        setCursor(Qt::ClosedHandCursor);
    else if (pickHandle(pos) >= 0)
        setCursor(Qt::OpenHandCursor);
    else
        unsetCursor();
    if (selectedHandle < 0 || selectedHandle >= handles.size())
        return;
    const int index = selectedHandle;
    // constrainPoint also stores the band's new frequency and gain and recomputes the curve before
    // the handle moves.
    const QPoint p = constrainPoint(index, pos.x(), pos.y());
    handles[index] = p;
    update();
    // Both values come from the constrained whole-pixel point, so they change in one-pixel steps.
    emit valueChanged(index, xToFrequency(p.x()), yToLevel(p.y()));
}

QPoint GraphArea::constrainPoint(int index, int x, int y)
{
    if (index < 0 || index >= handles.size())
        return QPoint(x, y);
    // High-pass and low-pass bands keep their handle's y, so dragging them changes only frequency.
    const bool passBand = index < filterBands.size()
                          && (filterBands.at(index).type == BAND_HIGH_PASS
                              || filterBands.at(index).type == BAND_LOW_PASS);
    if (lockX)
        x = toPixel(handles.at(index).x());
    if (lockY || passBand)
        y = toPixel(handles.at(index).y());
    x = std::max(kPlotLeft, std::min(x, kPlotRight));
    // dragMaxDb sets the top limit and dragMinDb the bottom one. With refDb 15 and dragMaxDb 12,
    // yTop is kPlotTop + 12.
    const int yTop = toPixel((refDb - dragMaxDb) * 4.0) + kPlotTop;
    const int yBottom = toPixel((refDb - dragMinDb) * 4.0) + kPlotTop;
    y = std::max(yTop, std::min(y, yBottom));
    // Gain is written back even for pass bands. It comes from the handle's unchanged, truncated y.
    if (index < filterBands.size()) {
        filterBands[index].freq = xToFrequency(x);
        filterBands[index].gain = yToLevel(y);
        recomputeResponse();
    }
    return QPoint(x, y);
}

void GraphArea::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // Painting is limited to the region that needs redrawing.
    painter.setClipRect(event->rect());
    // Qt 5.15 always renders antialiasing at high quality.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(136, 136, 153));
    painter.setBrush(QBrush(QColor(32, 36, 38), Qt::SolidPattern));
    QFont font = QApplication::font();
    font.setPixelSize(12);
    painter.setFont(font);
    const QFontMetricsF metrics(font);

    // Vertical lines run 5 pixels past the plot's bottom, and their labels start there.
    const double lineBottom = plotBottom() + 5;
    for (double f : gridFrequencies) {
        const double x = frequencyToX(f);
        painter.drawLine(QLineF(x, kPlotTop, x, lineBottom));
        const auto label = gridLabels.constFind(static_cast<int>(f));
        if (label != gridLabels.constEnd()) {
            // The label is centred on its line: it is w wide and starts at x − w/2.
            const double w = metrics.horizontalAdvance(*label);
            painter.drawText(QRectF(x - w / 2, lineBottom, w, metrics.height()), *label);
        }
    }
    // span counts 3 dB steps, and a line is drawn every second step, which is 6 dB or 24 pixels.
    // With a top of 12 and a bottom of -18, span is 10 and the lines read 12, 6, 0, -6, -12 and
    // -18.
    const double span = (axisTopDb - axisBottomDb) / 3.0;
    for (int i = 0; i <= span; i += 2) {
        const double y = kPlotTop + 12.0 * i;
        painter.drawLine(QLineF(20, y, kPlotRight, y));
        const QString text = QString::asprintf("%g", axisTopDb - 3.0 * i);
        const double w = metrics.horizontalAdvance(text);
        const double h = metrics.height();
        // The dB labels end at x 20, where the horizontal lines start.
        painter.drawText(QRectF(20 - w, y - h / 2, w, h), Qt::AlignRight | Qt::AlignVCenter, text);
    }
    drawCurve(painter);
}

void GraphArea::drawCurve(QPainter &painter)
{
    const int bottom = 9 + toPixel((axisTopDb - axisBottomDb) * 4.0);
    // ReplaceClip drops the paint event's clip, so the curve and handles are cut to this fixed
    // rectangle instead.
    painter.setClipRect(QRect(QPoint(kPlotLeft, kPlotTop), QPoint(693, bottom)), Qt::ReplaceClip);
    if (!curve.isEmpty()) {
        painter.setPen(QPen(QBrush(Qt::green), curvePenWidth, Qt::SolidLine, Qt::SquareCap,
                            Qt::BevelJoin));
        for (int k = 1; k < curve.size(); ++k)
            painter.drawLine(curve.at(k - 1), curve.at(k));
        // The fill closes the curve down to the plot's bottom and back to its top-left, then
        // paints it translucent grey with alpha 128 over the drawn line.
        QPainterPath area;
        area.addPolygon(curve);
        area.lineTo(width() - 10, plotBottom());
        area.lineTo(kPlotLeft, plotBottom());
        area.lineTo(kPlotLeft, kPlotTop);
        painter.fillPath(area, QColor(180, 180, 180, 128));
    }
    if (handles.isEmpty())
        return;
    painter.setPen(QPen(Qt::white, 2));
    QFont font = painter.font();
    font.setPixelSize(12);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const int r = handleRadius;
    for (int i = 0; i < handles.size(); ++i) {
        if (!isHandleVisible(i))
            continue;
        const QPointF c = handles.at(i);
        painter.drawEllipse(c, r, r);
        // Handles are numbered from 1 in band order.
        const QString text = QString::number(i + 1);
        const double w = metrics.horizontalAdvance(text);
        // The text box starts at c.x() − w/2 and is left-aligned, so the number is centred
        // horizontally on the handle.
        painter.drawText(QRectF(c.x() - w / 2, c.y() - (r + metrics.height() - 4) / 2, 2 * r, 2 * r),
                         Qt::AlignLeft, text);
    }
}
