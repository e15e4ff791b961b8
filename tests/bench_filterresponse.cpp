#include <QtTest>

#include <cmath>
#include <complex>
#include <limits>
#include <vector>

#include "filterresponse/eqcrossoverdraw.h"
#include "filterresponse/fircrossor.h"
#include "graphs/thirdoctave.h"
#include "support/benchfigures.h"

// What one drag step of a plot costs: the eight bands and both crossover sides pushed into the
// handle and the total read back, at the plot's 669 frequencies; and the FIR responses. The
// library's time against a plain evaluation moves with the machine (the two scale differently)
// and is printed; how its time grows with the points, both measured in turn in one run, is the
// same on every machine and fails above its limit.

namespace {

constexpr int kPoints = 669;

std::vector<double> plotTable(int points = kPoints)
{
    std::vector<double> t(points);
    for (int k = 0; k < points; ++k)
        t[k] = 20 * std::pow(1000.0, double(k) / (points - 1));
    return t;
}

using BenchFigures::threadCpuNs;

// The best time of fn over runs, in ns, each run doing it reps times.
template <class F>
double bestOf(int runs, int reps, F fn)
{
    double best = std::numeric_limits<double>::max();
    for (int r = 0; r < runs; ++r) {
        const double start = threadCpuNs();
        for (int i = 0; i < reps; ++i)
            fn();
        best = std::min(best, threadCpuNs() - start);
    }
    return best / reps;
}

// One drag step through the library: eight peaking bands set, the total read back.
void librarySum(EqCrossoverDrawHandle *h, double gain, double *out)
{
    for (int b = 0; b < 8; ++b)
        SetEqPara(h, b, 0, EQ_DESIGN_PEAKING, 50.0 * (b + 1) * (b + 1), gain, 1.4);
    GetW(h, out);
}

// The same with nothing but std::complex: the eight peaking biquads' coefficients, then the
// summed magnitude in dB at each frequency.
void plainSum(const std::vector<double> &freqs, double gain, double *out)
{
    const double fs = 48000.0;
    double b[8][3], a[8][3];
    for (int k = 0; k < 8; ++k) {
        const double f0 = 50.0 * (k + 1) * (k + 1), q = 1.4;
        const double A = std::pow(10.0, gain / 40), w0 = 2 * M_PI * f0 / fs;
        const double alpha = std::sin(w0) / (2 * q), c = std::cos(w0);
        b[k][0] = 1 + alpha * A; b[k][1] = -2 * c; b[k][2] = 1 - alpha * A;
        a[k][0] = 1 + alpha / A; a[k][1] = -2 * c; a[k][2] = 1 - alpha / A;
    }
    for (size_t i = 0; i < freqs.size(); ++i) {
        const std::complex<double> z1 = std::polar(1.0, -2 * M_PI * freqs[i] / fs);
        const std::complex<double> z2 = z1 * z1;
        double dB = 0;
        for (int k = 0; k < 8; ++k) {
            const std::complex<double> h = (b[k][0] + b[k][1] * z1 + b[k][2] * z2)
                                           / (a[k][0] + a[k][1] * z1 + a[k][2] * z2);
            dB += 20 * std::log10(std::abs(h));
        }
        out[i] = dB;
    }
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
    void pointsGrowth();
    void againstComplexBiquads();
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

// Four times the points may take about four times as long: four steps at the plot's points
// against one at four times as many.
void BenchFilterResponse::pointsGrowth()
{
    const std::vector<double> small = plotTable(kPoints), large = plotTable(4 * kPoints);
    EqCrossoverDrawHandle *hs = EqCrossoverDrawInit(1, 1, 8, int(small.size()), 48000.0, 4000, small.data());
    EqCrossoverDrawHandle *hl = EqCrossoverDrawInit(1, 1, 8, int(large.size()), 48000.0, 4000, large.data());
    std::vector<double> out(large.size());
    const BenchFigures::TimeRatio times = BenchFigures::compareTimes(
        21,
        [&] {
            for (int i = 0; i < 4 * 25; ++i)
                librarySum(hs, 3.0, out.data());
        },
        [&] {
            for (int i = 0; i < 25; ++i)
                librarySum(hl, 3.0, out.data());
        });
    EqCrossoverDrawDestroy(hs);
    EqCrossoverDrawDestroy(hl);
    const double ratio = 4 * times.ratio;
    qInfo("eight bands: %d points %.1f us, %d points %.1f us", kPoints,
          times.leastANs / 100 / 1e3, 4 * kPoints, times.leastBNs / 25 / 1e3);
    BenchFigures::Guards guards;
    guards.check("filter_points_4x", ratio, BenchFigures::kGrowth4xLimit, 2);
    QVERIFY2(guards.passed(), qPrintable(guards.failures()));
}

// The library's drag step against a plain evaluation of the same eight biquads.
void BenchFilterResponse::againstComplexBiquads()
{
    const std::vector<double> table = plotTable();
    EqCrossoverDrawHandle *h = EqCrossoverDrawInit(1, 1, 8, kPoints, 48000.0, 1000, table.data());
    std::vector<double> ours(kPoints), plain(kPoints);
    librarySum(h, 6.0, ours.data());
    plainSum(table, 6.0, plain.data());
    double apart = 0;
    for (int i = 0; i < kPoints; ++i)
        apart = std::max(apart, std::abs(ours[i] - plain[i]));
    const double libraryNs = bestOf(7, 50, [&] { librarySum(h, 6.0, ours.data()); });
    const double plainNs = bestOf(7, 50, [&] { plainSum(table, 6.0, plain.data()); });
    EqCrossoverDrawDestroy(h);
    const double ratio = libraryNs / plainNs;
    qInfo("eight bands at %d points: library %.1f us, plain std::complex %.1f us (curves at "
          "most %.3f dB apart)", kPoints, libraryNs / 1e3, plainNs / 1e3, apart);
    BenchFigures::printGoal("filter_vs_complex_biquad", ratio, 3);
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
