/*
 * Installs an application-wide filter that swallows polish requests for hidden widgets, then
 * removes itself once the event loop reaches a call queued behind those requests.
 */
#include "app/hiddenpolish.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

void HiddenPolishDeferral::deferWaitingRequests()
{
    auto *filter = new HiddenPolishDeferral;
    QCoreApplication::instance()->installEventFilter(filter);
    // Posted after the waiting requests, so it runs once they are all served.
    QMetaObject::invokeMethod(
        filter,
        [filter] {
            QCoreApplication::instance()->removeEventFilter(filter);
            filter->deleteLater();
        },
        Qt::QueuedConnection);
}

bool HiddenPolishDeferral::eventFilter(QObject *watched, QEvent *event)
{
    // Visible widgets and every other event pass through untouched.
    return event->type() == QEvent::PolishRequest && watched->isWidgetType()
        && !static_cast<QWidget *>(watched)->isVisible();
}
