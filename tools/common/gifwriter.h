#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>

// A small animated-GIF encoder: GIF89a, one global palette, a looping animation.
// Pixels with alpha below the threshold become transparent; the others are blended over
// `matte` (the colour the animation is shown on), so antialiased edges look right there.
struct GifFrame
{
    QImage image;
    int delayMs = 100;
};

QByteArray encodeGif(const QList<GifFrame> &frames, const QColor &matte, int alphaThreshold = 24);
