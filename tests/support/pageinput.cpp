#include "pageinput.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

void typeInto(QAbstractSpinBox *box, const QString &text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

QByteArrayList spiedCommands(const QSignalSpy &spy)
{
    QByteArrayList out;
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
    const int step = to > slider->value() ? 1 : -1;
    for (int p = slider->value() + step; p != to + step; p += step)
        slider->setSliderPosition(p);
    slider->setSliderDown(false);
}

void sendMouseMove(QWidget *widget, const QPoint &pos, Qt::MouseButtons buttons)
{
    QMouseEvent e(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, buttons,
                  Qt::NoModifier);
    QApplication::sendEvent(widget, &e);
}
