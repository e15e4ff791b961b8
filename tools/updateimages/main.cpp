// Draws the images of the firmware update dialog (panel, close cross, refresh icon) and the
// progress box's turning ring of dots as an animated GIF.
#include "gifwriter.h"
#include "imagetool.h"

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstdio>

namespace {

using namespace imagetool;

const QColor kWhite(0xff, 0xff, 0xff);
const QColor kBorder(0x5a, 0x5a, 0x5a);
// The progress box is black; the GIF's soft edges are blended onto it.
const QColor kProgressFace(0, 0, 0);

// 500 x 300: rounded near-black panel, grey rim, the title strip closed by a grey line at y 23.
QImage background()
{
    QImage img = canvas(500, 300);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF outer(0.5, 0.5, 499, 299);
    QPainterPath panel;
    panel.addRoundedRect(outer, 6, 6);
    p.setClipPath(panel);
    p.fillRect(QRectF(0, 0, 500, 23), QColor(0x18, 0x18, 0x18));
    p.fillRect(QRectF(0, 24, 500, 276), QColor(0x15, 0x15, 0x15));
    p.setClipping(false);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(1, 23, 498, 1), kBorder);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(kBorder, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(outer, 6, 6);
    return img;
}

// 13 x 13 diagonal cross, the same strokes as the orange hover cross.
QImage cross(const QColor &c)
{
    QImage img = canvas(13, 13);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(c, 1.8);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(QPointF(2, 2), QPointF(11, 11));
    p.drawLine(QPointF(11, 2), QPointF(2, 11));
    return img;
}

// A filled arrowhead whose base is centred on `base`, pointing along the screen angle
// angleDeg (y down).
void arrowHead(QPainter &p, const QPointF &base, double angleDeg)
{
    const double a = angleDeg * M_PI / 180.0;
    const QPointF dir(std::cos(a), std::sin(a));
    const QPointF side(-dir.y(), dir.x());
    QPainterPath head;
    head.moveTo(base + dir * 3.0);
    head.lineTo(base + side * 2.4);
    head.lineTo(base - side * 2.4);
    head.closeSubpath();
    p.fillPath(head, kWhite);
}

// 13 x 14 refresh icon: a circle of two arrows chasing each other clockwise.
QImage refresh()
{
    QImage img = canvas(13, 14);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(kWhite, 1.4);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    const QPointF c(6.5, 7.0);
    const double r = 4.4;
    const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    // Qt angles run counter-clockwise from three o'clock; each arc's clockwise end is its
    // start angle, where its arrowhead sits.
    const double starts[] = {105, 285};
    const double span = 125;
    for (double start : starts) {
        p.drawArc(box, int(start * 16), int(span * 16));
        const double a = start * M_PI / 180.0;
        const QPointF end(c.x() + r * std::cos(a), c.y() - r * std::sin(a));
        // Clockwise tangent at Qt angle t points to the screen angle 90 - t.
        arrowHead(p, end, 90.0 - start);
    }
    return img;
}

// One frame of the ring: eight places, four neighbours filled orange and growing in size
// (the leading one biggest), the other four small hollow rings.
QImage ringFrame(int frame)
{
    QImage img = canvas(300, 300);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(150, 150);
    const double ringRadius = 48;
    for (int place = 0; place < 8; ++place) {
        // Place 0 at twelve o'clock, numbered clockwise.
        const double a = (place * 45.0 - 90.0) * M_PI / 180.0;
        const QPointF at(centre.x() + ringRadius * std::cos(a), centre.y() + ringRadius * std::sin(a));
        const int rank = (place - frame + 8) % 8; // 0..3 filled, 3 leading
        if (rank < 4) {
            const double r = 6.0 + rank * 2.2;
            p.setPen(Qt::NoPen);
            p.setBrush(kOrange);
            p.drawEllipse(at, r, r);
        } else {
            p.setPen(QPen(kOrange, 1.6));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(at, 4.5, 4.5);
        }
    }
    return img;
}

void writeAnimation()
{
    QList<GifFrame> frames;
    for (int i = 0; i < 8; ++i)
        frames.append(GifFrame{ringFrame(i), 100});
    const QByteArray gif = encodeGif(frames, kProgressFace);
    const QString path = outPath(QStringLiteral("update/update.gif"));
    if (!writeFile(path, gif))
        return;

    // Read it back with Qt's decoder: eight frames of 300 x 300, 100 ms each.
    QImageReader reader(path, "gif");
    int count = 0;
    while (reader.canRead()) {
        const QImage frame = reader.read();
        if (frame.isNull())
            break;
        if (frame.size() != QSize(300, 300) || reader.nextImageDelay() != 100) {
            std::fprintf(stderr, "frame %d of %s is off\n", count, qPrintable(path));
            ++failures;
        }
        ++count;
    }
    if (count != 8) {
        std::fprintf(stderr, "%s has %d frames\n", qPrintable(path), count);
        ++failures;
    }
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: updateimages <resources/images>\n");
        return 2;
    }
    outDir = QString::fromLocal8Bit(argv[1]);
    save(background(), QStringLiteral("update/background.png"));
    save(cross(kWhite), QStringLiteral("update/x.png"));
    save(refresh(), QStringLiteral("update/fresh.png"));
    writeAnimation();
    return failures == 0 ? 0 : 1;
}
