#pragma once

#include <QPixmap>
#include <QWidget>

class QPaintEvent;

// A vertical level meter: the lower part of ":/images/meter.png" for a level from
// -64 dB (empty) to +36 dB (full). The owner writes `level` and calls update().
class MeterGraph : public QWidget
{
    Q_OBJECT
public:
    explicit MeterGraph(QWidget *parent = nullptr);

    int level;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap meterPixmap;
    QPixmap scaledPixmap; // meterPixmap at the widget's size, made again from it on a resize
};
