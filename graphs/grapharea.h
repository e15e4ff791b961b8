#ifndef GRAPHAREA_H
#define GRAPHAREA_H

#include <QMap>
#include <QMutex>
#include <QPointF>
#include <QPolygonF>
#include <QVector>
#include <QWidget>

#include "filterresponse/eqcrossoverdraw.h"

#include <atomic>

class QPainter;

// Band types of a response plot; the codes are what the editors store.
enum FilterBandType {
    BAND_HIGH_PASS = 1,
    BAND_LOW_PASS = 2,
    BAND_PEAKING = 3,
    BAND_HIGH_SHELF = 4,
    BAND_LOW_SHELF = 5,
    BAND_BUTTERWORTH_HIGH_PASS = 6,
    BAND_BUTTERWORTH_LOW_PASS = 7,
    BAND_BESSEL_HIGH_PASS = 8,
    BAND_BESSEL_LOW_PASS = 9,
    BAND_LINKWITZ_RILEY_HIGH_PASS = 10,
    BAND_LINKWITZ_RILEY_LOW_PASS = 11
};

struct FilterBand
{
    int type = 0;
    double freq = 1000.0;
    double gain = 0.0;
    double q = 1.0;
    bool bypass = false;
    // Order of a Butterworth or Bessel band, 1..4 (12..48 dB/oct) of a Linkwitz-Riley one.
    int slope = 0;
};

// Frequency response of a list of bands on a log grid from 20 Hz to 20 kHz, with one
// numbered, draggable handle per band. Used through its presets.
class GraphArea : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kCurvePoints = 669;
    // 10^(1/223): one pixel column of the frequency axis.
    static constexpr double kColumnRatio = 1.0103789855519645;
    static constexpr double kLog10Of20 = 1.3010299956639813;
    static constexpr int kPlotLeft = 25;
    static constexpr int kPlotTop = 10;
    static constexpr int kPlotRight = 694;

    explicit GraphArea(QWidget *parent = nullptr);
    ~GraphArea() override;

    void setFilters(const FilterBand *bands, int count, bool redraw);
    void setBand(int index, const FilterBand &band, bool redraw);
    void setBandFrequency(int index, double hz, bool bypass, bool redraw);
    void setBandGain(int index, double db, bool bypass, bool redraw);
    void setBandQ(int index, double q, bool bypass, bool redraw);
    void setBandVisible(int index, bool visible, bool bypass, bool redraw);
    // Caller holds mutex, or is the only user of the plot.
    void recomputeResponse();
    // Under mutex, the curve from the bands as they stand, then a repaint: after a run of
    // setters called without their own redraw.
    void redrawResponse();
    // Curves computed by all plots so far: the benchmarks count them per drag step.
    static std::atomic<qint64> curvesComputed;

    // The axis mapping: pixels to Hz and dB and back.
    static double frequencyToX(double hz);
    static double xToFrequency(double x);
    double levelToY(double db) const;
    double yToLevel(double y) const;
    bool isHandleVisible(int index) const;
    // The visible handle nearest to pos within 1.5 radii, lower index on ties; -1 if none.
    int pickHandle(const QPoint &pos) const;

    static const QVector<double> gridFrequencies;
    static const QMap<int, QString> gridLabels;

    double refDb = 0.0;
    double dragMaxDb = 15.0;
    double dragMinDb = -27.0;
    double axisTopDb = 0.0;
    double axisBottomDb = 0.0;
    bool lockX = false;
    bool lockY = false;
    QVector<QPointF> handles;
    QList<bool> handleVisible;
    // Guards filterBands, handles and curve; not recursive.
    QMutex mutex;
    QList<FilterBand> filterBands;
    double curvePenWidth = 2.0;
    int handleRadius = 8;
    int selectedHandle = -1;
    QPolygonF curve;

signals:
    void valueChanged(int index, double frequency, double gain);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    virtual void drawCurve(QPainter &painter);
    virtual QPoint constrainPoint(int index, int x, int y);

    void appendFilters(const FilterBand *bands, int count);
    // One handle per band at the band's own point, as the presets place them.
    void appendHandlesForBands();

private:
    void dragTo(const QPoint &pos);
    double plotBottom() const;

    EqCrossoverDrawHandle *responseHandle = nullptr;
    double frequencyTable[kCurvePoints];
};

#endif
