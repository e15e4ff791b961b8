/*
 * Checks the six response-graph presets built on GraphArea: their starting dB scales, axis locks,
 * bands, handle positions, curves and handle visibility, then how mouse drags and direct band
 * edits move handles and emit valueChanged. Across the rows, handle x follows 25 + int(223 ×
 * log10(f / 20)), so 20 Hz sits at x 25 and each decade adds 223 px. Handle y moves 4 px per dB
 * from the preset's 0 dB row. The drag tests show and expose each widget before sending mouse
 * events, and the band-edit test holds the graph's mutex while it recomputes the curve.
 */
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>

#include "graphs/responsepresets.h"
#include "support/pageinput.h"

using Factory = std::function<GraphArea *()>;
// Lets the data table hold a factory, so each row builds a fresh preset inside its own test run.
Q_DECLARE_METATYPE(Factory)

class TstResponsePresets : public QObject
{
    Q_OBJECT

private slots:
    void presetStartsWithItsValues_data();
    void presetStartsWithItsValues();
    void graphicEqualiserBandsAndFlatCurve();
    void parametricHandlesStackAndPickTheFirst();
    void graphicEqualiserDragChangesLevelOnly();
    void highPassHandleMovesOnlySideways();
    void feedbackHandlesAppearWhenShown();
    void presetsArePromotable();
};

void TstResponsePresets::presetStartsWithItsValues_data()
{
    QTest::addColumn<Factory>("make");
    // Five dB values, in the order the trailing note gives, compared field by field against the
    // constructed graph.
    QTest::addColumn<QVector<double>>("scale"); // ref, dragMax, dragMin, top, bottom
    QTest::addColumn<bool>("lockX");
    QTest::addColumn<bool>("lockY");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("freq");
    QTest::addColumn<double>("gain");
    QTest::addColumn<double>("q");
    QTest::addColumn<int>("slope");
    QTest::addColumn<QPointF>("firstHandle");
    QTest::addColumn<bool>("hasCurve");
    QTest::addColumn<bool>("visible");

    // 80 Hz gives x = 25 + int(223 × 0.602) = 159.
    QTest::newRow("HPFilterGraph")
        << Factory([] { return new HPFilterGraph; }) << QVector<double>{9, 15, -27, 12, -27}
        << false << true << 1 << int(BAND_HIGH_PASS) << 80.0 << -3.0 << 0.7 << 0
        << QPointF(159, 58) << false << true;
    QTest::newRow("LPFilterGraph")
        << Factory([] { return new LPFilterGraph; }) << QVector<double>{9, 15, -27, 12, -27}
        << false << true << 1 << int(BAND_LOW_PASS) << 16000.0 << -3.0 << 0.7 << 0
        << QPointF(672, 58) << false << true;
    // Two bands; the first is a high pass at 200 Hz, so x = 25 + 223 = 248.
    QTest::newRow("HPLPFilterGraph")
        << Factory([] { return new HPLPFilterGraph; }) << QVector<double>{12, 15, -27, 12, -24}
        << false << true << 2 << int(BAND_BUTTERWORTH_HIGH_PASS) << 200.0 << -3.0 << 0.7 << 1
        << QPointF(248, 70) << false << true;
    QTest::newRow("GraphicEQArea")
        << Factory([] { return new GraphicEQArea; }) << QVector<double>{21, 18, -18, 18, -18}
        << true << false << 10 << int(BAND_PEAKING) << 31.5 << 0.0 << 1.333 << 0
        << QPointF(68, 94) << true << true;
    QTest::newRow("ParametricEQ")
        << Factory([] { return new ParametricEQ; }) << QVector<double>{18, 18, -24, 18, -24}
        << false << false << 8 << int(BAND_PEAKING) << 20.0 << 0.0 << 0.5 << 0
        << QPointF(25, 82) << false << true;
    // All 24 handles start hidden, so the row expects no pick at the first handle's point.
    QTest::newRow("FeedbackSup")
        << Factory([] { return new FeedbackSup; }) << QVector<double>{6, 0, -30, 6, -36}
        << false << false << 24 << int(BAND_PEAKING) << 20.0 << 0.0 << 0.5 << 0
        << QPointF(25, 34) << false << false;
}

void TstResponsePresets::presetStartsWithItsValues()
{
    QFETCH(Factory, make);
    QFETCH(QVector<double>, scale);
    QFETCH(bool, lockX);
    QFETCH(bool, lockY);
    QFETCH(int, count);
    QFETCH(int, type);
    QFETCH(double, freq);
    QFETCH(double, gain);
    QFETCH(double, q);
    QFETCH(int, slope);
    QFETCH(QPointF, firstHandle);
    QFETCH(bool, hasCurve);
    QFETCH(bool, visible);

    // The unique_ptr deletes the preset at the end of each row.
    std::unique_ptr<GraphArea> g(make());
    QCOMPARE(g->refDb, scale[0]);
    QCOMPARE(g->dragMaxDb, scale[1]);
    QCOMPARE(g->dragMinDb, scale[2]);
    QCOMPARE(g->axisTopDb, scale[3]);
    QCOMPARE(g->axisBottomDb, scale[4]);
    QCOMPARE(g->lockX, lockX);
    QCOMPARE(g->lockY, lockY);
    QCOMPARE(g->filterBands.size(), count);
    QCOMPARE(g->handles.size(), count);
    const FilterBand &b = g->filterBands.at(0);
    QCOMPARE(b.type, type);
    QCOMPARE(b.freq, freq);
    QCOMPARE(b.gain, gain);
    QCOMPARE(b.q, q);
    QCOMPARE(b.slope, slope);
    QVERIFY(!b.bypass);
    // For the graphic equaliser, 31.5 Hz gives int(223 × 0.1973) = 43, so x = 68.
    QCOMPARE(g->handles.at(0), firstHandle);
    QCOMPARE(g->curve.isEmpty(), !hasCurve);
    QCOMPARE(g->isHandleVisible(0), visible);
    // A click on the first handle's own point picks index 0 only when that handle is visible.
    QCOMPARE(g->pickHandle(firstHandle.toPoint()) == 0, visible);
    // A freshly built preset has no selection until a press picks a handle.
    QCOMPARE(g->selectedHandle, -1);
}

void TstResponsePresets::graphicEqualiserBandsAndFlatCurve()
{
    GraphicEQArea g;
    const double centres[] = {31.5, 63, 125, 250, 500, 1000, 2000, 4000, 8000, 16000};
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(g.filterBands.at(i).freq, centres[i]);
        QCOMPARE(g.handles.at(i).y(), 94.0);
        // The expected x is truncated to an int, as in the row data (31.5 Hz gives 68, not 69).
        QCOMPARE(g.handles.at(i).x(), double(25 + int(223 * (std::log10(centres[i]) - std::log10(20.0)))));
    }
    // Ten bands at 0 dB: the curve lies flat on the 21 dB reference, 12 px below the 18 line.
    QCOMPARE(g.curve.size(), GraphArea::kCurvePoints);
    for (const QPointF &p : qAsConst(g.curve))
        QCOMPARE(p.y(), 94.0);
}

void TstResponsePresets::parametricHandlesStackAndPickTheFirst()
{
    ParametricEQ g;
    g.resize(720, 220);
    g.show();
    // Mouse events are sent only after the window is exposed, so they reach a shown widget.
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    for (const QPointF &h : qAsConst(g.handles))
        QCOMPARE(h, QPointF(25, 82));
    QSignalSpy spy(&g, &GraphArea::valueChanged);
    QTest::mousePress(&g, Qt::LeftButton, Qt::NoModifier, QPoint(25, 82));
    // All eight handles stack at (25, 82), and the press picks index 0, the first of them.
    QCOMPARE(g.selectedHandle, 0);
    sendMouseMove(&g, QPoint(403, 58));
    QTest::mouseRelease(&g, Qt::LeftButton, Qt::NoModifier, QPoint(403, 58));
    // The signal's arguments are read as band index (0), frequency (1) and gain (2).
    QCOMPARE(spy.last().at(0).toInt(), 0);
    // With 0 dB at y 82 and 4 px per dB, y 58 is +6 dB.
    QCOMPARE(spy.last().at(2).toDouble(), 6.0);
    // Only the picked handle moves; the second stays where all the handles started.
    QCOMPARE(g.handles.at(1), QPointF(25, 82));
    QCOMPARE(g.curve.size(), GraphArea::kCurvePoints);
}

void TstResponsePresets::graphicEqualiserDragChangesLevelOnly()
{
    GraphicEQArea g;
    g.resize(720, 220);
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    QSignalSpy spy(&g, &GraphArea::valueChanged);
    QTest::mousePress(&g, Qt::LeftButton, Qt::NoModifier, QPoint(68, 94));
    sendMouseMove(&g, QPoint(120, 70));
    QTest::mouseRelease(&g, Qt::LeftButton, Qt::NoModifier, QPoint(120, 70));
    // With x locked, the handle keeps column 68 and takes only the new row.
    QCOMPARE(g.handles.at(0), QPointF(68, 70));
    QCOMPARE(spy.last().at(2).toDouble(), 6.0);
    // Frequency is read back from column 68: 20 × 10^(43/223) ≈ 31.18 Hz, not the 31.5 Hz centre.
    QVERIFY(std::fabs(spy.last().at(1).toDouble() - 31.18) < 0.01);
    QCOMPARE(g.filterBands.at(0).freq, spy.last().at(1).toDouble());
    // Drag range: 18 dB at the top is y 22, -18 dB at the bottom is y 166.
    QTest::mousePress(&g, Qt::LeftButton, Qt::NoModifier, QPoint(68, 70));
    sendMouseMove(&g, QPoint(68, 0));
    // A drag above the range clamps to the +18 dB row, and one below clamps to the −18 dB row.
    QCOMPARE(g.handles.at(0), QPointF(68, 22));
    sendMouseMove(&g, QPoint(68, 300));
    QCOMPARE(g.handles.at(0), QPointF(68, 166));
    QCOMPARE(spy.last().at(2).toDouble(), -18.0);
    QTest::mouseRelease(&g, Qt::LeftButton, Qt::NoModifier, QPoint(68, 300));
}

void TstResponsePresets::highPassHandleMovesOnlySideways()
{
    HPFilterGraph g;
    g.resize(720, 220);
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    QSignalSpy spy(&g, &GraphArea::valueChanged);
    QTest::mousePress(&g, Qt::LeftButton, Qt::NoModifier, QPoint(159, 58));
    sendMouseMove(&g, QPoint(248, 150));
    QTest::mouseRelease(&g, Qt::LeftButton, Qt::NoModifier, QPoint(248, 150));
    // With y locked, the handle stays on the −3 dB row, and only x follows the mouse to 248, which
    // is 200 Hz.
    QCOMPARE(g.handles.at(0), QPointF(248, 58));
    QCOMPARE(spy.last().at(2).toDouble(), -3.0);
    QVERIFY(std::fabs(spy.last().at(1).toDouble() - 200) < 0.01);
    // The drag computed the curve: a high pass at 200 Hz, well down at 20 Hz.
    QCOMPARE(g.curve.size(), GraphArea::kCurvePoints);
    // Curve y grows downward, so the low-frequency end lies more than 40 px below the high end.
    QVERIFY(g.curve.first().y() > g.curve.last().y() + 40);
}

void TstResponsePresets::feedbackHandlesAppearWhenShown()
{
    FeedbackSup g;
    QCOMPARE(g.handleVisible.size(), 24);
    // Hidden handles cannot be picked, even at their exact point.
    QCOMPARE(g.pickHandle(QPoint(25, 34)), -1);
    FilterBand b = g.filterBands.at(5);
    b.freq = 1000;
    b.gain = -12;
    b.q = 0;
    // The band is changed first and then shown. The final arguments are false, and their effect is
    // not checked here.
    g.setBand(5, b, false);
    g.setBandVisible(5, true, false, false);
    // The test holds the graph's mutex while recomputing and queueing the repaint.
    g.mutex.lock();
    g.recomputeResponse();
    g.update();
    g.mutex.unlock();
    // A q of 0 is stored as 0.01.
    QCOMPARE(g.filterBands.at(5).q, 0.01);
    // Once band 5 is visible, a click near its 1 kHz position picks it, while hidden handle 0
    // stays unpickable.
    QCOMPARE(g.pickHandle(QPoint(404, 82)), 5);
    QCOMPARE(g.pickHandle(QPoint(25, 34)), -1);
    QCOMPARE(g.curve.size(), GraphArea::kCurvePoints);
    // The −12 dB cut pulls this curve point more than 40 px below the 0 dB row at y 34.
    QVERIFY(g.curve.at(379).y() > 34 + 40);
}

void TstResponsePresets::presetsArePromotable()
{
    const QStringList names = {"HPFilterGraph", "LPFilterGraph", "HPLPFilterGraph",
                               "GraphicEQArea", "ParametricEQ",  "FeedbackSup"};
    const QList<const QMetaObject *> metas = {
        &HPFilterGraph::staticMetaObject, &LPFilterGraph::staticMetaObject,
        &HPLPFilterGraph::staticMetaObject, &GraphicEQArea::staticMetaObject,
        &ParametricEQ::staticMetaObject, &FeedbackSup::staticMetaObject};
    for (int i = 0; i < names.size(); ++i) {
        QCOMPARE(QString(metas.at(i)->className()), names.at(i));
        // Each preset's meta-object carries the listed class name and names GraphArea as its
        // direct superclass.
        QCOMPARE(QString(metas.at(i)->superClass()->className()), QStringLiteral("GraphArea"));
    }
}

QTEST_MAIN(TstResponsePresets)
#include "tst_responsepresets.moc"
