/*
 * Checks the filter-response drawing library through its C entry points against curves computed
 * independently in double precision. Each test creates a handle with EqCrossoverDrawInit over a
 * frequency table and sets equaliser bands with SetEqPara and crossover sets with
 * SetCrossoverPara. It then reads dB curves back with GetEqW, GetCrossorW and GetW into buffers
 * prefilled with a sentinel, so entries the library did not write stay visible. The Handle guard
 * destroys each handle when its scope ends. Some tests also read the handle's internal fields and
 * the private section planner. A final group passes null, destroyed, out-of-range and negative
 * arguments and checks that the calls change nothing or give flat curves.
 */
#include <QtTest>

#include <cmath>
#include <complex>
#include <limits>
#include <vector>

#include "filterresponse/eqcrossoverdraw.h"
#include "filterresponse/eqcrossoverdraw_p.h"

// The library is checked against responses computed here from first principles: the audio-EQ
// cookbook biquads evaluated as complex transfer functions, and the analog prototypes
// (Butterworth, Bessel, Linkwitz-Riley) at the bilinear transform's warped frequency.

namespace {

// Sample rate shared by every handle and every reference curve, so both sides warp frequencies the
// same way.
constexpr double kFs = 48000.0;
constexpr double kPi = 3.14159265358979323846;
// Default table length, with the capacity passed to the library kept larger so tables of other
// lengths up to it can be swapped in later; frequencyTableSwitch shows that capacity + 1 is
// refused.
constexpr int kPlotPoints = 669;
constexpr int kPlotCapacity = 1000;
// Prefill value for output buffers; it differs from the 0.0 a flat curve writes, so a test can
// tell an untouched entry from a written one.
constexpr double kSentinel = -12345.0;

using Complex = std::complex<double>;

// Unnormalised biquad coefficients; a0 is kept rather than divided out, and biquadDb divides by
// the full denominator.
struct Coeffs
{
    // Numerator b0..b2 and denominator a0..a2 multiply z^0, z^-1 and z^-2 in that order.
    double b0, b1, b2, a0, a1, a2;
};

// Logarithmic table from 20 Hz to 20 kHz, like the plot's.
std::vector<double> logTable(int n = kPlotPoints, double lo = 20, double hi = 20000)
{
    // Geometric spacing: k = 0 gives lo and k = n - 1 gives hi; with the defaults the middle index
    // 334 gives 20·1000^0.5 ≈ 632 Hz.
    std::vector<double> t(n);
    for (int k = 0; k < n; ++k)
        t[k] = lo * std::pow(hi / lo, double(k) / (n - 1));
    return t;
}

double biquadDb(const Coeffs &c, double f, double fs = kFs)
{
    // z^-1 on the unit circle at ω = 2πf/fs; for example f = 12 kHz at 48 kHz gives ω = π/2 and
    // z^-1 = -j.
    const Complex z1 = std::polar(1.0, -2 * kPi * f / fs);
    const Complex num = c.b0 + c.b1 * z1 + c.b2 * z1 * z1;
    const Complex den = c.a0 + c.a1 * z1 + c.a2 * z1 * z1;
    // Amplitude ratio to decibels, so 20·log10 rather than 10·log10.
    return 20 * std::log10(std::abs(num / den));
}

// Audio-EQ cookbook, all in double precision.
Coeffs cookbook(int type, double f0, double gainDb, double q, double fs = kFs)
{
    // w0 is the centre or corner in radians per sample, A = 10^(gain/40) is the square root of the
    // linear gain, and alpha = sin w0 / (2Q) sets the bandwidth.
    const double w0 = 2 * kPi * f0 / fs;
    const double cw = std::cos(w0), sw = std::sin(w0);
    const double A = std::pow(10.0, gainDb / 40);
    const double alpha = sw / (2 * q);
    const double sa = 2 * std::sqrt(A) * alpha;
    switch (type) {
    // At w0 the peaking response is A², which is exactly gainDb; for +12 dB, A ≈ 1.995 and A² ≈
    // 3.98.
    case EQ_DESIGN_PEAKING:
        return {1 + alpha * A, -2 * cw, 1 - alpha * A, 1 + alpha / A, -2 * cw, 1 - alpha / A};
    case EQ_DESIGN_HIGH_SHELF:
        return {A * ((A + 1) + (A - 1) * cw + sa), -2 * A * ((A - 1) + (A + 1) * cw),
                A * ((A + 1) + (A - 1) * cw - sa), (A + 1) - (A - 1) * cw + sa,
                2 * ((A - 1) - (A + 1) * cw), (A + 1) - (A - 1) * cw - sa};
    case EQ_DESIGN_LOW_SHELF:
        return {A * ((A + 1) - (A - 1) * cw + sa), 2 * A * ((A - 1) - (A + 1) * cw),
                A * ((A + 1) - (A - 1) * cw - sa), (A + 1) + (A - 1) * cw + sa,
                -2 * ((A - 1) + (A + 1) * cw), (A + 1) + (A - 1) * cw - sa};
    // High- and low-pass designs ignore A, so the gain column has no effect on them.
    case EQ_DESIGN_HIGH_PASS:
        return {(1 + cw) / 2, -(1 + cw), (1 + cw) / 2, 1 + alpha, -2 * cw, 1 - alpha};
    case EQ_DESIGN_LOW_PASS:
        return {(1 - cw) / 2, 1 - cw, (1 - cw) / 2, 1 + alpha, -2 * cw, 1 - alpha};
    case EQ_DESIGN_ALL_PASS:
        return {1 - alpha, -2 * cw, 1 + alpha, 1 + alpha, -2 * cw, 1 - alpha};
    }
    // An unknown type gives the identity filter, 0 dB at every frequency.
    return {1, 0, 0, 1, 0, 0};
}

// Quality factor of a bandwidth in octaves (analog relation).
double qOfOctaves(double bw)
{
    // For one octave this gives √2/1 ≈ 1.414; for a third of an octave, 2^(1/6)/(2^(1/3) - 1) ≈
    // 4.32.
    return std::pow(2.0, bw / 2) / (std::pow(2.0, bw) - 1);
}

// Warped normalised frequency of the bilinear transform prewarped at fc.
double warped(double f, double fc, double fs = kFs)
{
    // Equals 1 at f = fc and grows faster than f/fc toward fs/2; for fc = 1 kHz and f = 2 kHz it
    // gives about 2.009 instead of 2.
    return std::tan(kPi * f / fs) / std::tan(kPi * fc / fs);
}

// Analog Butterworth power response |H|² = 1/(1 + w^(2N)) read at the warped frequency.
double butterworthDb(int order, bool highPass, double f, double fc)
{
    double w = warped(f, fc);
    // The high-pass is the low-pass mirrored by w → 1/w.
    if (highPass)
        w = 1 / w;
    // At w = 1 this is -10·log10(2) = -3.0103 dB, the corner value the tests check.
    return -10 * std::log10(1 + std::pow(w, 2 * order));
}

// Reverse Bessel polynomial of the given order, coefficients of s^0..s^N.
std::vector<double> besselPolynomial(int order)
{
    // Coefficient k is (2N - k)! / (2^(N-k)·k!·(N - k)!); for order 2 this gives 3, 3, 1, i.e. s²
    // + 3s + 3.
    std::vector<double> a(order + 1);
    // Factorials in double so that 2N! for order 8 (16!) does not overflow an int.
    auto fact = [](int n) {
        double r = 1;
        for (int i = 2; i <= n; ++i)
            r *= i;
        return r;
    };
    for (int k = 0; k <= order; ++k)
        a[k] = fact(2 * order - k) / (std::pow(2.0, order - k) * fact(k) * fact(order - k));
    return a;
}

// Evaluates the polynomial at s = jw by accumulating powers of s; dividing a[0] by it gives 0 dB
// at w = 0.
double besselMagnitude(const std::vector<double> &a, double w)
{
    Complex s(0, w), p(0, 0), sk(1, 0);
    for (double c : a) {
        p += c * sk;
        sk *= s;
    }
    return std::abs(a[0] / p);
}

// Bessel low-pass normalised so that it reads -3.01 dB at w = 1.
double besselDb(int order, bool highPass, double f, double fc)
{
    const std::vector<double> a = besselPolynomial(order);
    // Bisection on a logarithmic scale between 0.1 and 10 for the w where the magnitude is 1/√2.
    // The magnitude falls as w rises, so a value still above 1/√2 moves lo up; for order 2 it
    // settles near 1.36.
    double lo = 0.1, hi = 10;
    for (int i = 0; i < 200; ++i) {
        // Geometric midpoint, matching the logarithmic search range.
        const double mid = std::sqrt(lo * hi);
        (besselMagnitude(a, mid) > std::sqrt(0.5) ? lo : hi) = mid;
    }
    double w = warped(f, fc);
    if (highPass)
        w = 1 / w;
    // Scaling the warped frequency by the found -3 dB point puts -3.01 dB exactly at f = fc.
    return 20 * std::log10(besselMagnitude(a, w * lo));
}

// Owns one library handle and destroys it once when the guard leaves scope; copying is deleted so
// the handle is never destroyed twice by this guard.
struct Handle
{
    EqCrossoverDrawHandle *h;
    explicit Handle(EqCrossoverDrawHandle *handle) : h(handle) {}
    ~Handle() { EqCrossoverDrawDestroy(h); }
    Handle(const Handle &) = delete;
    Handle &operator=(const Handle &) = delete;
};

// The buffer length n may differ from the handle's count, so entries the library does not write
// keep the sentinel.
std::vector<double> eqRow(EqCrossoverDrawHandle *h, int band, int n)
{
    std::vector<double> out(n, kSentinel);
    GetEqW(h, band, out.data());
    return out;
}

std::vector<double> setRow(EqCrossoverDrawHandle *h, int isHp, int n)
{
    std::vector<double> out(n, kSentinel);
    GetCrossorW(h, isHp, out.data());
    return out;
}

std::vector<double> totalRow(EqCrossoverDrawHandle *h, int n)
{
    std::vector<double> out(n, kSentinel);
    GetW(h, out.data());
    return out;
}

// Exact comparison over the half-open range [from, to); a negative 'to' means the end of the
// vector.
bool allEqual(const std::vector<double> &v, double value, int from = 0, int to = -1)
{
    if (to < 0)
        to = int(v.size());
    for (int k = from; k < to; ++k) {
        if (v[k] != value)
            return false;
    }
    return true;
}

// Largest difference to the reference over the frequencies where the reference lies above
// floorDb (deep stop bands only test the rounding of the logarithm).
template <typename Ref>
double maxDeviation(const std::vector<double> &got, const std::vector<double> &freqs, Ref ref,
                    double floorDb = -90)
{
    // Starts at 0, so an empty table reports no deviation.
    double worst = 0;
    for (size_t k = 0; k < freqs.size(); ++k) {
        const double want = ref(freqs[k]);
        // Points whose reference lies below the floor are skipped, so only the passband and upper
        // stopband are compared.
        if (want < floorDb)
            continue;
        worst = std::max(worst, std::fabs(got[k] - want));
    }
    return worst;
}

// Response of a table with the given frequency at index 0, for spot readings.
double readAt(EqCrossoverDrawHandle *h, int isHp, double f)
{
    // A table of the same length would be ignored: alternate between one and two entries.
    std::vector<double> one{f, f};
    // Replaces the handle's table with a one- or two-entry table of f, so later reads see only
    // this spot until another table is set. Because both entries hold f, index 0 is f whichever
    // count is chosen.
    SetFreqTable(h, h->nFreq == 1 ? 2 : 1, one.data());
    double v[2] = {kSentinel, kSentinel};
    GetCrossorW(h, isHp, v);
    return v[0];
}

} // namespace

// QtTest runs each private slot as a test; a slot ending in _data supplies the named rows its
// partner fetches with QFETCH.
class TstFilterResponse : public QObject
{
    Q_OBJECT

private slots:
    void startsFlat();
    void eqBandMatchesCookbook_data();
    void eqBandMatchesCookbook();
    void peakingReadsItsGainAtItsCentre_data();
    void peakingReadsItsGainAtItsCentre();
    void besselEqBandsMatchTheAnalogPrototype_data();
    void besselEqBandsMatchTheAnalogPrototype();
    void butterworthSets_data();
    void butterworthSets();
    void besselSets_data();
    void besselSets();
    void linkwitzRileySets_data();
    void linkwitzRileySets();
    void sectionLayoutOfAKind_data();
    void sectionLayoutOfAKind();
    void totalIsTheSumOfTheBands();
    void bypassedBandStoresButReadsZero();
    void bandIndexOutOfRangeChangesNothing();
    void crossoverGetterSelectsItsSide();
    void frequencyTableSwitch();
    void addWraps();

    // Faults the library guards against.
    void countBeyondCapacityStaysInsideTheArrays();
    void nullHandleIsIgnored();
    void destroyedHandleIsIgnored();
    void unlistedKindsAndTypesAreFlat_data();
    void unlistedKindsAndTypesAreFlat();
    void degenerateSizesAllocateNothingNegative_data();
    void degenerateSizesAllocateNothingNegative();
};

// Before any parameter is set, every band, both crossover sides and the total read 0 dB at every
// frequency.
void TstFilterResponse::startsFlat()
{
    const std::vector<double> t = logTable();
    Handle h(EqCrossoverDrawInit(1, 1, 8, kPlotPoints, kFs, kPlotCapacity, t.data()));
    QVERIFY(h.h);
    QVERIFY(allEqual(totalRow(h.h, kPlotPoints), 0.0));
    for (int b = 0; b < 8; ++b)
        QVERIFY(allEqual(eqRow(h.h, b, kPlotPoints), 0.0));
    QVERIFY(allEqual(setRow(h.h, 1, kPlotPoints), 0.0));
    QVERIFY(allEqual(setRow(h.h, 0, kPlotPoints), 0.0));

    // Gain 0 dB: numerator equals denominator.
    SetEqPara(h.h, 3, 0, EQ_DESIGN_PEAKING, 1000, 0, 2);
    QVERIFY(allEqual(eqRow(h.h, 3, kPlotPoints), 0.0));
}

// Each row gives the library's design and the cookbook design with the Q it must match; octave
// rows convert their bandwidth with qOfOctaves.
void TstFilterResponse::eqBandMatchesCookbook_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("freq");
    QTest::addColumn<double>("gain");
    QTest::addColumn<double>("q");
    QTest::addColumn<int>("refType");
    QTest::addColumn<double>("refQ");

    // The q column is in octaves for the octave designs and a quality factor otherwise.
    struct Row { const char *name; int type; double f, g, q; int refType; double refQ; };
    const Row rows[] = {
        {"peaking boost", EQ_DESIGN_PEAKING, 1000, 12, 2, EQ_DESIGN_PEAKING, 2},
        {"peaking cut narrow", EQ_DESIGN_PEAKING, 250, -15, 8, EQ_DESIGN_PEAKING, 8},
        {"peaking wide high", EQ_DESIGN_PEAKING, 12000, 6, 0.4, EQ_DESIGN_PEAKING, 0.4},
        {"peaking octaves 1", EQ_DESIGN_PEAKING_OCTAVES, 1000, 9, 1, EQ_DESIGN_PEAKING, qOfOctaves(1)},
        {"peaking octaves 1/3", EQ_DESIGN_PEAKING_OCTAVES, 80, -9, 1.0 / 3, EQ_DESIGN_PEAKING, qOfOctaves(1.0 / 3)},
        {"peaking octaves 3", EQ_DESIGN_PEAKING_OCTAVES, 5000, 4, 3, EQ_DESIGN_PEAKING, qOfOctaves(3)},
        {"high shelf boost", EQ_DESIGN_HIGH_SHELF, 4000, 9, 0.707, EQ_DESIGN_HIGH_SHELF, 0.707},
        {"high shelf cut", EQ_DESIGN_HIGH_SHELF, 8000, -12, 1.2, EQ_DESIGN_HIGH_SHELF, 1.2},
        {"low shelf boost", EQ_DESIGN_LOW_SHELF, 100, 10, 0.707, EQ_DESIGN_LOW_SHELF, 0.707},
        {"low shelf cut", EQ_DESIGN_LOW_SHELF, 300, -7.5, 0.5, EQ_DESIGN_LOW_SHELF, 0.5},
        {"high pass", EQ_DESIGN_HIGH_PASS, 120, 5, 0.707, EQ_DESIGN_HIGH_PASS, 0.707},
        {"high pass resonant", EQ_DESIGN_HIGH_PASS, 2000, 0, 4, EQ_DESIGN_HIGH_PASS, 4},
        {"low pass", EQ_DESIGN_LOW_PASS, 6000, -3, 0.707, EQ_DESIGN_LOW_PASS, 0.707},
        {"low pass low", EQ_DESIGN_LOW_PASS, 300, 0, 1.5, EQ_DESIGN_LOW_PASS, 1.5},
        {"all pass", EQ_DESIGN_ALL_PASS, 1000, 8, 3, EQ_DESIGN_ALL_PASS, 3},
        // The fixed designs ignore q and gain and use α = sin ω·√2/4, a quality factor of √2.
        {"high pass fixed", EQ_DESIGN_HIGH_PASS_FIXED, 500, 7, 9, EQ_DESIGN_HIGH_PASS, std::sqrt(2.0)},
        {"low pass fixed", EQ_DESIGN_LOW_PASS_FIXED, 3000, 7, 9, EQ_DESIGN_LOW_PASS, std::sqrt(2.0)},
    };
    for (const Row &r : rows)
        QTest::newRow(r.name) << r.type << r.f << r.g << r.q << r.refType << r.refQ;
}

void TstFilterResponse::eqBandMatchesCookbook()
{
    QFETCH(int, type);
    QFETCH(double, freq);
    QFETCH(double, gain);
    QFETCH(double, q);
    QFETCH(int, refType);
    QFETCH(double, refQ);

    const std::vector<double> t = logTable();
    // No crossover sets and two bands; only band 1 is set, so band 0 must stay flat.
    Handle h(EqCrossoverDrawInit(0, 0, 2, kPlotPoints, kFs, kPlotCapacity, t.data()));
    SetEqPara(h.h, 1, 0, type, freq, gain, q);
    const Coeffs ref = cookbook(refType, freq, gain, refQ);
    // Reference and library are both evaluated over the same plot table, so index k refers to one
    // frequency on both sides.
    const double dev = maxDeviation(eqRow(h.h, 1, kPlotPoints), t,
                                    [&](double f) { return biquadDb(ref, f); });
    // The library rounds ω, cos ω, α and A to single precision; at low centre frequencies the
    // rounded cosine moves a narrow band by a fraction of a percent.
    QVERIFY2(dev < 0.01, qPrintable(QString("deviation %1 dB").arg(dev)));
    // The other band is untouched.
    QVERIFY(allEqual(eqRow(h.h, 0, kPlotPoints), 0.0));
}

void TstFilterResponse::peakingReadsItsGainAtItsCentre_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("freq");
    QTest::addColumn<double>("gain");
    QTest::addColumn<double>("q");

    QTest::newRow("1 kHz +12 dB q 2") << int(EQ_DESIGN_PEAKING) << 1000.0 << 12.0 << 2.0;
    QTest::newRow("40 Hz -18 dB q 10") << int(EQ_DESIGN_PEAKING) << 40.0 << -18.0 << 10.0;
    QTest::newRow("15 kHz +3 dB q 0.5") << int(EQ_DESIGN_PEAKING) << 15000.0 << 3.0 << 0.5;
    QTest::newRow("octaves 630 Hz -6 dB 1 oct") << int(EQ_DESIGN_PEAKING_OCTAVES) << 630.0 << -6.0 << 1.0;
    QTest::newRow("octaves 2.5 kHz +15 dB 0.1 oct") << int(EQ_DESIGN_PEAKING_OCTAVES) << 2500.0 << 15.0 << 0.1;
}

void TstFilterResponse::peakingReadsItsGainAtItsCentre()
{
    QFETCH(int, type);
    QFETCH(double, freq);
    QFETCH(double, gain);
    QFETCH(double, q);

    // Three points: an octave below the centre, the centre itself and 1% above it; the capacity is
    // exactly 3.
    const double table[3] = {freq / 2, freq, freq * 1.01};
    Handle h(EqCrossoverDrawInit(0, 0, 1, 3, kFs, 3, table));
    // Band 0, not bypassed, at the row's design, centre, gain and Q (or bandwidth in octaves).
    SetEqPara(h.h, 0, 0, type, freq, gain, q);
    const std::vector<double> w = eqRow(h.h, 0, 3);
    // Within what the single-precision cosine moves the centre (see above).
    QVERIFY2(std::fabs(w[1] - gain) < 0.01, qPrintable(QString::number(w[1], 'g', 10)));
    // The centre is the extreme of the band.
    QVERIFY(std::fabs(w[0]) < std::fabs(w[1]));
    QVERIFY(std::fabs(w[2]) < std::fabs(w[1]));
}

void TstFilterResponse::besselEqBandsMatchTheAnalogPrototype_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("freq");
    QTest::newRow("high pass 200 Hz") << int(EQ_DESIGN_BESSEL_HIGH_PASS) << 200.0;
    QTest::newRow("high pass 5 kHz") << int(EQ_DESIGN_BESSEL_HIGH_PASS) << 5000.0;
    QTest::newRow("low pass 200 Hz") << int(EQ_DESIGN_BESSEL_LOW_PASS) << 200.0;
    QTest::newRow("low pass 5 kHz") << int(EQ_DESIGN_BESSEL_LOW_PASS) << 5000.0;
}

void TstFilterResponse::besselEqBandsMatchTheAnalogPrototype()
{
    QFETCH(int, type);
    QFETCH(double, freq);
    // The Bessel EQ designs take neither gain nor Q, so the arbitrary 9, 9 below must not change
    // the curve; the reference is the second-order prototype.
    const bool hp = type == EQ_DESIGN_BESSEL_HIGH_PASS;
    const std::vector<double> t = logTable();
    Handle h(EqCrossoverDrawInit(0, 0, 1, kPlotPoints, kFs, kPlotCapacity, t.data()));
    SetEqPara(h.h, 0, 0, type, freq, 9, 9);
    const double dev = maxDeviation(eqRow(h.h, 0, kPlotPoints), t,
                                    [&](double f) { return besselDb(2, hp, f, freq); }, -60);
    QVERIFY2(dev < 0.05, qPrintable(QString("deviation %1 dB").arg(dev)));
}

void TstFilterResponse::butterworthSets_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<bool>("highPass");
    // Orders 1 to 8, each as high-pass and as low-pass; the order doubles as the crossover kind
    // code in these tests.
    for (int n = 1; n <= 8; ++n) {
        QTest::addRow("order %d high pass", n) << n << true;
        QTest::addRow("order %d low pass", n) << n << false;
    }
}

void TstFilterResponse::butterworthSets()
{
    QFETCH(int, order);
    QFETCH(bool, highPass);

    const std::vector<double> t = logTable();
    // Corner at 2 kHz for the high-pass and 500 Hz for the low-pass, leaving table points on both
    // sides of the corner.
    const double fc = highPass ? 2000 : 500;
    Handle h(EqCrossoverDrawInit(1, 1, 0, kPlotPoints, kFs, kPlotCapacity, t.data()));
    // Arguments after the handle: side (non-zero for high-pass), bypass, kind, corner and a last
    // value stored unchanged (see crossoverGetterSelectsItsSide).
    SetCrossoverPara(h.h, highPass, 0, order, fc, 0);

    const double dev = maxDeviation(setRow(h.h, highPass, kPlotPoints), t,
                                    [&](double f) { return butterworthDb(order, highPass, f, fc); });
    QVERIFY2(dev < 0.01, qPrintable(QString("deviation %1 dB").arg(dev)));

    // readAt switches the handle to a one-point table at fc, where the response must be -3.0103
    // dB.
    QVERIFY(std::fabs(readAt(h.h, highPass, fc) + 3.0103) < 0.005);

    // Far from the corner the slope is 6 dB per octave per order.
    const double f1 = highPass ? 40 : 25000.0 / 64, f2 = 2 * f1;
    // Moving the corner to 8 kHz for the high-pass and 25 Hz for the low-pass puts the points at
    // 40/80 Hz and about 391/781 Hz at least 15 times away from the corner.
    SetCrossoverPara(h.h, highPass, 0, order, highPass ? 8000 : 25, 0);
    const double slope = std::fabs(readAt(h.h, highPass, f2) - readAt(h.h, highPass, f1));
    // 20·log10 2 ≈ 6.02 dB per order; a tolerance of 1% absorbs the small stretch the bilinear
    // warping adds at a few hundred hertz.
    const double expected = 20 * std::log10(2.0) * order;
    QVERIFY2(std::fabs(slope - expected) < 0.01 * expected,
             qPrintable(QString("slope %1 dB per octave").arg(slope)));
}

void TstFilterResponse::besselSets_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<bool>("highPass");
    for (int n = 1; n <= 8; ++n) {
        QTest::addRow("order %d high pass", n) << n << true;
        QTest::addRow("order %d low pass", n) << n << false;
    }
}

void TstFilterResponse::besselSets()
{
    QFETCH(int, order);
    QFETCH(bool, highPass);

    const std::vector<double> t = logTable();
    const double fc = 1000;
    Handle h(EqCrossoverDrawInit(1, 1, 0, kPlotPoints, kFs, kPlotCapacity, t.data()));
    // The Bessel kinds are the order plus 8, so orders 1 to 8 use kinds 9 to 16.
    SetCrossoverPara(h.h, highPass, 0, order + 8, fc, 0);
    // The section table is given to four digits.
    const double dev = maxDeviation(setRow(h.h, highPass, kPlotPoints), t,
                                    [&](double f) { return besselDb(order, highPass, f, fc); }, -60);
    QVERIFY2(dev < 0.1, qPrintable(QString("deviation %1 dB").arg(dev)));
    const double corner = readAt(h.h, highPass, fc);
    // Corner tolerance is ten times the Butterworth one because the library's section table is
    // rounded.
    QVERIFY2(std::fabs(corner + 3.0103) < 0.05, qPrintable(QString::number(corner)));
}

void TstFilterResponse::linkwitzRileySets_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("butterworthOrder");
    QTest::addColumn<bool>("highPass");
    for (int n = 1; n <= 4; ++n) {
        // Kind 16 + 2n holds the Linkwitz-Riley filter built from the Butterworth filter of order
        // n, giving 12n dB per octave: kinds 18, 20, 22 and 24.
        QTest::addRow("%d dB/oct high pass", 12 * n) << 16 + 2 * n << n << true;
        QTest::addRow("%d dB/oct low pass", 12 * n) << 16 + 2 * n << n << false;
    }
}

void TstFilterResponse::linkwitzRileySets()
{
    QFETCH(int, kind);
    QFETCH(int, butterworthOrder);
    QFETCH(bool, highPass);

    const std::vector<double> t = logTable();
    const double fc = 1000;
    Handle h(EqCrossoverDrawInit(1, 1, 0, kPlotPoints, kFs, kPlotCapacity, t.data()));
    SetCrossoverPara(h.h, highPass, 0, kind, fc, 0);
    // A Linkwitz-Riley filter is the Butterworth filter of half its order, squared.
    const double dev = maxDeviation(setRow(h.h, highPass, kPlotPoints), t, [&](double f) {
        // Squaring a magnitude doubles its decibels, so the corner reads 2 × -3.0103 = -6.0206 dB.
        return 2 * butterworthDb(butterworthOrder, highPass, f, fc);
    });
    QVERIFY2(dev < 0.01, qPrintable(QString("deviation %1 dB").arg(dev)));
    const double corner = readAt(h.h, highPass, fc);
    QVERIFY2(std::fabs(corner + 6.0206) < 0.005, qPrintable(QString::number(corner)));

    // 12 dB per octave per step well away from the corner.
    SetCrossoverPara(h.h, highPass, 0, kind, highPass ? 8000 : 25, 0);
    const double f1 = highPass ? 40 : 25000.0 / 64, f2 = 2 * f1;
    const double slope = std::fabs(readAt(h.h, highPass, f2) - readAt(h.h, highPass, f1));
    // 40·log10 2 ≈ 12.04 dB per octave for each Butterworth order.
    const double expected = 40 * std::log10(2.0) * butterworthOrder;
    QVERIFY2(std::fabs(slope - expected) < 0.01 * expected,
             qPrintable(QString("slope %1 dB per octave").arg(slope)));
}

void TstFilterResponse::sectionLayoutOfAKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("active");
    QTest::addColumn<QVector<double>>("r");

    // Columns: kind code, number of sections in use, and the value plan.r must hold for each
    // section in use.
    QTest::newRow("Butterworth 3") << 3 << 2 << QVector<double>{0, 1.0};
    QTest::newRow("Butterworth 4") << 4 << 2 << QVector<double>{0.7654, 1.8478};
    QTest::newRow("Butterworth 7") << 7 << 4 << QVector<double>{0, 0.445, 1.247, 1.8019};
    QTest::newRow("Butterworth 8") << 8 << 4 << QVector<double>{0.3902, 1.1111, 1.6629, 1.9616};
    QTest::newRow("Bessel 5") << 13 << 3 << QVector<double>{0.6656, 1.1402, 0.6216};
    QTest::newRow("Linkwitz-Riley 12") << 18 << 2 << QVector<double>{0, 0};
    QTest::newRow("Linkwitz-Riley 48") << 24 << 4 << QVector<double>{4, 4, 4, 4};
}

void TstFilterResponse::sectionLayoutOfAKind()
{
    QFETCH(int, kind);
    QFETCH(int, active);
    QFETCH(QVector<double>, r);

    // The planner is checked directly, then through a handle: slots at or beyond 'active' must be
    // flagged inactive.
    const filterresponse::SectionPlan plan = filterresponse::sectionPlan(kind);
    for (int s = 0; s < filterresponse::kSectionsPerSet; ++s) {
        QCOMPARE(bool(plan.inactive[s]), s >= active);
        if (s < active)
            QCOMPARE(plan.r[s], r[s]);
    }

    const double table[1] = {1000};
    // One-point table at 1 kHz with capacity 1, which is enough to design the sections.
    Handle h(EqCrossoverDrawInit(1, 1, 0, 1, kFs, 1, table));
    SetCrossoverPara(h.h, 1, 0, kind, 1000, 0);
    for (int s = 0; s < filterresponse::kSectionsPerSet; ++s) {
        QCOMPARE(bool(h.h->hp->sectionInactive[s]), s >= active);
        // Sections in use are stored with a0 normalised to 1.0; unused sections are zeroed rather
        // than set to identity.
        QCOMPARE(h.h->hp->sections[s].a0, s < active ? 1.0 : 0.0);
    }

    if (kind == 18) {
        // Two identical first-order sections: twice the first-order value at the corner.
        const filterresponse::Biquad one =
            filterresponse::designSection(filterresponse::SECTION_LOW_PASS, 0, 0, 1000, kFs);
        double single = 0;
        // biquadResponseDb takes cos ω per point rather than a frequency; here ω = 2π·1000/48000.
        const double c = std::cos(2 * kPi / kFs * 1000);
        filterresponse::biquadResponseDb(one, &c, 1, &single);
        double both = 0;
        SetCrossoverPara(h.h, 0, 0, 18, 1000, 0);
        GetCrossorW(h.h, 0, &both);
        // QCOMPARE of doubles is a fuzzy comparison, so this checks the set value is the section
        // value doubled to within rounding.
        QCOMPARE(both, 2 * single);
        QVERIFY(std::fabs(both + 6.02) < 0.01);
    }
}

void TstFilterResponse::totalIsTheSumOfTheBands()
{
    const std::vector<double> t = logTable();
    // Eight bands, two of them bypassed, plus both crossover sides over the full plot table.
    Handle h(EqCrossoverDrawInit(1, 1, 8, kPlotPoints, kFs, kPlotCapacity, t.data()));
    struct Band { unsigned char bypass; int type; double f, g, q; };
    const Band bands[8] = {
        {0, EQ_DESIGN_PEAKING, 100, 6, 1},      {0, EQ_DESIGN_PEAKING, 1000, -9, 4},
        {1, EQ_DESIGN_PEAKING, 3000, 12, 2},    {0, EQ_DESIGN_HIGH_SHELF, 8000, 4, 0.7},
        {0, EQ_DESIGN_LOW_SHELF, 60, -5, 0.7},  {0, EQ_DESIGN_PEAKING_OCTAVES, 400, 3, 0.5},
        {0, EQ_DESIGN_ALL_PASS, 2000, 0, 1},    {1, EQ_DESIGN_LOW_PASS, 500, 0, 1},
    };
    for (int i = 0; i < 8; ++i)
        SetEqPara(h.h, i, bands[i].bypass, bands[i].type, bands[i].f, bands[i].g, bands[i].q);
    // High-pass kind 20 (Linkwitz-Riley from second-order Butterworth) at 40 Hz and low-pass
    // Butterworth kind 4 at 15 kHz.
    SetCrossoverPara(h.h, 1, 0, 20, 40, 0);
    SetCrossoverPara(h.h, 0, 0, 4, 15000, 0);

    std::vector<double> sum(kPlotPoints, 0.0);
    for (int i = 0; i < 8; ++i) {
        const std::vector<double> row = eqRow(h.h, i, kPlotPoints);
        for (int k = 0; k < kPlotPoints; ++k)
            sum[k] += row[k];
    }
    // The high-pass side (1) is added before the low-pass side (0).
    for (int side = 1; side >= 0; --side) {
        const std::vector<double> row = setRow(h.h, side, kPlotPoints);
        for (int k = 0; k < kPlotPoints; ++k)
            sum[k] += row[k];
    }
    const std::vector<double> total = totalRow(h.h, kPlotPoints);
    // The total must equal the band curves plus both sides at every point.
    for (int k = 0; k < kPlotPoints; ++k)
        QCOMPARE(total[k], sum[k]);

    // And the sum agrees with the independent curves.
    const double dev = maxDeviation(total, t, [&](double f) {
        double w = 0;
        for (const Band &b : bands) {
            // Bypassed bands contribute 0 dB, so they are left out of the reference.
            if (b.bypass)
                continue;
            const double q = b.type == EQ_DESIGN_PEAKING_OCTAVES ? qOfOctaves(b.q) : b.q;
            const int type = b.type == EQ_DESIGN_PEAKING_OCTAVES ? int(EQ_DESIGN_PEAKING) : b.type;
            w += biquadDb(cookbook(type, b.f, b.g, q), f);
        }
        // The reference mirrors the two sides: kind 20 as twice a second-order Butterworth
        // high-pass, kind 4 as a fourth-order low-pass.
        return w + 2 * butterworthDb(2, true, f, 40) + butterworthDb(4, false, f, 15000);
    });
    QVERIFY2(dev < 0.01, qPrintable(QString("deviation %1 dB").arg(dev)));

    // Bypassing the sets removes them from the total.
    SetCrossoverPara(h.h, 1, 1, 20, 40, 0);
    SetCrossoverPara(h.h, 0, 1, 4, 15000, 0);
    const std::vector<double> eqOnly = totalRow(h.h, kPlotPoints);
    for (int k = 0; k < kPlotPoints; ++k) {
        double s = 0;
        for (int i = 0; i < 8; ++i)
            s += eqRow(h.h, i, kPlotPoints)[k];
        QCOMPARE(eqOnly[k], s);
        if (k > 20)
            break;
    }
}

void TstFilterResponse::bypassedBandStoresButReadsZero()
{
    const std::vector<double> t = logTable();
    Handle h(EqCrossoverDrawInit(0, 0, 2, kPlotPoints, kFs, kPlotCapacity, t.data()));
    // A non-bypassed boost first proves band 0 draws something before the bypass.
    SetEqPara(h.h, 0, 0, EQ_DESIGN_PEAKING, 1000, 12, 2);
    QVERIFY(!allEqual(eqRow(h.h, 0, kPlotPoints), 0.0));
    SetEqPara(h.h, 0, 1, EQ_DESIGN_HIGH_SHELF, 2500, -6, 0.8);
    QVERIFY(allEqual(eqRow(h.h, 0, kPlotPoints), 0.0));
    QVERIFY(allEqual(totalRow(h.h, kPlotPoints), 0.0));
    // The bypassed band still stores its type and parameters but holds identity coefficients,
    // which is why it reads 0 dB.
    const filterresponse::EqBandState &band = h.h->bank->bands[0];
    QCOMPARE(band.type, int(EQ_DESIGN_HIGH_SHELF));
    QCOMPARE(band.freq, 2500.0);
    QCOMPARE(band.gain, -6.0);
    QCOMPARE(band.q, 0.8);
    QCOMPARE(band.coeffs.b0, 1.0);
    QCOMPARE(band.coeffs.b1, 0.0);
    QCOMPARE(band.coeffs.a0, 1.0);
    QCOMPARE(band.coeffs.a2, 0.0);
}

void TstFilterResponse::bandIndexOutOfRangeChangesNothing()
{
    const std::vector<double> t = logTable();
    Handle h(EqCrossoverDrawInit(1, 1, 3, kPlotPoints, kFs, kPlotCapacity, t.data()));
    // Indices at and past the band count, negative ones and both int extremes must all be refused.
    for (int band : {3, 4, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()})
        SetEqPara(h.h, band, 0, EQ_DESIGN_PEAKING, 1000, 12, 2);
    QVERIFY(allEqual(totalRow(h.h, kPlotPoints), 0.0));
    // Reading an index outside the bank gives zeros too.
    QVERIFY(allEqual(eqRow(h.h, 3, kPlotPoints), 0.0));
    QVERIFY(allEqual(eqRow(h.h, -1, kPlotPoints), 0.0));

    // No bank at all.
    Handle none(EqCrossoverDrawInit(1, 1, 0, kPlotPoints, kFs, kPlotCapacity, t.data()));
    QVERIFY(!none.h->bank);
    SetEqPara(none.h, 0, 0, EQ_DESIGN_PEAKING, 1000, 12, 2);
    QVERIFY(allEqual(eqRow(none.h, 0, kPlotPoints), 0.0));
    QVERIFY(allEqual(totalRow(none.h, kPlotPoints), 0.0));
}

void TstFilterResponse::crossoverGetterSelectsItsSide()
{
    const std::vector<double> t = logTable();
    Handle h(EqCrossoverDrawInit(1, 1, 0, kPlotPoints, kFs, kPlotCapacity, t.data()));
    // Setting the high-pass side must leave the low-pass side flat.
    SetCrossoverPara(h.h, 1, 0, 4, 300, 0);
    QVERIFY(allEqual(setRow(h.h, 0, kPlotPoints), 0.0));
    SetCrossoverPara(h.h, 0, 0, 20, 1000, 7);
    const std::vector<double> lp = setRow(h.h, 0, kPlotPoints);
    const std::vector<double> hp = setRow(h.h, 1, kPlotPoints);
    // 20 Hz and 20 kHz are the table's first and last points: the low-pass at 1 kHz passes the
    // first and cuts the last by more than 40 dB, and the high-pass at 300 Hz does the opposite.
    QVERIFY(lp.front() > -0.01 && lp.back() < -40);
    QVERIFY(hp.front() < -40 && hp.back() > -0.01);
    QCOMPARE(h.h->lp->x, 7.0);
    // A bypassed low-pass side reads zero whatever the high-pass side holds, and so does
    // any non-zero isHp value for the high-pass side.
    SetCrossoverPara(h.h, 0, 1, 20, 1000, 0);
    QVERIFY(allEqual(setRow(h.h, 0, kPlotPoints), 0.0));
    // Any non-zero side value, here -5, selects the high-pass curve.
    QCOMPARE(setRow(h.h, -5, kPlotPoints), hp);

    // A handle without the sets.
    Handle none(EqCrossoverDrawInit(0, 0, 1, kPlotPoints, kFs, kPlotCapacity, t.data()));
    SetCrossoverPara(none.h, 1, 0, 4, 300, 0);
    SetCrossoverPara(none.h, 0, 0, 4, 300, 0);
    QVERIFY(allEqual(setRow(none.h, 1, kPlotPoints), 0.0));
    QVERIFY(allEqual(setRow(none.h, 0, kPlotPoints), 0.0));
    QVERIFY(allEqual(totalRow(none.h, kPlotPoints), 0.0));
}

void TstFilterResponse::frequencyTableSwitch()
{
    const std::vector<double> t = logTable();
    // Band 1 is bypassed, so the total is band 0 plus the low-pass side.
    Handle h(EqCrossoverDrawInit(1, 1, 2, kPlotPoints, kFs, kPlotCapacity, t.data()));
    SetEqPara(h.h, 0, 0, EQ_DESIGN_PEAKING, 1000, 12, 2);
    SetEqPara(h.h, 1, 1, EQ_DESIGN_PEAKING, 100, 12, 2);
    SetCrossoverPara(h.h, 0, 0, 4, 5000, 0);
    const std::vector<double> before = totalRow(h.h, kPlotPoints);

    // The same count changes nothing, even with another table.
    const std::vector<double> other = logTable(kPlotPoints, 30, 300);
    // A new table with the same count as the current one is refused, so the curve is not
    // recomputed.
    SetFreqTable(h.h, kPlotPoints, other.data());
    QCOMPARE(totalRow(h.h, kPlotPoints), before);

    // Another count recomputes every part over the new table.
    const std::vector<double> spot{1000, 5000};
    // A count of 2 is accepted and everything is recomputed at 1 kHz and 5 kHz.
    SetFreqTable(h.h, 2, spot.data());
    const std::vector<double> w = totalRow(h.h, 4);
    // At 1 kHz: the +12 dB peak plus the fourth-order low-pass well below its 5 kHz corner.
    QVERIFY(std::fabs(w[0] - 12 - butterworthDb(4, false, 1000, 5000)) < 1e-3);
    // At 5 kHz: the peak's skirt plus -3.0103 dB, the low-pass at its own corner.
    QVERIFY(std::fabs(w[1] - biquadDb(cookbook(EQ_DESIGN_PEAKING, 1000, 12, 2), 5000) + 3.0103) < 5e-3);
    // Only two values are written, so entries 2 and 3 keep the sentinel.
    QCOMPARE(w[2], kSentinel);
    QCOMPARE(w[3], kSentinel);
    // The bypassed band also writes only the handle's two entries.
    QCOMPARE(eqRow(h.h, 1, 3)[2], kSentinel);

    // Beyond the capacity: ignored.
    const std::vector<double> big = logTable(kPlotCapacity + 1);
    // A count above the capacity is refused, so the count stays 2 and entry 2 is left untouched.
    SetFreqTable(h.h, kPlotCapacity + 1, big.data());
    QCOMPARE(totalRow(h.h, 3)[2], kSentinel);

    // Back to the full table: the same curve as at the start.
    SetFreqTable(h.h, kPlotPoints, t.data());
    // Restoring the original table recomputes the same total as before the switches.
    QCOMPARE(totalRow(h.h, kPlotPoints), before);
}

void TstFilterResponse::addWraps()
{
    // Add wraps around in two's complement: INT_MAX + 1 gives INT_MIN and INT_MIN - 1 gives
    // INT_MAX.
    QCOMPARE(Add(2, 3), 5);
    QCOMPARE(Add(-7, 3), -4);
    QCOMPARE(Add(2147483647, 1), -2147483647 - 1);
    QCOMPARE(Add(-2147483647 - 1, -1), 2147483647);
}

void TstFilterResponse::countBeyondCapacityStaysInsideTheArrays()
{
    // The caller claims 50 frequencies for arrays of 10: nothing is read or written past them
    // (the sanitizer build watches), the setters refuse, and the getters give a flat curve
    // of the claimed length.
    const std::vector<double> t = logTable(50);
    // Count 50 with capacity 10.
    Handle h(EqCrossoverDrawInit(1, 1, 2, 50, kFs, 10, t.data()));
    QVERIFY(h.h);
    SetEqPara(h.h, 0, 0, EQ_DESIGN_PEAKING, 1000, 12, 2);
    SetCrossoverPara(h.h, 1, 0, 8, 1000, 0);
    SetCrossoverPara(h.h, 0, 0, 24, 1000, 0);
    for (const std::vector<double> &row :
         {eqRow(h.h, 0, 60), setRow(h.h, 1, 60), setRow(h.h, 0, 60), totalRow(h.h, 60)}) {
        QVERIFY(allEqual(row, 0.0, 0, 50));
        QVERIFY(allEqual(row, kSentinel, 50, 60));
    }

    // A table that fits brings the handle back to work.
    SetFreqTable(h.h, 10, t.data());
    SetEqPara(h.h, 0, 0, EQ_DESIGN_PEAKING, t[5], 12, 2);
    const std::vector<double> w = totalRow(h.h, 11);
    QVERIFY(std::fabs(w[5] - 12) < 1e-3);
    // Only ten values are written now.
    QCOMPARE(w[10], kSentinel);
}

void TstFilterResponse::nullHandleIsIgnored()
{
    // Every entry point is called with a null handle; none may write to the buffer.
    std::vector<double> out(8, kSentinel);
    const std::vector<double> t = logTable(8);
    SetEqPara(nullptr, 0, 0, 0, 1000, 6, 1);
    SetCrossoverPara(nullptr, 1, 0, 4, 1000, 0);
    SetFreqTable(nullptr, 8, t.data());
    GetEqW(nullptr, 0, out.data());
    GetCrossorW(nullptr, 1, out.data());
    GetW(nullptr, out.data());
    EqCrossoverDrawDestroy(nullptr);
    QVERIFY(allEqual(out, kSentinel));

    // A live handle with a null output or table.
    Handle h(EqCrossoverDrawInit(1, 1, 1, 8, kFs, 8, nullptr));
    QVERIFY(h.h);
    GetW(h.h, nullptr);
    GetEqW(h.h, 0, nullptr);
    GetCrossorW(h.h, 0, nullptr);
    // A null table is refused, so the count is unchanged.
    SetFreqTable(h.h, 4, nullptr);
    QCOMPARE(h.h->nFreq, 8);
    GetW(h.h, out.data());
    // Nothing was set, so the total is written as eight zeros.
    QVERIFY(allEqual(out, 0.0));
}

void TstFilterResponse::destroyedHandleIsIgnored()
{
    const std::vector<double> t = logTable(8);
    // The handle is destroyed first, and then every call, a second destroy included, uses the
    // dangling pointer and must write nothing.
    EqCrossoverDrawHandle *stale = EqCrossoverDrawInit(1, 1, 2, 8, kFs, 8, t.data());
    QVERIFY(stale);
    EqCrossoverDrawDestroy(stale);

    std::vector<double> out(8, kSentinel);
    SetEqPara(stale, 0, 0, 0, 1000, 6, 1);
    SetCrossoverPara(stale, 1, 0, 4, 1000, 0);
    SetFreqTable(stale, 4, t.data());
    GetEqW(stale, 0, out.data());
    GetCrossorW(stale, 1, out.data());
    GetW(stale, out.data());
    EqCrossoverDrawDestroy(stale);
    QVERIFY(allEqual(out, kSentinel));

    // Other handles are unaffected by the stale calls.
    Handle live(EqCrossoverDrawInit(1, 1, 2, 8, kFs, 8, t.data()));
    SetEqPara(live.h, 1, 0, EQ_DESIGN_PEAKING, t[3], -6, 1);
    GetW(live.h, out.data());
    QVERIFY(std::fabs(out[3] + 6) < 1e-3);
}

void TstFilterResponse::unlistedKindsAndTypesAreFlat_data()
{
    QTest::addColumn<bool>("crossover");
    QTest::addColumn<int>("code");
    // Kind codes outside the listed ones: 0, the odd values between the Linkwitz-Riley kinds,
    // negatives and large values; and EQ type codes outside the design list.
    for (int kind : {0, 17, 19, 21, 23, 25, -1, -24, 1000, std::numeric_limits<int>::min()})
        QTest::addRow("kind %d", kind) << true << kind;
    for (int type : {11, 12, -1, std::numeric_limits<int>::max()})
        QTest::addRow("type %d", type) << false << type;
}

void TstFilterResponse::unlistedKindsAndTypesAreFlat()
{
    QFETCH(bool, crossover);
    QFETCH(int, code);
    const std::vector<double> t = logTable();
    Handle h(EqCrossoverDrawInit(1, 1, 1, kPlotPoints, kFs, kPlotCapacity, t.data()));
    if (crossover) {
        // A listed kind first, so that stale sections would show.
        SetCrossoverPara(h.h, 1, 0, 8, 1000, 0);
        SetCrossoverPara(h.h, 1, 0, code, 1000, 0);
        SetCrossoverPara(h.h, 0, 0, code, 1000, 0);
        QVERIFY(allEqual(setRow(h.h, 1, kPlotPoints), 0.0));
        QVERIFY(allEqual(setRow(h.h, 0, kPlotPoints), 0.0));
    } else {
        SetEqPara(h.h, 0, 0, code, 1000, 12, 2);
        QVERIFY(allEqual(eqRow(h.h, 0, kPlotPoints), 0.0));
    }
    QVERIFY(allEqual(totalRow(h.h, kPlotPoints), 0.0));
}

void TstFilterResponse::degenerateSizesAllocateNothingNegative_data()
{
    QTest::addColumn<int>("eqBands");
    QTest::addColumn<int>("nFreq");
    QTest::addColumn<int>("capacity");
    // Rows of band count, frequency count and capacity that are zero, negative or INT_MIN.
    QTest::newRow("zero capacity") << 2 << 0 << 0;
    QTest::newRow("negative capacity") << 2 << 5 << -5;
    QTest::newRow("negative count") << 2 << -3 << 10;
    QTest::newRow("negative bands") << -4 << 5 << 10;
    QTest::newRow("minimum int everywhere") << std::numeric_limits<int>::min()
                                            << std::numeric_limits<int>::min()
                                            << std::numeric_limits<int>::min();
}

void TstFilterResponse::degenerateSizesAllocateNothingNegative()
{
    QFETCH(int, eqBands);
    QFETCH(int, nFreq);
    QFETCH(int, capacity);
    const std::vector<double> t = logTable(10);
    // Creation must still return a handle for each degenerate row.
    Handle h(EqCrossoverDrawInit(1, 1, eqBands, nFreq, kFs, capacity, t.data()));
    QVERIFY(h.h);
    SetEqPara(h.h, 0, 0, EQ_DESIGN_PEAKING, 1000, 12, 2);
    SetCrossoverPara(h.h, 1, 0, 8, 1000, 0);
    // A count of 3 is requested to test whether the refusal rules hold for these sizes.
    SetFreqTable(h.h, 3, t.data());
    // Exactly as many values as the handle's count are written, none for a negative count.
    const int written = std::min(std::max(0, h.h->nFreq), 12);
    const std::vector<double> w = totalRow(h.h, 12);
    for (int k = 0; k < written; ++k)
        QVERIFY(w[k] != kSentinel);
    QVERIFY(allEqual(w, kSentinel, written, 12));
    // Whenever the creation sizes leave no usable capacity, whatever values are written are 0 dB.
    if (capacity <= 0 || nFreq > capacity)
        QVERIFY(allEqual(w, 0.0, 0, written));
}

// Builds a main without a QApplication that runs every slot; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_APPLESS_MAIN(TstFilterResponse)
#include "tst_filterresponse.moc"
