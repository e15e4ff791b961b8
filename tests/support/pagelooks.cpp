/*
 * Shared QTest checks of a page's images and frame position; a failing QVERIFY or QCOMPARE returns
 * from the function, skipping the checks after it.
 */
#include "pagelooks.h"

#include <QImage>
#include <QTest>
#include <QWidget>

void verifyImage(const QString &resource, const QSize &size)
{
    const QImage image(resource);
    QVERIFY2(!image.isNull(), qPrintable(resource));
    if (size.isValid())
        QCOMPARE(image.size(), size);
    QVERIFY(image.hasAlphaChannel());
}

void verifyFramePlace(QWidget *page, QWidget *frame, int width, const QPoint &place)
{
    QVERIFY(frame);
    page->resize(width, 480);
    page->show();
    // x is retried while the layout settles; y is then compared once.
    QTRY_COMPARE(frame->x(), place.x());
    QCOMPARE(frame->y(), place.y());
}
