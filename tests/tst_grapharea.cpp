/*
 * Drives a GraphArea plot through its public members, and through a few protected ones reached by
 * small subclasses. The tests check the pixel arithmetic that ties frequency to x and level to y,
 * and the response curve against a sum built with the filter library. They also check the band
 * setters, mouse picking and dragging, the cursor, the painted grid, and the bounds put on
 * non-finite or huge band values. Most tests first call setUp, which gives each band a handle on a
 * scale where 0 dB sits at y 82 and the plot spans x 25 to 694 and y 10 to 178.
 */
#include <QtTest>

#include <cmath>
#include <limits>
#include <vector>

#include "filterresponse/eqcrossoverdraw.h"
#include "graphs/grapharea.h"

namespace {

// Sent directly: a synthesised cursor move reaches no widget on the offscreen platform.
void moveTo(QWidget *w, const QPoint &pos)
{
    QMouseEvent e(QEvent::MouseMove, pos, w->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Builds a band with every field set; slope defaults to 0 and bypass to off, so callers name only
// what differs.
FilterBand band(int type, double freq, double gain, double q, bool bypass = false, int slope = 0)
{
    FilterBand b;
    b.type = type;
    b.freq = freq;
    b.gain = gain;
    b.q = q;
    b.bypass = bypass;
    b.slope = slope;
    return b;
}

// A plot on the parametric equaliser's scale, with one handle per band where setBand puts it.
void setUp(GraphArea &g, const QList<FilterBand> &bands)
{
    // With refDb 18 and 4 px per dB, 0 dB maps to y 18 × 4 + 10 = 82, and the drag limits of 18
    // and −24 dB map to y 10 and 178; the axis values are set to match.
    g.refDb = 18;
    g.dragMaxDb = 18;
    g.dragMinDb = -24;
    g.axisTopDb = 18;
    g.axisBottomDb = -24;
    g.resize(720, 220);
    std::vector<FilterBand> list(bands.begin(), bands.end());
    // Passing false leaves the curve empty until a test asks for it, which
    // curveIsTheLibrarySumAtThePlottedFrequencies checks before recomputeResponse.
    g.setFilters(list.data(), int(list.size()), false);
    // A handle slot is appended before setBand, because setBand only moves an existing handle and
    // never adds one, as partialSettersAndInvalidIndices shows for a band without a slot.
    for (int i = 0; i < bands.size(); ++i) {
        g.handles.append(QPointF());
        g.setBand(i, bands.at(i), false);
    }
}

// An exact colour match, so any drawn or antialiased pixel counts as not background.
bool isBackground(const QImage &img, int x, int y, const QColor &bg)
{
    return img.pixelColor(x, y) == bg;
}

} // namespace

class TstGraphArea : public QObject
{
    Q_OBJECT

private slots:
    void axisMapping_data();
    void axisMapping();
    void curveIsTheLibrarySumAtThePlottedFrequencies();
    void changingABandToACrossoverTypeLeavesNoEqualiserTrace();
    void noBandsNoCurve();
    void setBandClampsQAndMovesTheHandle_data();
    void setBandClampsQAndMovesTheHandle();
    void partialSettersAndInvalidIndices();
    void setBandVisibleRecomputesOnlyOnBypassChange();
    void dragReportsAndStaysInsideThePlot_data();
    void dragReportsAndStaysInsideThePlot();
    void passBandsAndLocksKeepAnAxis();
    void pickingPrefersNearerThenLowerIndex();
    void hiddenHandlesAreNotPicked();
    void cursorFollowsHoverAndDrag();
    void gridIsDrawnAtTheMappedPositions();
    void hostileBandsBecomeBoundedPixels_data();
    void hostileBandsBecomeBoundedPixels();
};

// The x axis is logarithmic at 223 px per decade from x 25 at 20 Hz: 200 Hz lies one decade on at
// 248, 20 kHz three decades on at 694, and 1 kHz at 25 + 223 × log10(50) ≈ 403.87.
void TstGraphArea::axisMapping_data()
{
    QTest::addColumn<double>("hz");
    QTest::addColumn<double>("x");
    QTest::newRow("20 Hz") << 20.0 << 25.0;
    QTest::newRow("1 kHz") << 1000.0 << 403.8703;
    QTest::newRow("20 kHz") << 20000.0 << 694.0;
    QTest::newRow("200 Hz") << 200.0 << 248.0;
}

void TstGraphArea::axisMapping()
{
    QFETCH(double, hz);
    QFETCH(double, x);
    // Each mapping is checked forward, backward and as a round trip; the round trip must agree to
    // within 1e-12 relative.
    QVERIFY(std::fabs(GraphArea::frequencyToX(hz) - x) < 1e-3);
    QVERIFY(std::fabs(GraphArea::xToFrequency(x) / hz - 1) < 1e-5);
    QVERIFY(std::fabs(GraphArea::xToFrequency(GraphArea::frequencyToX(hz)) / hz - 1) < 1e-12);

    GraphArea g;
    // Levels map at 4 px per dB below refDb, which sits at y 10: with refDb 9, −3 dB lies 12 dB
    // down, at 10 + 48 = 58.
    g.refDb = 9;
    QCOMPARE(g.levelToY(9), 10.0);
    QCOMPARE(g.levelToY(-3), 58.0);
    QCOMPARE(g.yToLevel(58), -3.0);
    QCOMPARE(g.yToLevel(g.levelToY(-17.25)), -17.25);
    // A fresh plot's drag limits are 15 and −27 dB, and mouse tracking is on, so hovering can
    // change the cursor without a button held.
    QCOMPARE(g.dragMaxDb, 15.0);
    QCOMPARE(g.dragMinDb, -27.0);
    QVERIFY(g.hasMouseTracking());
}

void TstGraphArea::curveIsTheLibrarySumAtThePlottedFrequencies()
{
    // One band of each kind the plot sums, plus a bypassed band and an unknown type, so the
    // library handle below has eight slots while only six feed the sum.
    const QList<FilterBand> bands = {
        band(BAND_PEAKING, 1000, 6, 1.0),
        band(BAND_LOW_SHELF, 100, -4, 0.7),
        band(BAND_HIGH_SHELF, 8000, 3, 0.7),
        band(BAND_HIGH_PASS, 40, 0, 0.7),
        band(BAND_PEAKING, 3000, 12, 2.0, true), // bypassed: no part of the sum
        band(BAND_LINKWITZ_RILEY_HIGH_PASS, 60, 0, 0.7, false, 2),
        band(BAND_BESSEL_LOW_PASS, 15000, 0, 0.7, false, 3),
        band(99, 500, 10, 1.0),                   // unknown: occupies a slot only
    };
    GraphArea g;
    setUp(g, bands);
    QVERIFY(g.curve.isEmpty());
    g.recomputeResponse();
    QCOMPARE(g.curve.size(), GraphArea::kCurvePoints);

    // Frequencies rise by 10^(1/223) per column, the same 223 px per decade as the x axis, so
    // column k sits at x 25 + k; column 668 lands just below 20 kHz.
    double freqs[GraphArea::kCurvePoints];
    for (int k = 0; k < GraphArea::kCurvePoints; ++k)
        freqs[k] = 20.0 * std::pow(1.0103789855519645, k);
    QVERIFY(std::fabs(freqs[668] - 19794.55) < 0.01);
    EqCrossoverDrawHandle *h =
        EqCrossoverDrawInit(1, 1, bands.size(), GraphArea::kCurvePoints, 48000.0, 1000, freqs);
    SetEqPara(h, 0, 0, EQ_DESIGN_PEAKING, 1000, 6, 1.0);
    SetEqPara(h, 1, 0, EQ_DESIGN_LOW_SHELF, 100, -4, 0.7);
    SetEqPara(h, 2, 0, EQ_DESIGN_HIGH_SHELF, 8000, 3, 0.7);
    SetEqPara(h, 3, 0, EQ_DESIGN_HIGH_PASS, 40, 0, 0.7);
    // The two slope-carrying pass bands go through the crossover setter with the codes the plot is
    // expected to use; their rows are read back below in the same order of the first argument, 1
    // then 0.
    SetCrossoverPara(h, 1, 0, 20, 60, 0);
    SetCrossoverPara(h, 0, 0, 11, 15000, 0);
    double sum[GraphArea::kCurvePoints] = {};
    double row[GraphArea::kCurvePoints];
    // The four equaliser rows are indices 0 to 3 in the order they were set; added to the
    // crossover rows, they give the total response in dB per column.
    for (int i = 0; i < 4; ++i) {
        GetEqW(h, i, row);
        for (int k = 0; k < GraphArea::kCurvePoints; ++k)
            sum[k] += row[k];
    }
    for (int hp : {1, 0}) {
        GetCrossorW(h, hp, row);
        for (int k = 0; k < GraphArea::kCurvePoints; ++k)
            sum[k] += row[k];
    }
    EqCrossoverDrawDestroy(h);

    int mismatches = 0;
    for (int k = 0; k < GraphArea::kCurvePoints; ++k) {
        QCOMPARE(g.curve.at(k).x(), 25.0 + k);
        // Each term is truncated to int on its own, so the comparison is exact: a +6 dB point
        // gives −24 + 72 + 10 = 58.
        const int expected = int(-sum[k] * 4) + int(18 * 4) + 10;
        if (int(g.curve.at(k).y()) != expected)
            ++mismatches;
    }
    QCOMPARE(mismatches, 0);
    // The peak shows: 1 kHz lies at column 379, well above the 18 dB reference line.
    QVERIFY(g.curve.at(379).y() < 82 - 20);
}

void TstGraphArea::changingABandToACrossoverTypeLeavesNoEqualiserTrace()
{
    GraphArea g;
    setUp(g, {band(BAND_PEAKING, 1000, 12, 1.0)});
    g.recomputeResponse();
    // A +12 dB peak puts 1 kHz, at column 379, above y 42, which is more than 10 dB over the 0 dB
    // line at 82.
    QVERIFY(g.curve.at(379).y() < 82 - 40);
    // The band becomes a bypassed Butterworth high pass and setBand recomputes at once, so every
    // point must fall back to y 82 with nothing left of the peak.
    g.setBand(0, band(BAND_BUTTERWORTH_HIGH_PASS, 30, 0, 0.7, true, 2), true);
    for (const QPointF &p : qAsConst(g.curve))
        QCOMPARE(p.y(), 82.0);
}

void TstGraphArea::noBandsNoCurve()
{
    GraphArea g;
    // A null list with a zero count, even with a recompute asked, leaves an empty curve rather
    // than a flat line.
    g.setFilters(nullptr, 0, true);
    g.recomputeResponse();
    QVERIFY(g.curve.isEmpty());
    g.setFilters(nullptr, 5, true); // a count without bands is no band
    QVERIFY(g.filterBands.isEmpty());
}

void TstGraphArea::setBandClampsQAndMovesTheHandle_data()
{
    // Q is stored clamped to 0.01..50; zero, negative and NaN values all become the floor of 0.01.
    QTest::addColumn<double>("q");
    QTest::addColumn<double>("stored");
    QTest::newRow("zero") << 0.0 << 0.01;
    QTest::newRow("huge") << 100.0 << 50.0;
    QTest::newRow("inside") << 0.7 << 0.7;
    QTest::newRow("negative") << -3.0 << 0.01;
    QTest::newRow("nan") << std::nan("") << 0.01;
}

void TstGraphArea::setBandClampsQAndMovesTheHandle()
{
    QFETCH(double, q);
    QFETCH(double, stored);
    GraphArea g;
    // The band starts at 20 Hz and 0 dB, so the handle's move to 1 kHz and −3.1 dB is visible.
    setUp(g, {band(BAND_PEAKING, 20, 0, 0.5)});
    g.setBand(0, band(BAND_PEAKING, 1000, -3.1, q), true);
    QCOMPARE(g.filterBands.at(0).q, stored);
    QVERIFY(std::fabs(g.handles.at(0).x() - 403.8703) < 1e-3);
    // The handle's y truncates the pixel: (18 + 3.1) × 4 = 84.4 becomes 84, and adding 10 gives
    // 94.
    QCOMPARE(g.handles.at(0).y(), double(int((18 + 3.1) * 4) + 10));
    QCOMPARE(g.curve.size(), GraphArea::kCurvePoints);

    // The Q-only setter applies the same clamp; its last two arguments, bypass and recompute, are
    // false here.
    g.setBandQ(0, q, false, false);
    QCOMPARE(g.filterBands.at(0).q, stored);
}

void TstGraphArea::partialSettersAndInvalidIndices()
{
    GraphArea g;
    setUp(g, {band(BAND_PEAKING, 20, 0, 0.5), band(BAND_PEAKING, 100, 0, 0.5)});
    // Dropping the last handle leaves band 1 with a data slot but no handle, showing that setters
    // only move handles that exist.
    g.handles.removeLast(); // band 1 has no handle

    // The third argument sets bypass and the fourth asks for a recompute; here bypass turns on and
    // the curve stays empty, while the handle moves to 1 kHz's x and keeps 0 dB's y of 82.
    g.setBandFrequency(0, 1000, true, false);
    QCOMPARE(g.filterBands.at(0).freq, 1000.0);
    QVERIFY(g.filterBands.at(0).bypass);
    QVERIFY(std::fabs(g.handles.at(0).x() - 403.8703) < 1e-3);
    QCOMPARE(g.handles.at(0).y(), 82.0);
    QVERIFY(g.curve.isEmpty()); // no redraw asked

    // A 6 dB gain puts the handle at (18 − 6) × 4 + 10 = 58, clears bypass and leaves x alone;
    // with recompute true, it also fills the curve.
    g.setBandGain(0, 6, false, true);
    QCOMPARE(g.filterBands.at(0).gain, 6.0);
    QVERIFY(!g.filterBands.at(0).bypass);
    QCOMPARE(g.handles.at(0).y(), 58.0);
    QVERIFY(std::fabs(g.handles.at(0).x() - 403.8703) < 1e-3);
    QVERIFY(!g.curve.isEmpty());

    // Band 1 has no handle, so its gain is stored and no handle is appended.
    g.setBandGain(1, -6, false, false);
    QCOMPARE(g.filterBands.at(1).gain, -6.0);
    QCOMPARE(g.handles.size(), 1);

    const QList<FilterBand> before = {g.filterBands.at(0), g.filterBands.at(1)};
    // Out-of-range indices, positive or negative, passed to every setter leave both the bands and
    // the handles as they were.
    g.setBand(2, band(BAND_PEAKING, 5000, 5, 1), true);
    g.setBand(-1, band(BAND_PEAKING, 5000, 5, 1), true);
    g.setBandFrequency(7, 5000, true, true);
    g.setBandGain(-2, 5, true, true);
    g.setBandQ(2, 5, true, true);
    g.setBandVisible(9, false, true, true);
    QCOMPARE(g.filterBands.size(), 2);
    QCOMPARE(g.filterBands.at(0).freq, before.at(0).freq);
    QCOMPARE(g.filterBands.at(1).gain, before.at(1).gain);
    QCOMPARE(g.handles.size(), 1);
    QVERIFY(g.mutex.tryLock()); // no setter left it held
    g.mutex.unlock();
}

void TstGraphArea::setBandVisibleRecomputesOnlyOnBypassChange()
{
    GraphArea g;
    setUp(g, {band(BAND_PEAKING, 1000, 12, 1.0)});
    g.handleVisible = {false};
    g.recomputeResponse();
    const QPolygonF peaked = g.curve;

    // Same bypass: the stale curve stays although the band changed underneath.
    g.filterBands[0].gain = 0;
    // The arguments are index, handle visible, bypass and recompute. Bypass stays false, so
    // despite the recompute flag the curve keeps the +12 dB peak, although the gain is now 0.
    g.setBandVisible(0, true, false, true);
    QVERIFY(g.handleVisible.at(0));
    QCOMPARE(g.curve, peaked);

    // Bypass does change here, but recompute is false, so the curve is still the old one.
    g.setBandVisible(0, true, true, false);
    QVERIFY(g.filterBands.at(0).bypass);
    QCOMPARE(g.curve, peaked);

    // Bypass changes back with a recompute asked, so the curve is rebuilt from the 0 dB band and 1
    // kHz lies on y 82; the handle is now hidden.
    g.setBandVisible(0, false, false, true);
    QVERIFY(!g.filterBands.at(0).bypass);
    QVERIFY(!g.handleVisible.at(0));
    QCOMPARE(g.curve.at(379).y(), 82.0);
}

void TstGraphArea::dragReportsAndStaysInsideThePlot_data()
{
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QPoint>("handle");
    QTest::addColumn<double>("hz");
    QTest::addColumn<double>("db");
    // Each row drags the 1 kHz, 0 dB handle from (404, 82). Moving to x 403 gives about 991 Hz.
    // Points past an edge stop at x 25 or 694 (20 Hz or 20 kHz) and at y 10 or 178 (18 or −24 dB).
    // The point (248, 106) is exactly 200 Hz and 18 − 96 / 4 = −6 dB.
    QTest::newRow("a step left") << QPoint(403, 82) << QPoint(403, 82) << 991.0 << 0.0;
    QTest::newRow("beyond right") << QPoint(900, 82) << QPoint(694, 82) << 20000.0 << 0.0;
    QTest::newRow("beyond left") << QPoint(-40, 82) << QPoint(25, 82) << 20.0 << 0.0;
    QTest::newRow("beyond top") << QPoint(404, -30) << QPoint(404, 10) << 1001.0 << 18.0;
    QTest::newRow("beyond bottom") << QPoint(404, 400) << QPoint(404, 178) << 1001.0 << -24.0;
    QTest::newRow("inside") << QPoint(248, 106) << QPoint(248, 106) << 200.0 << -6.0;
}

void TstGraphArea::dragReportsAndStaysInsideThePlot()
{
    QFETCH(QPoint, to);
    QFETCH(QPoint, handle);
    QFETCH(double, hz);
    QFETCH(double, db);
    GraphArea g;
    setUp(g, {band(BAND_PEAKING, 1000, 0, 1.0)});
    // The widget is shown and exposed so that test mouse events reach it.
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    QSignalSpy spy(&g, &GraphArea::valueChanged);

    // The press lands 0.13 px from the handle at x 403.87, which picks handle 0.
    QTest::mousePress(&g, Qt::LeftButton, Qt::NoModifier, QPoint(404, 82));
    QCOMPARE(g.selectedHandle, 0);
    QCOMPARE(spy.count(), 1); // the press already places the handle
    moveTo(&g, to);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(g.handles.at(0), QPointF(handle));
    // valueChanged carries the band index, the frequency in Hz and the gain in dB; the band's
    // stored values must equal the reported ones, and the curve is recomputed during the drag.
    const QList<QVariant> args = spy.last();
    QCOMPARE(args.at(0).toInt(), 0);
    QVERIFY2(std::fabs(args.at(1).toDouble() / hz - 1) < 1e-3, qPrintable(args.at(1).toString()));
    QCOMPARE(args.at(2).toDouble(), db);
    QCOMPARE(g.filterBands.at(0).freq, args.at(1).toDouble());
    QCOMPARE(g.filterBands.at(0).gain, db);
    QCOMPARE(g.curve.size(), GraphArea::kCurvePoints);

    QTest::mouseRelease(&g, Qt::LeftButton, Qt::NoModifier, to);
    QCOMPARE(g.selectedHandle, -1);
    moveTo(&g, QPoint(300, 150));
    QCOMPARE(spy.count(), 2); // moves without a selected handle report nothing
}

void TstGraphArea::passBandsAndLocksKeepAnAxis()
{
    GraphArea g;
    // A high pass at 0 dB, a low pass at −6 dB and a peaking band: the two pass bands have no gain
    // to drag, so their handles may only move sideways.
    setUp(g, {band(BAND_HIGH_PASS, 1000, 0, 0.7), band(BAND_LOW_PASS, 5000, -6, 0.7),
              band(BAND_PEAKING, 100, 0, 1)});
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    QSignalSpy spy(&g, &GraphArea::valueChanged);

    QTest::mousePress(&g, Qt::LeftButton, Qt::NoModifier, QPoint(404, 82));
    moveTo(&g, QPoint(300, 150));
    QTest::mouseRelease(&g, Qt::LeftButton, Qt::NoModifier, QPoint(300, 150));
    // Dragged to y 150, the high-pass handle still sits on 0 dB's y of 82 and reports a gain of 0.
    QCOMPARE(g.handles.at(0), QPointF(300, 82));
    QCOMPARE(spy.last().at(2).toDouble(), 0.0);

    const QPoint lp = g.handles.at(1).toPoint();
    QTest::mousePress(&g, Qt::LeftButton, Qt::NoModifier, lp);
    moveTo(&g, lp + QPoint(-30, -40));
    QTest::mouseRelease(&g, Qt::LeftButton, Qt::NoModifier, lp);
    // The low-pass handle, at (18 + 6) × 4 + 10 = 106, moves 30 px left but keeps y 106 and its −6
    // dB.
    QCOMPARE(g.handles.at(1), QPointF(lp.x() - 30, 106));
    QCOMPARE(g.filterBands.at(1).gain, -6.0);

    // With lockX, the peaking handle keeps its column and takes only the 24 px drop, which puts it
    // 6 dB below 0 dB at y 106.
    g.lockX = true;
    const QPoint pk(int(g.handles.at(2).x()), 82);
    QTest::mousePress(&g, Qt::LeftButton, Qt::NoModifier, pk);
    moveTo(&g, pk + QPoint(50, 24));
    QTest::mouseRelease(&g, Qt::LeftButton, Qt::NoModifier, pk);
    QCOMPARE(g.handles.at(2), QPointF(pk.x(), 106));
    QCOMPARE(g.filterBands.at(2).gain, -6.0);

    g.lockX = false;
    // With lockY, the handle follows the 20 px sideways move and ignores the jump to y 10.
    g.lockY = true;
    QTest::mousePress(&g, Qt::LeftButton, Qt::NoModifier, QPoint(pk.x(), 106));
    moveTo(&g, QPoint(pk.x() + 20, 10));
    QTest::mouseRelease(&g, Qt::LeftButton, Qt::NoModifier, QPoint(pk.x() + 20, 10));
    QCOMPARE(g.handles.at(2), QPointF(pk.x() + 20, 106));

    // An index without a handle is passed through untouched.
    struct Probe : GraphArea
    {
        using GraphArea::constrainPoint;
    };
    // A fresh plot has no handles, so constrainPoint returns the point as given, even when it lies
    // outside the plot.
    Probe probe;
    QCOMPARE(probe.constrainPoint(0, 1000, -50), QPoint(1000, -50));
}

void TstGraphArea::pickingPrefersNearerThenLowerIndex()
{
    GraphArea g;
    // Bands 0 and 1 share a position; band 2, at 1.1 kHz, sits near x 25 + 223 × log10(55) ≈ 413.
    setUp(g, {band(BAND_PEAKING, 1000, 0, 1), band(BAND_PEAKING, 1000, 0, 1),
              band(BAND_PEAKING, 1100, 0, 1)});
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    const QPoint same(404, 82);
    // At equal distance, the lower index wins.
    QCOMPARE(g.pickHandle(same), 0);
    const int x2 = int(g.handles.at(2).x()); // about 413
    // One pixel right of band 2 is about 10 px from the other two handles, so the nearer band 2 is
    // picked.
    QCOMPARE(g.pickHandle(QPoint(x2 + 1, 82)), 2);
    QCOMPARE(g.pickHandle(QPoint(404, 82 + 12)), -1);  // exactly 1.5 radii away
    // A point 11 px straight up is inside the pick distance, while 12 px straight down was not.
    QCOMPARE(g.pickHandle(QPoint(404, 82 - 11)), 0);

    QSignalSpy spy(&g, &GraphArea::valueChanged);
    // A press 30 px left and 12 px down hits no handle, so the drag that follows moves nothing and
    // emits nothing.
    QTest::mousePress(&g, Qt::LeftButton, Qt::NoModifier, QPoint(404 - 30, 82 + 12));
    QCOMPARE(g.selectedHandle, -1);
    moveTo(&g, QPoint(200, 120));
    QTest::mouseRelease(&g, Qt::LeftButton, Qt::NoModifier, QPoint(200, 120));
    QCOMPARE(spy.count(), 0);
    QCOMPARE(g.filterBands.at(0).freq, 1000.0);
}

void TstGraphArea::hiddenHandlesAreNotPicked()
{
    GraphArea g;
    // At −3 dB, both handles sit at y (18 + 3) × 4 + 10 = 94, on 1 kHz's x.
    setUp(g, {band(BAND_PEAKING, 1000, -3, 1), band(BAND_PEAKING, 1000, -3, 1)});
    g.handleVisible = {false, false};
    // handleVisible holds one flag per handle: with both flags false nothing is picked, and with
    // only band 1 visible, band 1 wins although band 0 lies on the same spot.
    QCOMPARE(g.pickHandle(QPoint(404, 94)), -1);
    g.handleVisible = {false, true};
    QCOMPARE(g.pickHandle(QPoint(404, 94)), 1);
    g.handleVisible = {false}; // not one entry per handle: all visible
    QCOMPARE(g.pickHandle(QPoint(404, 94)), 0);
    // An empty list also counts as all visible, so band 0 wins again by index.
    g.handleVisible.clear();
    QCOMPARE(g.pickHandle(QPoint(404, 94)), 0);

    // The ring's left edge, 8 px left of the centre, falls between grid lines.
    g.handleVisible = {false, false};
    const QColor bg = g.palette().color(QPalette::Window);
    // grab renders the widget without showing it, so the ring's pixel can be read; x 396 is 403.87
    // − 8, rounded.
    QImage img = g.grab().toImage();
    QVERIFY(isBackground(img, 396, 94, bg));
    g.handleVisible = {false, true};
    img = g.grab().toImage();
    // With band 1 visible, the same pixel is drawn light, with a lightness above 200 on Qt's
    // 0..255 scale.
    QVERIFY(img.pixelColor(396, 94).lightness() > 200);
}

void TstGraphArea::cursorFollowsHoverAndDrag()
{
    GraphArea g;
    setUp(g, {band(BAND_PEAKING, 1000, 0, 1)});
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    moveTo(&g, QPoint(404, 85));
    QCOMPARE(g.cursor().shape(), Qt::OpenHandCursor);
    moveTo(&g, QPoint(200, 150));
    QCOMPARE(g.cursor().shape(), Qt::ArrowCursor);
    QTest::mousePress(&g, Qt::LeftButton, Qt::NoModifier, QPoint(404, 82));
    QCOMPARE(g.cursor().shape(), Qt::ClosedHandCursor);
    QTest::mouseRelease(&g, Qt::LeftButton, Qt::NoModifier, QPoint(404, 82));
    QCOMPARE(g.cursor().shape(), Qt::ArrowCursor);
}

void TstGraphArea::gridIsDrawnAtTheMappedPositions()
{
    GraphArea g;
    // With no bands, only the grid and axes are painted.
    setUp(g, {});
    const QColor bg = g.palette().color(QPalette::Window);
    const QImage img = g.grab().toImage();
    // dB lines every 24 px from 10 to 178 start at x 20, left of the plot's first column.
    for (int i = 0; i <= 14; ++i) {
        // Even i land on a line; odd i fall 12 px, or 3 dB, between two lines and must stay
        // background.
        const int y = 10 + 12 * i;
        if (i % 2 == 0)
            QVERIFY2(!isBackground(img, 22, y, bg), qPrintable(QString::number(y)));
        else
            QVERIFY2(isBackground(img, 22, y, bg), qPrintable(QString::number(y)));
    }
    // y 202 lies below the −24 dB line at 178, where no grid is drawn.
    QVERIFY(isBackground(img, 22, 202, bg));
    // Frequency lines at their mapped x, 5 px below the plot; none between 1k and 2k.
    for (double f : {50.0, 1000.0, 10000.0}) {
        // Each line is looked for at the rounded mapped x; 1.5 kHz, checked after the loop, lies
        // between the 1 kHz and 2 kHz lines and must be empty.
        const int x = qRound(GraphArea::frequencyToX(f));
        QVERIFY2(!isBackground(img, x, 100, bg), qPrintable(QString::number(f)));
        // y 182 is 4 px under the plot's bottom at 178, inside the part of the line that reaches
        // below the plot.
        QVERIFY(!isBackground(img, x, 10 + 168 + 4, bg));
    }
    QVERIFY(isBackground(img, qRound(GraphArea::frequencyToX(1500)), 100, bg));
    // There are 28 grid frequencies and 10 labels keyed by frequency in Hz, with 1000 shown as 1k.
    QCOMPARE(GraphArea::gridFrequencies.size(), 28);
    QCOMPARE(GraphArea::gridLabels.size(), 10);
    QCOMPARE(GraphArea::gridLabels.value(1000), QStringLiteral("1k"));
}

// Values no editor should pass, yet a reply or a file may carry: every pixel they become is
// held off the plot within a bound, whatever the library makes of them (the sanitizer build
// reports any conversion of a NaN, an infinity or a huge double to int).
void TstGraphArea::hostileBandsBecomeBoundedPixels_data()
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::nan("");
    QTest::addColumn<double>("hz");
    QTest::addColumn<double>("db");
    QTest::addColumn<double>("q");
    QTest::newRow("nan") << nan << nan << nan;
    QTest::newRow("+inf") << inf << inf << inf;
    QTest::newRow("-inf") << -inf << -inf << -inf;
    QTest::newRow("1e300") << 1e300 << 1e300 << 1e300;
    QTest::newRow("-1e300") << -1e300 << -1e300 << -1e300;
    QTest::newRow("0 Hz, Q 0") << 0.0 << 6.0 << 0.0;
    QTest::newRow("1e-300 Hz, 1e9 dB") << 1e-300 << 1e9 << 0.7;
}

void TstGraphArea::hostileBandsBecomeBoundedPixels()
{
    QFETCH(double, hz);
    QFETCH(double, db);
    QFETCH(double, q);
    // Any point that is not finite, or that lies more than this many pixels from the origin on
    // either axis, fails.
    constexpr double kBound = 30000 + 200; // the limit plus the plot's own offsets
    auto bounded = [](const QPointF &p) {
        return std::isfinite(p.x()) && std::isfinite(p.y()) && std::fabs(p.x()) <= kBound
               && std::fabs(p.y()) <= kBound;
    };
    struct Probe : GraphArea
    {
        using GraphArea::appendHandlesForBands;
        using GraphArea::constrainPoint;
    };

    // Each type is tried on a fresh plot, covering a peaking band, a pass band, a shelf and a pass
    // band that carries a slope.
    for (int type : {BAND_PEAKING, BAND_HIGH_PASS, BAND_LOW_SHELF, BAND_BESSEL_LOW_PASS}) {
        Probe g;
        setUp(g, {band(BAND_PEAKING, 1000, 0, 1), band(BAND_PEAKING, 100, 3, 1)});
        // setBand with a recompute puts the hostile values through the library and the pixel
        // mapping; every curve point and the handle must stay finite and bounded.
        g.setBand(0, band(type, hz, db, q, false, 2), true);
        QCOMPARE(g.curve.size(), GraphArea::kCurvePoints);
        for (const QPointF &p : qAsConst(g.curve))
            QVERIFY2(bounded(p), qPrintable(QString("%1, %2").arg(p.x()).arg(p.y())));
        QVERIFY(bounded(g.handles.at(0)));
        // The single-field setters take their own path to the handle and the curve, so each one is
        // applied and checked as well.
        g.setBandFrequency(0, hz, false, true);
        g.setBandGain(0, db, false, true);
        g.setBandQ(0, q, false, true);
        QVERIFY(bounded(g.handles.at(0)));
        for (const QPointF &p : qAsConst(g.curve))
            QVERIFY(bounded(p));
        // A locked drag starts from the handle's own pixel.
        g.lockX = g.lockY = true;
        // With both axes locked, the result comes from the handle's position, yet it must still
        // fall inside the plot, x 25..694 and y 10..178.
        const QPoint p = g.constrainPoint(0, 300, 100);
        QVERIFY(p.x() >= 25 && p.x() <= 694 && p.y() >= 10 && p.y() <= 178);
        // Paints once with the hostile band in place.
        g.grab();

        // A plot that never went through setUp gets the hostile band from setFilters and its
        // handles from appendHandlesForBands, a path that does not pass through setBand.
        Probe fresh;
        fresh.refDb = 18;
        const FilterBand hostile = band(type, hz, db, q);
        fresh.setFilters(&hostile, 1, true);
        fresh.appendHandlesForBands();
        QVERIFY(bounded(fresh.handles.at(0)));
        for (const QPointF &c : qAsConst(fresh.curve))
            QVERIFY(bounded(c));
    }
    // Inside the bound every value keeps its pixel: a -100 dB point lies 400 px below 0 dB.
    GraphArea g;
    setUp(g, {band(BAND_PEAKING, 1000, 0, 1)});
    g.setBandGain(0, -100, false, false);
    // y 482 is far below the plot's bottom edge at 178: only the bound holds values back, not the
    // plot's edges.
    QCOMPARE(g.handles.at(0).y(), 82.0 + 400);
}

QTEST_MAIN(TstGraphArea)
#include "tst_grapharea.moc"
