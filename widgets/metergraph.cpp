#include "widgets/metergraph.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRectF>

MeterGraph::MeterGraph(QWidget *parent)
    : QWidget(parent)
    , level(-100)
    , meterPixmap(QStringLiteral(":/images/meter.png"))
{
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
