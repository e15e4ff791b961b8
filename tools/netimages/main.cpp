// Draws the images of the network dialog and of the unit-search box, and the search box's
// animated dots as a GIF. Icons are stroked paths, so nothing depends on installed fonts.
#include "gifwriter.h"
#include "imagetool.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdio>

namespace {

using namespace imagetool;

// The lighter orange is used for the top of pressed buttons and for the dots next to the active
// one.
const QColor kOrangeLight(0xf3, 0xa2, 0x4a);
const QColor kIcon(0xed, 0xed, 0xed);
// The search box's face under the animated dots; the GIF's edges are blended onto it.
const QColor kSearchFace(0xe8, 0xe8, 0xe8);

void begin(QPainter &p)
{
    // Every shape here has fractional coordinates; antialiasing gives them soft edges instead of
    // stair steps.
    p.setRenderHint(QPainter::Antialiasing);
}

// Round caps and joins keep the ends and corners of thin strokes soft at 16-pixel size.
QPen iconPen(const QColor &c, qreal width = 1.6)
{
    QPen pen(c, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// --- icons, drawn into a 16 x 16 box at (x, y) ---------------------------------------------

void drawLink(QPainter &p, qreal x, qreal y, const QColor &c, bool broken)
{
    // Drawing happens around the box centre with the axes turned 45 degrees, so the links lie
    // diagonally; save and restore undo this for the caller.
    p.save();
    p.translate(x + 8, y + 8);
    p.rotate(-45);
    p.setPen(iconPen(c));
    p.setBrush(Qt::NoBrush);
    if (broken) {
        // The broken links span -9..-2 and 2..9 along the turned axis, leaving a gap of 4, where
        // the whole pair at -8..1 and -1..8 overlaps by 2.
        p.drawRoundedRect(QRectF(-9, -3, 7, 6), 3, 3);
        p.drawRoundedRect(QRectF(2, -3, 7, 6), 3, 3);
        // Turning back by 45 degrees makes the two break marks upright, one above and one below
        // the gap.
        p.rotate(45);
        p.drawLine(QPointF(-1, -7), QPointF(-1, -4.5));
        p.drawLine(QPointF(1.5, 5), QPointF(1.5, 7.5));
    } else {
        p.drawRoundedRect(QRectF(-8, -3, 9, 6), 3, 3);
        p.drawRoundedRect(QRectF(-1, -3, 9, 6), 3, 3);
    }
    p.restore();
}

void drawMagnifier(QPainter &p, qreal x, qreal y, qreal size, const QColor &c, qreal width)
{
    p.save();
    p.setPen(iconPen(c, width));
    p.setBrush(Qt::NoBrush);
    // The ring sits in the upper left of the box and the handle runs to 0.92 of it. For size 16
    // the ring has radius 5.12 around (6.72, 6.72) and the handle runs from about (10.34, 10.34)
    // to (14.72, 14.72).
    const qreal r = size * 0.32;
    const QPointF centre(x + size * 0.42, y + size * 0.42);
    p.drawEllipse(centre, r, r);
    QPen handle = iconPen(c, width * 1.6);
    p.setPen(handle);
    // r / sqrt(2) on both axes is the ring's lower-right point at 45 degrees, where the handle
    // starts.
    const qreal d = r / std::sqrt(2.0);
    p.drawLine(centre + QPointF(d, d), QPointF(x + size * 0.92, y + size * 0.92));
    p.restore();
}

void drawGear(QPainter &p, qreal x, qreal y, const QColor &c)
{
    p.save();
    p.translate(x + 8, y + 8);
    QPainterPath gear;
    const int teeth = 8;
    // Sixteen arcs of 22.5 degrees alternate between radius 7.2 and 5.4; the lineTo to p0 draws
    // the step between radii, the lineTo to p1 the face of a tooth or gap.
    for (int i = 0; i < teeth * 2; ++i) {
        const qreal a0 = (i * M_PI) / teeth;
        const qreal a1 = ((i + 1) * M_PI) / teeth;
        const qreal r = (i % 2 == 0) ? 7.2 : 5.4;
        const QPointF p0(r * std::cos(a0), r * std::sin(a0));
        const QPointF p1(r * std::cos(a1), r * std::sin(a1));
        if (i == 0)
            gear.moveTo(p0);
        else
            gear.lineTo(p0);
        gear.lineTo(p1);
    }
    gear.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(QPointF(0, 0), 2.4, 2.4);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // Subtracting the hole leaves the centre transparent, so the button face shows through.
    p.drawPath(gear.subtracted(hole));
    p.restore();
}

void drawCheck(QPainter &p, qreal x, qreal y, const QColor &c)
{
    // Neither this nor drawCross saves the painter; both leave their pen set.
    p.setPen(iconPen(c, 2.0));
    p.drawPolyline(QPolygonF({QPointF(x + 2, y + 8.5), QPointF(x + 6.5, y + 13), QPointF(x + 14, y + 3.5)}));
}

void drawCross(QPainter &p, qreal x, qreal y, const QColor &c, qreal inset = 3, qreal width = 2.0)
{
    p.setPen(iconPen(c, width));
    // With inset 3 the arms run from (3, 3) to (13, 13) and from (13, 3) to (3, 13).
    p.drawLine(QPointF(x + inset, y + inset), QPointF(x + 16 - inset, y + 16 - inset));
    p.drawLine(QPointF(x + 16 - inset, y + inset), QPointF(x + inset, y + 16 - inset));
}

// --- buttons --------------------------------------------------------------------------------

enum class Icon { Link, Unlink, Search, Setting, Ok, Cancel };

QImage button(int w, int h, Icon icon, bool pressed)
{
    QImage img = canvas(w, h);
    QPainter p(&img);
    begin(p);
    // The half-pixel inset puts the 1-pixel rim on pixel centres, fully inside the image.
    const QRectF r(0.5, 0.5, w - 1, h - 1);
    QLinearGradient g(0, 0, 0, h);
    if (pressed) {
        g.setColorAt(0, kOrangeLight);
        g.setColorAt(1, kOrange);
        p.setPen(QPen(QColor(0xb8, 0x62, 0x08), 1));
    } else {
        g.setColorAt(0, QColor(0x5c, 0x5c, 0x5c));
        g.setColorAt(1, QColor(0x38, 0x38, 0x38));
        p.setPen(QPen(QColor(0x78, 0x78, 0x78), 1));
    }
    p.setBrush(g);
    p.drawRoundedRect(r, 4, 4);
    // The icon goes 9 pixels in on buttons at least 110 wide and 10 on narrower ones; iy centres
    // it, e.g. (28 - 16) / 2 = 6.
    const qreal ix = (w >= 110) ? 9 : 10;
    const qreal iy = (h - 16) / 2.0;
    switch (icon) {
    case Icon::Link: drawLink(p, ix, iy, kIcon, false); break;
    case Icon::Unlink: drawLink(p, ix, iy, kIcon, true); break;
    case Icon::Search: drawMagnifier(p, ix, iy, 16, kIcon, 1.6); break;
    case Icon::Setting: drawGear(p, ix, iy, kIcon); break;
    case Icon::Ok: drawCheck(p, ix, iy, kIcon); break;
    case Icon::Cancel: drawCross(p, ix, iy, kIcon); break;
    }
    return img;
}

void drawButtons()
{
    struct Spec { const char *name; int w; Icon icon; };
    const Spec specs[] = {
        {"link", 110, Icon::Link},       {"search", 110, Icon::Search},
        {"setting", 120, Icon::Setting}, {"unlink", 120, Icon::Unlink},
        {"ok", 80, Icon::Ok},            {"canel", 80, Icon::Cancel},
    };
    for (const Spec &s : specs) {
        // Each spec gives two files, the normal face and the pressed face with "-click" added, so
        // six specs make twelve images below network/.
        save(button(s.w, 28, s.icon, false), QStringLiteral("network/%1.png").arg(QLatin1String(s.name)));
        save(button(s.w, 28, s.icon, true), QStringLiteral("network/%1-click.png").arg(QLatin1String(s.name)));
    }
}

// --- network dialog -------------------------------------------------------------------------

// A dark field with a grey rim: the face of the line edits and of the combo box.
QImage darkField(int w, int h)
{
    QImage img = canvas(w, h);
    QPainter p(&img);
    begin(p);
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    p.setBrush(QColor(0x15, 0x15, 0x15));
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 2, 2);
    return img;
}

void drawNetworkDialog()
{
    {
        QImage img = canvas(364, 336);
        QPainter p(&img);
        QLinearGradient g(0, 0, 0, 336);
        g.setColorAt(0, QColor(0x36, 0x36, 0x36));
        g.setColorAt(1, QColor(0x26, 0x26, 0x26));
        // The dialog background fills all 364 by 336 pixels; the rim is drawn to 363,335 because a
        // 1-pixel rect covers one pixel more than its width.
        p.fillRect(img.rect(), g);
        p.setPen(QColor(0x5a, 0x5a, 0x5a));
        p.drawRect(0, 0, 363, 335);
        save(img, QStringLiteral("network/bg.png"));
    }
    {
        QImage img = canvas(364, 36);
        QPainter p(&img);
        QLinearGradient g(0, 0, 0, 36);
        g.setColorAt(0, QColor(0x50, 0x50, 0x50));
        g.setColorAt(1, QColor(0x3a, 0x3a, 0x3a));
        p.fillRect(img.rect(), g);
        // The bottom two rows, 34 and 35, become an orange band under the header.
        p.fillRect(QRect(0, 34, 364, 2), kOrange);
        p.setPen(QColor(0x66, 0x66, 0x66));
        p.drawLine(0, 0, 363, 0);
        save(img, QStringLiteral("network/alert-header.png"));
    }
    for (bool hover : {false, true}) {
        QImage img = canvas(16, 16);
        QPainter p(&img);
        begin(p);
        p.setPen(Qt::NoPen);
        p.setBrush(hover ? kOrange : QColor(0x6a, 0x6a, 0x6a));
        p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
        // The white cross with inset 4.5 spans 4.5..11.5, inside the 15-pixel circle.
        drawCross(p, 0, 0, Qt::white, 4.5, 1.8);
        save(img, hover ? QStringLiteral("network/close-click.png") : QStringLiteral("network/close.png"));
    }
    save(darkField(132, 18), QStringLiteral("network/input-bg.png"));
    drawButtons();
}

// --- combo box of the settings page (shared with the feedback-suppressor page) ----------

void drawCombo()
{
    // The combo face reuses the line-edit field at 20 pixels high; these images go below fbs/.
    save(darkField(132, 20), QStringLiteral("fbs/combo.png"));
    {
        QImage img = canvas(19, 20);
        QPainter p(&img);
        begin(p);
        QLinearGradient g(0, 0, 0, 20);
        g.setColorAt(0, QColor(0x5c, 0x5c, 0x5c));
        g.setColorAt(1, QColor(0x3a, 0x3a, 0x3a));
        p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
        p.setBrush(g);
        p.drawRoundedRect(QRectF(0.5, 0.5, 18, 19), 2, 2);
        save(img, QStringLiteral("fbs/combo_down.png"));
    }
    for (bool hover : {false, true}) {
        QImage img = canvas(9, 6);
        QPainter p(&img);
        begin(p);
        p.setPen(Qt::NoPen);
        p.setBrush(hover ? kOrange : kIcon);
        // The arrow fills the 9 by 6 image, a triangle pointing down to (4.5, 5.5).
        p.drawPolygon(QPolygonF({QPointF(0, 0.5), QPointF(9, 0.5), QPointF(4.5, 5.5)}));
        save(img, hover ? QStringLiteral("fbs/combo_downarrow_h.png") : QStringLiteral("fbs/combo_downarrow_n.png"));
    }
}

// --- search box -----------------------------------------------------------------------------

void drawSearchBox()
{
    QImage img = canvas(288, 176);
    QPainter p(&img);
    begin(p);
    QLinearGradient g(0, 0, 0, 176);
    g.setColorAt(0, QColor(0xfa, 0xfa, 0xfa));
    // The face turns flat kSearchFace from 55% down, the same colour the dots GIF is blended onto.
    g.setColorAt(0.55, kSearchFace);
    g.setColorAt(1, kSearchFace);
    p.setPen(QPen(QColor(0xb0, 0xb0, 0xb0), 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, 287, 175), 10, 10);

    // A unit (a rack box with two lamps) under a magnifier.
    p.setPen(QPen(QColor(0x55, 0x55, 0x55), 1.5));
    p.setBrush(QColor(0x4a, 0x4a, 0x4a));
    // The rack box spans 104..184 by 52..82, with two lamps at its left and five slots at x
    // 140..172.
    p.drawRoundedRect(QRectF(104, 52, 80, 30), 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(kOrange);
    p.drawEllipse(QPointF(114, 67), 3, 3);
    p.setBrush(QColor(0x6c, 0xc0, 0x4a));
    p.drawEllipse(QPointF(124, 67), 3, 3);
    p.setPen(QPen(QColor(0x88, 0x88, 0x88), 1.2));
    for (int i = 0; i < 5; ++i)
        p.drawLine(QPointF(140 + i * 8, 60), QPointF(140 + i * 8, 74));
    QRadialGradient lens(QPointF(150, 60), 30);
    lens.setColorAt(0, QColor(255, 255, 255, 90));
    lens.setColorAt(1, QColor(255, 255, 255, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(lens);
    // The translucent disc at (150, 62) is the lens; the magnifier's ring drawn next, for box 84
    // at (116, 28), has centre (151.28, 63.28) and radius 26.88, just around it.
    p.drawEllipse(QPointF(150, 62), 26, 26);
    drawMagnifier(p, 116, 28, 84, kOrange, 4.5);
    save(img, QStringLiteral("search/background.png"));
}

QImage dotsFrame(int active)
{
    QImage img = canvas(100, 20);
    QPainter p(&img);
    begin(p);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i) {
        const int dist = std::abs(i - active);
        // The active dot has radius 5 in orange, its neighbours 4 in light orange and those two or
        // more away 3.2 in grey.
        const qreal r = dist == 0 ? 5.0 : (dist == 1 ? 4.0 : 3.2);
        p.setBrush(dist == 0 ? kOrange : (dist == 1 ? kOrangeLight : QColor(0x9a, 0x9a, 0x9a)));
        // The five dots sit at x 14, 32, 50, 68 and 86 on the line y = 10.
        p.drawEllipse(QPointF(14 + i * 18, 10), r, r);
    }
    return img;
}

void drawDots()
{
    QList<GifFrame> frames;
    // Frames 0..4 then 3, 2, 1 make eight frames that sweep the dot there and back; in a loop 0
    // and 4 are not shown twice in a row.
    for (int i = 0; i < 5; ++i)
        frames.append({dotsFrame(i), 160});
    for (int i = 3; i > 0; --i)
        frames.append({dotsFrame(i), 160});
    // The default threshold of 24 is the one the check below uses for the pixels expected to be
    // transparent.
    const QByteArray gif = encodeGif(frames, kSearchFace);
    const QString path = outPath(QStringLiteral("search/dot.gif"));
    if (!writeFile(path, gif))
        return;

    // Read it back with Qt's own decoder: every frame must come back as drawn.
    QImageReader reader(path, "gif");
    int count = 0;
    QImage frame;
    while (reader.read(&frame)) {
        const QImage want = frames.at(count).image;
        for (int y = 0; y < want.height(); ++y) {
            for (int x = 0; x < want.width(); ++x) {
                const QRgb a = want.pixel(x, y);
                const QRgb b = frame.pixel(x, y);
                // Pixels encodeGif drops have alpha under 24 and come back with alpha 0; all
                // others must come back opaque.
                const bool wantClear = qAlpha(a) < 24;
                const bool gotClear = qAlpha(b) == 0;
                // Colour is compared only for fully opaque pixels, with a margin of 8 per channel,
                // which covers dropping up to three low bits in palette reduction.
                if (wantClear != gotClear
                    || (!wantClear && qAlpha(a) == 255
                        && (std::abs(qRed(a) - qRed(b)) > 8 || std::abs(qGreen(a) - qGreen(b)) > 8
                            || std::abs(qBlue(a) - qBlue(b)) > 8))) {
                    std::fprintf(stderr, "dot.gif frame %d differs at %d,%d\n", count, x, y);
                    ++failures;
                    // The first mismatching pixel counts one failure and ends the check.
                    return;
                }
            }
        }
        ++count;
    }
    // QImageReader reports -1 for an animation that loops without end, the count written by
    // encodeGif.
    if (count != frames.size() || reader.loopCount() != -1) {
        std::fprintf(stderr, "dot.gif: %d frames read back, loop count %d\n", count, reader.loopCount());
        ++failures;
    }
}

} // namespace

int main(int argc, char **argv)
{
    // The application object comes first, before any painting, so Qt's image and font machinery is
    // set up.
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: netimages <resources/images folder>\n");
        return 2;
    }
    outDir = QString::fromLocal8Bit(argv[1]);
    drawNetworkDialog();
    drawCombo();
    drawSearchBox();
    drawDots();
    // Exit 0 only when every image was written and the GIF check passed; missing arguments give 2.
    return failures == 0 ? 0 : 1;
}
