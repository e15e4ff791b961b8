/*
 * Acts on a page as the operator would and reads back what it sent. This covers keys typed into a
 * value box, a slider dragged step by step, mouse moves and wheel turns built and delivered by
 * hand, and the commands a QSignalSpy recorded. sliderHandleCentre rebuilds the slider's style
 * options so that a click can land on its handle.
 */
#include "pageinput.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>

void typeInto(QAbstractSpinBox *box, const QString &text)
{
    box->setFocus();
    // Selecting everything first makes the typed text replace the content instead of being
    // inserted into it.
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

QByteArrayList spiedCommands(const QSignalSpy &spy)
{
    QByteArrayList out;
    // Each recorded emission is a list of arguments; only the first is kept.
    for (const QList<QVariant> &args : spy)
        out << args.at(0).toByteArray();
    return out;
}

QStringList spiedTexts(const QSignalSpy &spy)
{
    QStringList out;
    for (const QByteArray &command : spiedCommands(spy))
        out << QString::fromUtf8(command);
    return out;
}

void dragSlider(QSlider *slider, int to)
{
    slider->setSliderDown(true);
    // Example: value 3 and to 6 set positions 4, 5 and 6; a to equal to the value sets none, as
    // the loop condition fails before its first pass.
    const int step = to > slider->value() ? 1 : -1;
    for (int p = slider->value() + step; p != to + step; p += step)
        slider->setSliderPosition(p);
    slider->setSliderDown(false);
}

QPoint sliderHandleCentre(const QSlider *slider)
{
    // The options QSlider gives its style when it paints (its own builder is protected).
    QStyleOptionSlider opt;
    opt.initFrom(slider);
    opt.subControls = QStyle::SC_None;
    opt.activeSubControls = QStyle::SC_None;
    opt.orientation = slider->orientation();
    opt.maximum = slider->maximum();
    opt.minimum = slider->minimum();
    opt.tickPosition = slider->tickPosition();
    opt.tickInterval = slider->tickInterval();
    // opt.direction still holds the slider's layout direction from initFrom here, before it is
    // overwritten below.
    opt.upsideDown = slider->orientation() == Qt::Horizontal
        ? slider->invertedAppearance() != (opt.direction == Qt::RightToLeft)
        : !slider->invertedAppearance();
    opt.direction = Qt::LeftToRight;
    opt.sliderPosition = slider->sliderPosition();
    opt.sliderValue = slider->value();
    opt.singleStep = slider->singleStep();
    opt.pageStep = slider->pageStep();
    if (slider->orientation() == Qt::Horizontal)
        opt.state |= QStyle::State_Horizontal;
    // The style's rectangle for the handle at the current slider position, in the slider's
    // coordinates.
    return slider->style()
        ->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, slider)
        .center();
}

void sendMouseMove(QWidget *widget, const QPoint &pos, Qt::MouseButtons buttons)
{
    // The event's button is Qt::NoButton because a move changes no button; buttons lists those
    // held.
    QMouseEvent e(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, buttons,
                  Qt::NoModifier);
    QApplication::sendEvent(widget, &e);
}

void turnWheel(QWidget *widget, int delta)
{
    const QPoint centre = widget->rect().center();
    // The deepest child under the centre receives the event, or the widget itself if there is
    // none.
    QWidget *target = widget->childAt(centre);
    if (!target)
        target = widget;
    // A vertical angle delta only and no pixel delta; the local position is in the target's
    // coordinates, the global one is the widget's centre.
    QWheelEvent e(QPointF(target->mapFrom(widget, centre)), QPointF(widget->mapToGlobal(centre)),
                  QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                  false);
    // Only a spontaneous wheel travels up the parents and moves the focus, as a real one does.
    QSpontaneKeyEvent::setSpontaneous(&e);
    qApp->notify(target, &e);
}
