#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

class QWidget;

// Checks of how a page looks, for the test functions that share them.

// The resource's image loads, has an alpha channel and, where size is valid, that size.
void verifyImage(const QString &resource, const QSize &size);

// Once the page is resized to `width` and shown, its frame stands at `place`.
void verifyFramePlace(QWidget *page, QWidget *frame, int width, const QPoint &place);
