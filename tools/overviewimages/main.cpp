// Draws the images of the overview page and of the CPU-load indicator.
// Letters are stroked paths, not font glyphs, so the output does not depend
// on the fonts of the machine.
#include "imagetool.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace {

using namespace imagetool;

// The grey shared by the bevelled panels and the mixer background.
const QColor kPanel(0x43, 0x43, 0x43);

void roundedTile(QPainter &p, const QRectF &r, const QColor &fill, const QColor &rim,
                 qreal radius)
{
    // Passing an invalid QColor() as rim draws the tile without an outline.
    p.setPen(rim.isValid() ? QPen(rim, 1) : Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(r, radius, radius);
}

// A letter as a polyline in a unit box (0..1), stroked into rect.
void strokeLetter(QPainter &p, const QRectF &box, const QVector<QPointF> &unit,
                  const QColor &color, qreal width)
{
    // Each unit point is scaled into box: for box (2.5, 8, 7, 8), the point (0.5, 0.6) lands at
    // (6, 12.8).
    QPainterPath path;
    for (int i = 0; i < unit.size(); ++i) {
        const QPointF pt(box.left() + unit[i].x() * box.width(),
                         box.top() + unit[i].y() * box.height());
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    p.setBrush(Qt::NoBrush);
    // Flat caps and miter joins keep the letter ends square and the corners sharp.
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPath(path);
}

// The M's middle vertex stops at 0.6 of the height instead of reaching the baseline.
const QVector<QPointF> kLetterM = {{0, 1}, {0, 0}, {0.5, 0.6}, {1, 0}, {1, 1}};

void letterA(QPainter &p, const QRectF &box, const QColor &color, qreal width)
{
    strokeLetter(p, box, {{0, 1}, {0.5, 0}, {1, 1}}, color, width);
    // The crossbar at 0.62 of the height runs from 0.22 to 0.78, inside the two legs.
    strokeLetter(p, box, {{0.22, 0.62}, {0.78, 0.62}}, color, width);
}

void muteImages()
{
    {
        QImage img = canvas(12, 24);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        roundedTile(p, QRectF(0, 0, 12, 24), kOrange, QColor(), 2);
        strokeLetter(p, QRectF(2.5, 8, 7, 8), kLetterM, Qt::white, 1.3);
        // Ending the painter before saving finishes all drawing into the image.
        p.end();
        save(img, "M-Normal.png");
    }
    {
        // The active mute tile is 2 pixels larger for its 1-pixel rim; its letter box, moved by 1,
        // stays centred at x 7 of 14, as the normal one is at 6 of 12.
        QImage img = canvas(14, 26);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        roundedTile(p, QRectF(0.5, 0.5, 13, 25), QColor(0xd8, 0x1e, 0x1e), QColor(0x7a, 0x0c, 0x0c), 2);
        strokeLetter(p, QRectF(3.5, 9, 7, 8), kLetterM, Qt::white, 1.3);
        p.end();
        save(img, "M-active.png");
    }
}

void switchImages()
{
    {
        QImage img = canvas(12, 21);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        roundedTile(p, QRectF(0, 0, 12, 21), QColor(0xe1, 0xfa, 0x85), QColor(), 2);
        // The same letter box in both switch images, only the tile and letter colours change.
        letterA(p, QRectF(2.5, 6.5, 7, 8), QColor(0x2a, 0x2a, 0x2a), 1.3);
        p.end();
        save(img, "A-Normal.png");
    }
    {
        QImage img = canvas(12, 21);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        roundedTile(p, QRectF(0, 0, 12, 21), kOrange, QColor(), 2);
        letterA(p, QRectF(2.5, 6.5, 7, 8), Qt::white, 1.3);
        p.end();
        save(img, "A-active.png");
    }
}

// A panel with a one-pixel light top/left and dark bottom/right edge.
QImage bevelPanel(int w, int h, const QColor &fill)
{
    QImage img = canvas(w, h);
    QPainter p(&img);
    // Lines are not antialiased here, so each edge is exactly one pixel: lighter(135) on the top
    // and left, darker(150) on the bottom and right.
    p.fillRect(0, 0, w, h, fill);
    p.setPen(fill.lighter(135));
    p.drawLine(0, 0, w - 1, 0);
    p.drawLine(0, 0, 0, h - 1);
    p.setPen(fill.darker(150));
    p.drawLine(0, h - 1, w - 1, h - 1);
    p.drawLine(w - 1, 0, w - 1, h - 1);
    p.end();
    return img;
}

void panelImages()
{
    save(bevelPanel(41, 14, kPanel), "input-title-bg.png");
    save(bevelPanel(41, 28, kPanel), "Hp-filter.png");

    {
        QImage img = canvas(48, 16);
        QPainter p(&img);
        p.fillRect(0, 0, 48, 16, QColor(0x31, 0x31, 0x31));
        p.setPen(QColor(0xa4, 0xa4, 0xa4));
        // The 47 by 15 rect puts the light rim on the outermost pixels of the 48 by 16 image.
        p.drawRect(0, 0, 47, 15);
        p.end();
        save(img, "input-rename-bg.png");
    }
    {
        QImage img = canvas(160, 222);
        // Filling the image directly replaces its transparency with the flat panel grey.
        img.fill(kPanel);
        save(img, "Audio-Mixer.png");
    }
    {
        QImage img = canvas(55, 40);
        QPainter p(&img);
        QLinearGradient g(0, 0, 0, 40);
        g.setColorAt(0, QColor(0x58, 0x58, 0x58));
        g.setColorAt(1, QColor(0x3a, 0x3a, 0x3a));
        p.fillRect(0, 0, 55, 40, g);
        p.setPen(QColor(0xb8, 0xb8, 0xb8));
        // A light line in the last row, 39, closes the gradient at the bottom.
        p.drawLine(0, 39, 54, 39);
        p.end();
        save(img, "aec.png");
    }
}

void arrow(const char *name, bool up, const QColor &color)
{
    QImage img = canvas(20, 20);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    // The up triangle has its tip at (10, 5) and base at y 14; the down one has its base at y 6
    // and tip at (10, 15).
    const QPolygonF tri = up ? QPolygonF({{10, 5}, {16, 14}, {4, 14}})
                             : QPolygonF({{4, 6}, {16, 6}, {10, 15}});
    p.drawPolygon(tri);
    p.end();
    save(img, name);
}

// A chip: a rounded body with three pins on each side.
void cpuIcon(const char *name, const QColor &color)
{
    QImage img = canvas(22, 22);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    for (int i = 0; i < 3; ++i) {
        // The pin centres are 7, 10.5 and 14, each pin 1.5 pixels wide.
        const qreal c = 7 + i * 3.5;
        p.drawRect(QRectF(c - 0.75, 1, 1.5, 3));  // top
        // Pins reach from the image edge at 1..4 or 18..21 to the body, which spans 4..18.
        p.drawRect(QRectF(c - 0.75, 18, 1.5, 3)); // bottom
        p.drawRect(QRectF(1, c - 0.75, 3, 1.5));  // left
        p.drawRect(QRectF(18, c - 0.75, 3, 1.5)); // right
    }
    p.drawRoundedRect(QRectF(4, 4, 14, 14), 2, 2);
    p.setBrush(color.darker(170));
    // A darker square in the middle stands for the die.
    p.drawRoundedRect(QRectF(7.5, 7.5, 7, 7), 1, 1);
    p.end();
    save(img, name);
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // Exactly one argument, the output folder, is accepted; anything else prints usage and exits
    // with 2.
    if (argc != 2) {
        std::fprintf(stderr, "usage: overviewimages OUTPUT_DIR\n");
        return 2;
    }
    outDir = QString::fromLocal8Bit(argv[1]);
    // The folder is made up front; every image here is saved at its top level.
    QDir().mkpath(outDir);

    muteImages();
    switchImages();
    panelImages();
    arrow("arrow_up.png", true, QColor(0xf0, 0xf0, 0xf0));
    arrow("arrow_down.png", false, QColor(0xf0, 0xf0, 0xf0));
    arrow("arrow-up-onclick.png", true, kOrange);
    arrow("arrow_down-onclick.png", false, kOrange);
    cpuIcon("cpu_green.png", QColor(0x00, 0xd0, 0x00));
    cpuIcon("cpu_yellow.png", QColor(0xf0, 0xe0, 0x00));
    cpuIcon("cpu_red.png", QColor(0xe0, 0x10, 0x10));
    return failures == 0 ? 0 : 1;
}
