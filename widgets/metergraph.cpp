#include "widgets/metergraph.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>
#include <QRectF>
#include <QTimer>
#include <QVector>

namespace {

// The meters whose level changed since the last frame, and the one timer that repaints them
// all: the unit reports meters by the hundred each second, and a repaint per report would cost
// far more than the report itself. GUI thread only.
struct MeterFrames
{
    QVector<MeterGraph *> waiting;
    QPointer<QTimer> timer; // goes with the application object
    QElapsedTimer sinceFrame;
};

MeterFrames &frames()
{
    static MeterFrames instance;
    return instance;
}

// The bar image is one file for every meter: loaded once, shared through the pixmap cache.
QPixmap barImage()
{
    const QString path = QStringLiteral(":/images/meter.png");
    QPixmap image;
    if (!QPixmapCache::find(path, &image)) {
        image.load(path);
        QPixmapCache::insert(path, image);
    }
    return image;
}

} // namespace

MeterGraph::MeterGraph(QWidget *parent)
    : QWidget(parent)
    , level(-100)
    , meterPixmap(barImage())
{
}

MeterGraph::~MeterGraph()
{
    if (repaintPending)
        frames().waiting.removeOne(this);
}

void MeterGraph::setLevel(int dB)
{
    level = dB;
    if (repaintPending)
        return;
    repaintPending = true;
    MeterFrames &f = frames();
    f.waiting.append(this);
    if (!f.timer) {
        f.timer = new QTimer(QCoreApplication::instance());
        f.timer->setSingleShot(true);
        QObject::connect(f.timer, &QTimer::timeout, [] { repaintWaiting(); });
        f.sinceFrame.start();
    }
    if (!f.timer->isActive()) {
        const qint64 due = frameIntervalMs - f.sinceFrame.elapsed();
        f.timer->start(int(qBound<qint64>(0, due, frameIntervalMs)));
    }
}

int MeterGraph::pendingRepaints()
{
    return frames().waiting.size();
}

void MeterGraph::repaintWaiting()
{
    MeterFrames &f = frames();
    f.sinceFrame.restart();
    const QVector<MeterGraph *> due = std::move(f.waiting);
    f.waiting.clear();
    for (MeterGraph *meter : due) {
        meter->repaintPending = false;
        meter->update();
    }
}

void MeterGraph::paintEvent(QPaintEvent *event)
{
    int shown = level;
    if (shown > 36)
        shown = 36;
    if (shown < -64)
        shown = -64;

    QPainter painter(this);
    painter.setClipRect(event->rect(), Qt::ReplaceClip);
    // A meter of fixed size scales once; each new size scales the original again, so that
    // resizing never blurs the image.
    if (scaledPixmap.size() != size())
        scaledPixmap = meterPixmap.scaled(width(), height(), Qt::IgnoreAspectRatio,
                                          Qt::FastTransformation);
    const int top = (36 - shown) * height() / 100;
    const QRectF part(0, top, width(), height() - top);
    painter.drawPixmap(part, scaledPixmap, part);
    painter.end();
}
