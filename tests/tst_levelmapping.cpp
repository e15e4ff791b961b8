/*
 * Checks the shared level fader mapping in both directions, plus the dead band, as data-driven
 * QtTest cases: each _data slot builds rows that its paired slot reads with QFETCH and checks with
 * QCOMPARE. The round-trip case needs no rows and walks the whole fader.
 */
#include <QtTest>

#include "widgets/levelmapping.h"

#include <limits>

// The level fader mapping shared by every 0..320 fader: positions and levels both ways, and
// the dead band within which a level box does not follow.

class TstLevelMapping : public QObject
{
    Q_OBJECT
private slots:
    void positionToDb_data();
    void positionToDb();
    void dbToPosition_data();
    void dbToPosition();
    void everyPositionSurvivesTheRoundTrip();
    void deadBand_data();
    void deadBand();
};

void TstLevelMapping::positionToDb_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<double>("dB");
    // Below 200 each position is a 0.5 dB step up from -100; above 200 each is a 0.1 dB step up to
    // 12. For example, 193 gives -100 + 193/2 = -3.5.
    QTest::newRow("0") << 0 << -100.0;
    QTest::newRow("1") << 1 << -99.5;
    QTest::newRow("193") << 193 << -3.5;
    QTest::newRow("199") << 199 << -0.5;
    QTest::newRow("200") << 200 << 0.0;
    QTest::newRow("201") << 201 << 0.1;
    QTest::newRow("205") << 205 << 0.5;
    QTest::newRow("319") << 319 << 11.9;
    QTest::newRow("320") << 320 << 12.0;
}

void TstLevelMapping::positionToDb()
{
    QFETCH(int, position);
    QFETCH(double, dB);
    QCOMPARE(faderPositionToDb(position), dB);
}

void TstLevelMapping::dbToPosition_data()
{
    QTest::addColumn<double>("dB");
    QTest::addColumn<int>("position");
    QTest::newRow("12.0") << 12.0 << 320;
    QTest::newRow("11.9") << 11.9 << 319;
    QTest::newRow("0.1") << 0.1 << 201;
    // At 0.1 dB per position, 0.04 lies 0.4 of a step above 200 and rounds down; 0.05 lies on the
    // half and goes up to 201.
    QTest::newRow("0.04, nearest step") << 0.04 << 200;
    QTest::newRow("0.05, halves go up") << 0.05 << 201;
    QTest::newRow("0.0") << 0.0 << 200;
    QTest::newRow("-0.2, nearest step") << -0.2 << 200;
    QTest::newRow("-0.25, halves go up") << -0.25 << 200;
    QTest::newRow("-0.5") << -0.5 << 199;
    // At 0.5 dB per position, -3.3 lies 193.4 positions up, so it becomes 193 rather than the
    // nearer-looking next step.
    QTest::newRow("-3.3, truncated") << -3.3 << 193;
    QTest::newRow("-99.5") << -99.5 << 1;
    QTest::newRow("-100.0") << -100.0 << 0;
    // Beyond the fader and nonsense from a reply: the fader's ends.
    QTest::newRow("+100") << 100.0 << 320;
    QTest::newRow("-1000") << -1000.0 << 0;
    QTest::newRow("+inf") << std::numeric_limits<double>::infinity() << 320;
    QTest::newRow("-inf") << -std::numeric_limits<double>::infinity() << 0;
    // NaN lands on the bottom end, as -inf does, not the top.
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << 0;
    QTest::newRow("1e300") << 1e300 << 320;
}

void TstLevelMapping::dbToPosition()
{
    QFETCH(double, dB);
    QFETCH(int, position);
    QCOMPARE(dbToFaderPosition(dB), position);
}

void TstLevelMapping::everyPositionSurvivesTheRoundTrip()
{
    // The bound is inclusive so 320 is checked too: all 321 positions must come back unchanged.
    for (int position = 0; position <= 320; ++position)
        QCOMPARE(dbToFaderPosition(faderPositionToDb(position)), position);
}

void TstLevelMapping::deadBand_data()
{
    QTest::addColumn<double>("shown");
    QTest::addColumn<double>("level");
    QTest::addColumn<bool>("differs");
    // These rows bound the band: 0.04 apart still counts as equal and 0.06 apart differs. A NaN
    // level never differs, so the box keeps what it shows.
    QTest::newRow("equal") << -3.5 << -3.5 << false;
    QTest::newRow("0.03 apart") << 1.0 << 1.03 << false;
    QTest::newRow("0.1 apart") << 1.0 << 1.1 << true;
    QTest::newRow("0.2 below") << -3.3 << -3.5 << true;
    QTest::newRow("0.06 above") << 0.0 << 0.06 << true;
    QTest::newRow("0.04 below") << 0.0 << -0.04 << false;
    QTest::newRow("nan") << 0.0 << std::numeric_limits<double>::quiet_NaN() << false;
}

void TstLevelMapping::deadBand()
{
    QFETCH(double, shown);
    QFETCH(double, level);
    QFETCH(bool, differs);
    QCOMPARE(levelDiffers(shown, level), differs);
}

QTEST_MAIN(TstLevelMapping)
#include "tst_levelmapping.moc"
