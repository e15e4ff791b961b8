/*
 * Checks the mapping between a slider position from 0 to 6000 and a frequency on the 31-entry
 * third-octave table. Each 200 positions span one table interval, interpolated linearly. Positions
 * outside the range are clamped to 20 Hz and 20 kHz, and frequencies are truncated to a whole
 * position. The tests compare the table with the decimal series, trace sample points both ways,
 * take every position through a round trip, and try out-of-range and non-finite inputs.
 */
#include <QtTest>

#include <cmath>
#include <limits>

#include "graphs/thirdoctave.h"

class TstThirdOctave : public QObject
{
    Q_OBJECT

private slots:
    void tableIsTheIsoSeries();
    void frequencyToPosition_data();
    void frequencyToPosition();
    void positionToFrequency_data();
    void positionToFrequency();
    void roundTripOverEveryPosition();
    void positionsOutsideTheRangeTakeTheNearerEnd();
};

void TstThirdOctave::tableIsTheIsoSeries()
{
    // Nominal values are the exact series 10^(n/10) rounded to the ISO preferred numbers;
    // each lies within 3 % of it, and position 200·k is exactly entry k.
    QCOMPARE(kThirdOctaveCount, 31);
    QCOMPARE(kThirdOctaveSliderMaximum, 6000);
    for (int k = 0; k < kThirdOctaveCount; ++k) {
        // Entry k follows exponent 13 + k: k = 0 gives 10^1.3 ≈ 19.95, nominal 20, and k = 17
        // gives exactly 1000.
        const double exact = std::pow(10.0, (13 + k) / 10.0);
        QVERIFY2(std::fabs(kThirdOctaveFrequencies[k] / exact - 1) < 0.03, qPrintable(QString::number(k)));
        if (k > 0)
            QVERIFY(kThirdOctaveFrequencies[k] > kThirdOctaveFrequencies[k - 1]);
        QCOMPARE(sliderPosToFrequency(200 * k), kThirdOctaveFrequencies[k]);
        // The last entry is left out of the reverse check because an exact entry opens the
        // interval above it, so 20000 Hz maps to 6200, not 6000.
        if (k < kThirdOctaveCount - 1)
            QCOMPARE(frequencyToSliderPos(kThirdOctaveFrequencies[k]), 200 * k);
    }
    QCOMPARE(kThirdOctaveFrequencies[0], 20.0);
    QCOMPARE(kThirdOctaveFrequencies[2], 31.5);
    QCOMPARE(kThirdOctaveFrequencies[17], 1000.0);
    QCOMPARE(kThirdOctaveFrequencies[30], 20000.0);
}

void TstThirdOctave::frequencyToPosition_data()
{
    QTest::addColumn<double>("hz");
    QTest::addColumn<int>("position");

    QTest::newRow("20 Hz") << 20.0 << 0;
    // Within an interval the mapping is linear: 22.5 is half of the 5 Hz step from 20 to 25, so it
    // lands on 100 of that interval's 200 positions.
    QTest::newRow("22.5 Hz, halfway") << 22.5 << 100;
    QTest::newRow("25 Hz") << 25.0 << 200;
    QTest::newRow("80 Hz") << 80.0 << 1200;
    QTest::newRow("200 Hz") << 200.0 << 2000;
    // An exact entry starts the interval above it, 1000..1250, not 800..1000.
    QTest::newRow("1000 Hz") << 1000.0 << 3400;
    // The interval from 800 to 1000 spans positions 3200 to 3400; 199.999 of its 200 Hz gives
    // 3399.999, which truncates to 3399.
    QTest::newRow("just below 1000 Hz") << 999.999 << 3399;
    // 17.4 has no exact double: 3479.99... truncates.
    QTest::newRow("1100 Hz truncates") << 1100.0 << 3479;
    QTest::newRow("2000 Hz") << 2000.0 << 4000;
    QTest::newRow("16000 Hz") << 16000.0 << 5800;
    QTest::newRow("19999.9 Hz") << 19999.9 << 5999;
    // Past the last entry the result is one interval beyond the slider maximum. Infinity and NaN
    // land there too, while anything at or below 20 Hz gives 0.
    QTest::newRow("20000 Hz, one interval beyond") << 20000.0 << 6200;
    QTest::newRow("25000 Hz") << 25000.0 << 6200;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 6200;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 6200;
    QTest::newRow("19.9 Hz") << 19.9 << 0;
    QTest::newRow("10 Hz") << 10.0 << 0;
    QTest::newRow("0 Hz") << 0.0 << 0;
    QTest::newRow("negative") << -50.0 << 0;
    // Truncated, not rounded: the nearest double to 20.2 lies just below it.
    QTest::newRow("20.2 Hz truncates") << 20.2 << 7;
}

void TstThirdOctave::frequencyToPosition()
{
    QFETCH(double, hz);
    QFETCH(int, position);
    QCOMPARE(frequencyToSliderPos(hz), position);
}

void TstThirdOctave::positionToFrequency_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<double>("hz");

    QTest::newRow("0") << 0 << 20.0;
    // Position 1 is one 200th of the interval from 20 to 25, so 20 + 5/200 = 20.025. In the same
    // way, 3401 is 1000 + 250/200 and 5999 is 16000 + 199 × 20.
    QTest::newRow("1") << 1 << 20.025;
    QTest::newRow("100") << 100 << 22.5;
    QTest::newRow("200") << 200 << 25.0;
    QTest::newRow("3400") << 3400 << 1000.0;
    QTest::newRow("3401") << 3401 << 1001.25;
    QTest::newRow("3480") << 3480 << 1100.0;
    QTest::newRow("5999") << 5999 << 19980.0;
    QTest::newRow("6000") << 6000 << 20000.0;
}

void TstThirdOctave::positionToFrequency()
{
    QFETCH(int, position);
    QFETCH(double, hz);
    // The tolerance is relative because interpolated values such as 20.025 need not be exact
    // doubles.
    QVERIFY2(std::fabs(sliderPosToFrequency(position) - hz) < 1e-9 * hz,
             qPrintable(QString::number(sliderPosToFrequency(position), 'g', 17)));
}

void TstThirdOctave::roundTripOverEveryPosition()
{
    // The loop stops before 6000, because that position maps to 20000 Hz, which converts forward
    // to 6200; that case is checked below.
    for (int p = 0; p < kThirdOctaveSliderMaximum; ++p) {
        const double hz = sliderPosToFrequency(p);
        const int back = frequencyToSliderPos(hz);
        // Truncation in the forward mapping may land one position low, so either p or p - 1
        // passes. For example, position 1 gives 20.025 Hz, which maps back to 0.
        if (back != p && back != p - 1)
            QFAIL(qPrintable(QString("position %1 -> %2 Hz -> %3").arg(p).arg(hz, 0, 'g', 17).arg(back)));
        // The frequency rises with the position.
        if (p > 0)
            QVERIFY(hz > sliderPosToFrequency(p - 1));
    }
    QCOMPARE(frequencyToSliderPos(sliderPosToFrequency(1)), 0);
    QCOMPARE(frequencyToSliderPos(sliderPosToFrequency(6000)), 6200);
}

void TstThirdOctave::positionsOutsideTheRangeTakeTheNearerEnd()
{
    // The clamping differs from the forward direction: positions above 6000, 6200 included, give
    // 20000 Hz, whereas 20000 Hz gives position 6200.
    QCOMPARE(sliderPosToFrequency(-1), 20.0);
    QCOMPARE(sliderPosToFrequency(std::numeric_limits<int>::min()), 20.0);
    QCOMPARE(sliderPosToFrequency(6001), 20000.0);
    QCOMPARE(sliderPosToFrequency(6200), 20000.0);
    QCOMPARE(sliderPosToFrequency(std::numeric_limits<int>::max()), 20000.0);
}

// No QApplication is created, since only free functions are exercised.
QTEST_APPLESS_MAIN(TstThirdOctave)
#include "tst_thirdoctave.moc"
