/*
 * Tests the rolling CPU-load window and its on-screen indicator. Samples go into one global list
 * that holds at most ten values; averageCpuLoad() truncates their mean into whole per cent and
 * isCpuOverloaded() compares that figure with a threshold. CpuInfoWidget turns a per-cent figure
 * into text and a colour band. Because the list is shared, each test starts from an empty window.
 */
#include <QLabel>
#include <QtTest>

#include "widgets/cpuinfowidget.h"
#include "widgets/cpuload.h"

namespace {
// Samples count kPercent units per per cent, so rows write loads as multiples of it.
constexpr int kPercent = kCpuLoadPerPercent;

// Clearing first makes each row start from an empty window; past ten samples the oldest drop.
void setSamples(const QVector<int> &samples)
{
    clearCpuLoadSamples();
    for (int v : samples)
        appendCpuLoadSample(v);
}
} // namespace

class TstCpuLoad : public QObject
{
    Q_OBJECT

private slots:
    // The sample list is global, so one test's samples would otherwise leak into the next.
    void cleanup() { clearCpuLoadSamples(); }

    void average_data();
    void average();
    void eleventhSampleDropsTheOldest();
    void thresholds_data();
    void thresholds();
    void indicator_data();
    void indicator();
    void indicatorStartsAtTheFormFigure();
};

void TstCpuLoad::average_data()
{
    QTest::addColumn<QVector<int>>("samples");
    QTest::addColumn<int>("load");

    // An empty window averages to 0 rather than dividing by zero.
    QTest::newRow("no sample") << QVector<int>() << 0;
    QTest::newRow("one sample") << QVector<int>{42 * kPercent} << 42;
    // 90 per cent of units over three samples gives 30.
    QTest::newRow("three samples") << QVector<int>{10 * kPercent, 20 * kPercent, 60 * kPercent} << 30;
    QTest::newRow("ten at 50") << QVector<int>(10, 50 * kPercent) << 50;
    // Both divisions truncate: a mean one short of 70 % is 69.
    QTest::newRow("mean one below 70")
        << (QVector<int>(9, 70 * kPercent) << 70 * kPercent - 10) << 69;
    // kPercent - 1 units divide down to 0, not 1.
    QTest::newRow("just under one per cent") << QVector<int>{kPercent - 1} << 0;
    // -(kPercent + 1) units truncate to -1, not -2.
    QTest::newRow("negative truncates toward zero") << QVector<int>{-kPercent - 1} << -1;
    // Ten values this large overflow a 32-bit sum; the load must stay huge,
    // not wrap to a negative figure that lets every switch through.
    QTest::newRow("huge values do not wrap")
        << QVector<int>(10, std::numeric_limits<int>::max())
        << std::numeric_limits<int>::max() / kPercent;
    // The most negative values must likewise not wrap to a positive figure.
    QTest::newRow("most negative values")
        << QVector<int>(10, std::numeric_limits<int>::min())
        << std::numeric_limits<int>::min() / kPercent;
}

void TstCpuLoad::average()
{
    QFETCH(QVector<int>, samples);
    QFETCH(int, load);
    setSamples(samples);
    QCOMPARE(averageCpuLoad(), load);
}

void TstCpuLoad::eleventhSampleDropsTheOldest()
{
    // 100 % and nine zeros average to 10.
    appendCpuLoadSample(100 * kPercent);
    for (int i = 0; i < 9; ++i)
        appendCpuLoadSample(0);
    QCOMPARE(cpuLoadSamples.size(), 10);
    QCOMPARE(averageCpuLoad(), 10);

    // The eleventh sample pushes out the 100 %, so the mean falls to 0.
    appendCpuLoadSample(0);
    QCOMPARE(cpuLoadSamples.size(), 10);
    QCOMPARE(cpuLoadSamples.first(), 0);
    QCOMPARE(averageCpuLoad(), 0);

    // After 0 to 24, only the last ten values, 15 to 24, remain.
    for (int i = 0; i < 25; ++i)
        appendCpuLoadSample(i);
    QCOMPARE(cpuLoadSamples.size(), 10);
    QCOMPARE(cpuLoadSamples.first(), 15);
    QCOMPARE(cpuLoadSamples.last(), 24);

    clearCpuLoadSamples();
    QVERIFY(cpuLoadSamples.isEmpty());
    QCOMPARE(averageCpuLoad(), 0);
}

void TstCpuLoad::thresholds_data()
{
    QTest::addColumn<int>("load");
    QTest::addColumn<int>("threshold");
    QTest::addColumn<bool>("overloaded");

    // One below and exactly at each threshold: the load counts as overloaded from the threshold
    // itself upward.
    for (int threshold : {50, 70, 90}) {
        QTest::addRow("%d at %d", threshold - 1, threshold) << threshold - 1 << threshold << false;
        QTest::addRow("%d at %d", threshold, threshold) << threshold << threshold << true;
    }
    // A load of -1 tells thresholds() to add no samples; the empty window's 0 stays below 1.
    QTest::newRow("no sample, threshold 1") << -1 << 1 << false;
    QTest::newRow("100 at 90") << 100 << 90 << true;
}

void TstCpuLoad::thresholds()
{
    QFETCH(int, load);
    QFETCH(int, threshold);
    QFETCH(bool, overloaded);
    if (load >= 0)
        setSamples(QVector<int>(10, load * kPercent));
    QCOMPARE(isCpuOverloaded(threshold), overloaded);
}

void TstCpuLoad::indicator_data()
{
    QTest::addColumn<int>("load");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("colour");

    // The bands are green below 60, yellow from 60 to 80 and red above 80.
    QTest::newRow("0") << 0 << "0%" << "green";
    QTest::newRow("59") << 59 << "59%" << "green";
    QTest::newRow("60") << 60 << "60%" << "yellow";
    QTest::newRow("80") << 80 << "80%" << "yellow";
    QTest::newRow("81") << 81 << "81%" << "red";
    QTest::newRow("100") << 100 << "100%" << "red";
    // The figure is capped at 100 but not floored at 0.
    QTest::newRow("150 is limited") << 150 << "100%" << "red";
    QTest::newRow("negative is shown") << -5 << "-5%" << "green";
}

void TstCpuLoad::indicator()
{
    QFETCH(int, load);
    QFETCH(QString, text);
    QFETCH(QString, colour);

    // Gives each colour band the text colour of the figure.
    static const QMap<QString, QString> figureColour = {
        {"green", "#00ff00"}, {"yellow", "#ffff00"}, {"red", "#ff0000"}};

    CpuInfoWidget w;
    w.setCpuUsage(load);
    auto *icon = w.findChild<QLabel *>("label");
    auto *figure = w.findChild<QLabel *>("label_2");
    QVERIFY(icon && figure);
    QCOMPARE(figure->text(), text);
    QCOMPARE(icon->styleSheet(), QString("border-image: url(:/images/cpu_%1.png)").arg(colour));
    QCOMPARE(figure->styleSheet(), "font-size: 16px;color:" + figureColour.value(colour));
}

// Before any setCpuUsage() call the widget shows the form's own figure, and all three icon images
// must load from resources.
void TstCpuLoad::indicatorStartsAtTheFormFigure()
{
    CpuInfoWidget w;
    QCOMPARE(w.size(), QSize(70, 23));
    QCOMPARE(w.findChild<QLabel *>("label_2")->text(), QString("90%"));
    QCOMPARE(w.findChild<QLabel *>("label")->styleSheet(),
             QString("border-image: url(:/images/cpu_green.png);"));
    for (const char *name : {"cpu_green.png", "cpu_yellow.png", "cpu_red.png"})
        QVERIFY2(!QImage(QString(":/images/") + name).isNull(), name);
}

QTEST_MAIN(TstCpuLoad)
#include "tst_cpuload.moc"
