#include <QtTest>

#include <cmath>
#include <vector>

#include "filterresponse/eqcrossoverdraw.h"
#include "filterresponse/fircrossor.h"
#include "graphs/thirdoctave.h"

// What one drag step of a plot costs: the eight bands and both crossover sides pushed into the
// handle and the total read back, at the plot's 669 frequencies; and the FIR responses.

namespace {

constexpr int kPoints = 669;

std::vector<double> plotTable()
{
    std::vector<double> t(kPoints);
    for (int k = 0; k < kPoints; ++k)
        t[k] = 20 * std::pow(1000.0, double(k) / (kPoints - 1));
    return t;
}

std::vector<float> lowPass(int taps)
{
    // A windowless sinc, as the design gives, without touching the working folder.
    std::vector<float> h(taps);
    const double m = (taps - 1) * 0.5, fc = 2000.0 / 48000;
    for (int i = 0; i < taps; ++i) {
        const double t = i - m;
        h[i] = float(t == 0 ? 2 * fc : std::sin(2 * M_PI * fc * t) / (M_PI * t));
    }
    return h;
}

} // namespace

class BenchFilterResponse : public QObject
{
    Q_OBJECT

private slots:
    void eightBandCurve();
    void firMagnitude_data();
    void firMagnitude();
    void firPhase_data();
    void firPhase();
};

void BenchFilterResponse::eightBandCurve()
{
    const std::vector<double> table = plotTable();
    EqCrossoverDrawHandle *h = EqCrossoverDrawInit(1, 1, 8, kPoints, 48000.0, 1000, table.data());
    std::vector<double> w(kPoints);
    double gain = 0;
    QBENCHMARK {
        gain = gain > 11 ? -12 : gain + 0.5;
        for (int b = 0; b < 8; ++b)
            SetEqPara(h, b, 0, EQ_DESIGN_PEAKING, 50.0 * (b + 1) * (b + 1), gain, 1.4);
        SetCrossoverPara(h, 1, 0, 24, 80, 0);
        SetCrossoverPara(h, 0, 0, 8, 12000, 0);
        GetW(h, w.data());
    }
    EqCrossoverDrawDestroy(h);
    QVERIFY(std::isfinite(w[kPoints / 2]));
}

void BenchFilterResponse::firMagnitude_data()
{
    QTest::addColumn<int>("taps");
    QTest::newRow("64 taps") << 64;
    QTest::newRow("256 taps") << 256;
    QTest::newRow("1024 taps") << 1024;
}

void BenchFilterResponse::firMagnitude()
{
    QFETCH(int, taps);
    const std::vector<float> h = lowPass(taps);
    std::vector<double> out(kThirdOctaveCount);
    QBENCHMARK {
        FirFreqResponse(48000.0, taps, kThirdOctaveCount, out.data(), h.data(),
                        kThirdOctaveFrequencies);
    }
    QVERIFY(out[0] > -1);
}

void BenchFilterResponse::firPhase_data()
{
    firMagnitude_data();
}

void BenchFilterResponse::firPhase()
{
    QFETCH(int, taps);
    const std::vector<float> h = lowPass(taps);
    std::vector<double> axis(FIR_PHASE_POINTS), phase(FIR_PHASE_POINTS);
    QBENCHMARK {
        FirPhaseResponse(48000.0, h.data(), axis.data(), phase.data(), taps);
    }
    QCOMPARE(axis[511], 23954.0);
}

QTEST_APPLESS_MAIN(BenchFilterResponse)
#include "bench_filterresponse.moc"
