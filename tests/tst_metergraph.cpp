#include <QtTest>

#include "widgets/metergraph.h"

#include <QImage>

// Renders the meter over a transparent background and reports the first painted row.
static int firstPaintedRow(MeterGraph &meter)
{
    QImage image(meter.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    meter.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    for (int y = 0; y < image.height(); ++y)
        if (qAlpha(image.pixel(0, y)) != 0)
            return y;
    return image.height();
}

class TestMeterGraph : public QObject
{
    Q_OBJECT
private slots:
    void startsAtMinus100();
    void topRowForLevel_data();
    void topRowForLevel();
    void paintedPartIsTheBarsLowerPart();
    void levelWithoutUpdateKeepsLastPaint();
    void resizingScalesTheOriginal();
    void setLevelRepaintsOncePerFrame();
    void meterGoneBeforeItsFrame();
};

namespace {

// Counts the paint events of the widgets it watches.
class PaintCounter : public QObject
{
public:
    QMap<QObject *, int> paints;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints[watched];
        return false;
    }
};

} // namespace

void TestMeterGraph::startsAtMinus100()
{
    MeterGraph meter(nullptr);
    QCOMPARE(meter.level, -100);
}

void TestMeterGraph::topRowForLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("topRow");
    QTest::newRow("new meter, -100") << -100 << 65 << 65;
    QTest::newRow("-64 paints nothing") << -64 << 65 << 65;
    QTest::newRow("-63 only the bottom row") << -63 << 65 << 64;
    QTest::newRow("-20") << -20 << 65 << 36;
    QTest::newRow("0") << 0 << 65 << 23;
    QTest::newRow("36 full") << 36 << 65 << 0;
    QTest::newRow("above 36 full") << 80 << 65 << 0;
    QTest::newRow("scaled 130 high, 0") << 0 << 130 << 46;
}

void TestMeterGraph::topRowForLevel()
{
    QFETCH(int, level);
    QFETCH(int, height);
    QFETCH(int, topRow);
    MeterGraph meter(nullptr);
    meter.resize(12, height);
    meter.level = level;
    QCOMPARE(firstPaintedRow(meter), topRow);
    QCOMPARE(meter.level, level); // the member is never clamped
}

void TestMeterGraph::paintedPartIsTheBarsLowerPart()
{
    MeterGraph meter(nullptr);
    meter.resize(12, 65);
    meter.level = 36;
    QImage image(meter.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    meter.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    const QColor top = image.pixelColor(5, 0);
    const QColor bottom = image.pixelColor(5, 64);
    QCOMPARE(top, QColor(255, 0, 0));                     // red end at the top
    QVERIFY(bottom.green() > 150 && bottom.red() < 120);   // green end at the bottom
}

void TestMeterGraph::levelWithoutUpdateKeepsLastPaint()
{
    MeterGraph meter(nullptr);
    meter.resize(12, 65);
    meter.level = 0;
    QCOMPARE(firstPaintedRow(meter), 23);
    meter.level = 36; // a new value shows with the next paint only
    QCOMPARE(firstPaintedRow(meter), 0);
}

// Each size is scaled from the meter image itself, not from the copy of the size before: a
// meter made small and then large again paints as one that was large from the start.
void TestMeterGraph::resizingScalesTheOriginal()
{
    auto paint = [](MeterGraph &meter) {
        QImage image(meter.size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        meter.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        return image;
    };
    MeterGraph fresh(nullptr);
    fresh.resize(12, 130);
    fresh.level = 36;
    MeterGraph resized(nullptr);
    resized.level = 36;
    resized.resize(3, 4);
    paint(resized);
    resized.resize(12, 130);
    QCOMPARE(paint(resized), paint(fresh));
}

// However many reports arrive before the frame, each meter repaints once, with the last level.
void TestMeterGraph::setLevelRepaintsOncePerFrame()
{
    QWidget window;
    window.resize(100, 80);
    MeterGraph a(&window);
    MeterGraph b(&window);
    a.setGeometry(0, 0, 12, 65);
    b.setGeometry(20, 0, 12, 65);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(MeterGraph::pendingRepaints(), 0);
    QCoreApplication::processEvents();

    PaintCounter counter;
    a.installEventFilter(&counter);
    b.installEventFilter(&counter);
    for (int dB = -60; dB <= 0; dB += 6)
        a.setLevel(dB);
    b.setLevel(-20);
    QCOMPARE(a.level, 0);
    QCOMPARE(MeterGraph::pendingRepaints(), 2);
    QCOMPARE(counter.paints.value(&a), 0); // nothing before the frame

    QTRY_COMPARE(MeterGraph::pendingRepaints(), 0);
    QTRY_COMPARE(counter.paints.value(&a), 1);
    QTRY_COMPARE(counter.paints.value(&b), 1);
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints.value(&a), 1);
    QCOMPARE(firstPaintedRow(a), 23);
}

void TestMeterGraph::meterGoneBeforeItsFrame()
{
    MeterGraph stays(nullptr);
    auto *gone = new MeterGraph(nullptr);
    gone->setLevel(-10);
    stays.setLevel(-5);
    QCOMPARE(MeterGraph::pendingRepaints(), 2);
    delete gone;
    QCOMPARE(MeterGraph::pendingRepaints(), 1);
    QTRY_COMPARE(MeterGraph::pendingRepaints(), 0); // the frame comes for the one left
    QCOMPARE(stays.level, -5);
}

QTEST_MAIN(TestMeterGraph)
#include "tst_metergraph.moc"
