/*
 * Moves a frameless window by the pointer's travel between mouse events and resizes it back to a
 * fixed size on certain paint events.
 */
#include "widgets/framelessdrag.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QWidget>

namespace FramelessDrag {

void press(QPoint &lastGlobalPos, const QMouseEvent *event)
{
    lastGlobalPos = event->globalPos();
}

void move(QWidget *window, QPoint &lastGlobalPos, const QMouseEvent *event)
{
    const QPoint now = event->globalPos();
    window->move(window->pos() + (now - lastGlobalPos));
    lastGlobalPos = now;
}

void keepFixedSize(QWidget *window, const QPaintEvent *event, const QSize &fixedSize)
{
    const QRect r = event->rect();
    // Both width and height must differ; a region matching either dimension leaves the size alone.
    if (r.topLeft() == QPoint(0, 0) && r.width() != fixedSize.width()
        && r.height() != fixedSize.height())
        window->resize(fixedSize);
}

} // namespace FramelessDrag
