#include "pageinput.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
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

void sendMouseMove(QWidget *widget, const QPoint &pos, Qt::MouseButtons buttons)
{
    QMouseEvent e(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, buttons,
                  Qt::NoModifier);
    QApplication::sendEvent(widget, &e);
}
