#pragma once

#include <QPixmap>
#include <QWidget>

class QPaintEvent;

// A vertical level meter: the lower part of ":/images/meter.png" for a level from
// -64 dB (empty) to +36 dB (full). The owner writes `level` and calls update(), or calls
// setLevel(), which repaints at the next frame.
class MeterGraph : public QWidget
{
    Q_OBJECT
public:
    explicit MeterGraph(QWidget *parent = nullptr);
    ~MeterGraph() override;

    int level;

    // Writes level and repaints the meter at the next frame: however many reports arrive,
    // all meters repaint together at most once per frameIntervalMs.
    void setLevel(int dB);
    static constexpr int frameIntervalMs = 33;
    // Meters waiting for their frame (tests).
    static int pendingRepaints();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    static void repaintWaiting();

    QPixmap meterPixmap;
    QPixmap scaledPixmap; // meterPixmap at the widget's size, made again from it on a resize
    bool repaintPending = false;
};
