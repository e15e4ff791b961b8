#pragma once

#include <QByteArrayList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <Qt>

class QAbstractSpinBox;
class QSignalSpy;
class QSlider;
class QWidget;

// What an operator does to a page, and what the page sent for it.

// Types text into the box over its whole content and presses Return, so that a box without
// keyboard tracking takes the value at once.
void typeInto(QAbstractSpinBox *box, const QString &text);

// The first argument of every emission a spy on a sendCmdSignal(QByteArray) recorded.
QByteArrayList spiedCommands(const QSignalSpy &spy);
// The same as text, for comparing with a list of strings.
QStringList spiedTexts(const QSignalSpy &spy);

// The operator's drag of the slider to `to`: every position on the way, then the release.
void dragSlider(QSlider *slider, int to);

// Where the slider draws its handle now, in its own coordinates: a mouse press there holds it.
QPoint sliderHandleCentre(const QSlider *slider);

// A mouse move with the given buttons held, sent straight to the widget: a synthesised cursor
// move reaches no widget on the offscreen platform.
void sendMouseMove(QWidget *widget, const QPoint &pos, Qt::MouseButtons buttons = Qt::NoButton);

// A turn of the operator's mouse wheel over the widget's centre (delta in eighths of a degree,
// 120 a notch), delivered as the window system delivers one: to the deepest widget there, and
// on to its parents while none of them takes it.
void turnWheel(QWidget *widget, int delta);
