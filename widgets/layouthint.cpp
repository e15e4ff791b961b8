/*
 * Computes a widget's size hints straight from its layout, adding the widget's contents margins,
 * and gives -1 x -1 when the widget has no layout.
 */
#include "widgets/layouthint.h"

#include <QLayout>
#include <QWidget>

namespace {

QSize withContentsMargins(const QWidget *widget, QSize size)
{
    const QMargins m = widget->contentsMargins();
    // Margins of 5 on every side turn a 100 x 50 layout hint into 110 x 60.
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

} // namespace

QSize layoutSizeHint(const QWidget *widget)
{
    const QLayout *layout = widget->layout();
    return layout ? withContentsMargins(widget, layout->sizeHint()) : QSize(-1, -1);
}

QSize layoutMinimumSizeHint(const QWidget *widget)
{
    const QLayout *layout = widget->layout();
    return layout ? withContentsMargins(widget, layout->minimumSize()) : QSize(-1, -1);
}
