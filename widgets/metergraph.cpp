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
    // Keep the scaled copy: a meter of fixed size scales only once.
    if (meterPixmap.size() != size())
        meterPixmap = meterPixmap.scaled(width(), height(), Qt::IgnoreAspectRatio,
                                         Qt::FastTransformation);
    const int top = (36 - shown) * height() / 100;
    const QRectF part(0, top, width(), height() - top);
    painter.drawPixmap(part, meterPixmap, part);
    painter.end();
}
