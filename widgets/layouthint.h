#pragma once

#include <QSize>
#include <QStackedWidget>

class QWidget;

// A widget's size hints from its layout, without styling the widget first as QWidget's own
// do: the main page stack measures every page, and a hidden page is styled only when shown.
// Same figures as QWidget::sizeHint() and minimumSizeHint() for a layout without
// height-for-width; a widget without a layout has none (-1 x -1).
QSize layoutSizeHint(const QWidget *widget);
QSize layoutMinimumSizeHint(const QWidget *widget);

// A stack measured by a layout while hidden: its hints are its layout's, so measuring it does
// not style every page it holds.
class LayoutHintStack : public QStackedWidget
{
public:
    using QStackedWidget::QStackedWidget;

    QSize sizeHint() const override { return layoutSizeHint(this); }
    QSize minimumSizeHint() const override { return layoutMinimumSizeHint(this); }
};
