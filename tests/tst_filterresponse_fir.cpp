/*
 * Checks the FIR crossover library. Each test wraps a handle in Fir, designs with
 * FirCrossorSetPara, and reads the "FirH" coefficient file inside a TempWorkDir. Taps are compared
 * against sinc formulas computed here, and FirFreqResponse (dB) and FirPhaseResponse against a
 * double-precision DFT of the same taps rounded to float. The _data slots feed rows of type, tap
 * count and edge frequencies in hertz. The last four tests check that null handles, null buffers,
 * non-positive sizes, nonsense rates and an uncreatable file are tolerated.
 */
#include <QtTest>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cmath>
#include <complex>
#include <vector>

#include "filterresponse/fircrossor.h"
#include "filterresponse/fircrossor_p.h"
#include "graphs/thirdoctave.h"
#include "support/tempworkdir.h"

// The FIR design is checked against the ideal impulse responses written as sinc functions,
// and both response functions against a direct DFT of the same coefficients.

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRate = 48000.0;
// Output buffers are pre-filled with this value, so a slot still holding it shows the function
// never wrote there, for example the extra element past the requested count.
constexpr double kSentinel = -12345.0;

using Complex = std::complex<double>;

// Normalised sinc, sin(πx)/(πx), with the x = 0 case returned as 1 instead of evaluating 0/0.
double sinc(double x)
{
    return x == 0 ? 1.0 : std::sin(kPi * x) / (kPi * x);
}

// Ideal low-pass of cut-off fc (cycles per sample) at offset t from the centre.
double idealLowPass(double fc, double t)
{
    // Example: fc = 0.25 gives 0.5 at t = 0 and 0.5·sin(π/2)/(π/2) = 1/π at t = ±1, the values
    // fiveTapHalfBand expects.
    return 2 * fc * sinc(2 * fc * t);
}

// Frequencies are in cycles per sample. High-pass is sinc(t) minus the low-pass, a unit impulse at
// integer offsets. Anything other than low- or high-pass is treated as band-pass: the upper
// low-pass fc2 minus the lower fc1.
double idealTap(int type, double fc1, double fc2, double t)
{
    switch (type) {
    case FIR_LOW_PASS:
        return idealLowPass(fc1, t);
    case FIR_HIGH_PASS:
        return sinc(t) - idealLowPass(fc1, t);
    default:
        return idealLowPass(fc2, t) - idealLowPass(fc1, t);
    }
}

// Evaluates Σ h[n]·e^(−jwn) at one angular frequency w in radians per sample, accumulating in
// double.
Complex dft(const std::vector<float> &h, double w)
{
    Complex s(0, 0);
    for (size_t n = 0; n < h.size(); ++n)
        s += double(h[n]) * std::polar(1.0, -w * double(n));
    return s;
}

// The response functions take float taps, so rounding first makes the reference DFT see exactly
// the values the library sees.
std::vector<float> rounded(const double *c, int n)
{
    return std::vector<float>(c, c + n);
}

// fmod keeps the sign of a − b, leaving d in (−2π, 2π); the two folds bring it into [−π, π].
// Example: 3.1 − (−3.1) = 6.2 → 6.2 − 2π ≈ −0.083 → 0.083.
double wrappedDifference(double a, double b)
{
    double d = std::fmod(a - b, 2 * kPi);
    if (d > kPi)
        d -= 2 * kPi;
    if (d < -kPi)
        d += 2 * kPi;
    return std::fabs(d);
}

// Reads as Latin-1 and drops the single empty element a final newline leaves. A file that cannot
// be opened yields the one line "<missing>".
QStringList fileLines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {QStringLiteral("<missing>")};
    const QString text = QString::fromLatin1(f.readAll());
    QStringList lines = text.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Owns one handle. FirCrossorInit fills h and returns the coefficient array c, and the destructor
// destroys h. Copying is deleted so two objects never destroy the same handle.
struct Fir
{
    FirCrossorHandle *h = nullptr;
    double *c = nullptr;
    explicit Fir(int taps) { c = FirCrossorInit(&h, 0, taps); }
    ~Fir() { FirCrossorDestroy(h); }
    Fir(const Fir &) = delete;
    Fir &operator=(const Fir &) = delete;
};

} // namespace

class TstFilterResponseFir : public QObject
{
    Q_OBJECT

private slots:
    void design_data();
    void design();
    void fiveTapHalfBand();
    void unknownTypeKeepsTheLastDesign();
    void coefficientFileLines();
    void magnitudeMatchesDirectDft_data();
    void magnitudeMatchesDirectDft();
    void singleUnitTapIsFlat();
    void phaseMatchesDirectDft_data();
    void phaseMatchesDirectDft();
    void phaseFrequencyAxis();

    // Faults the library guards against.
    void unwritableCoefficientFileIsReported();
    void zeroAndNegativeTaps_data();
    void zeroAndNegativeTaps();
    void nullAndDestroyedHandlesAreIgnored();
    void responseFunctionsTakeNullsAndDegenerateSizes();
};

void TstFilterResponseFir::design_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("taps");
    QTest::addColumn<double>("f1");
    QTest::addColumn<double>("f2");

    QTest::newRow("low pass odd") << int(FIR_LOW_PASS) << 63 << 1000.0 << 0.0;
    QTest::newRow("low pass even") << int(FIR_LOW_PASS) << 64 << 3000.0 << 0.0;
    QTest::newRow("high pass odd") << int(FIR_HIGH_PASS) << 101 << 500.0 << 0.0;
    // An even high-pass has no centre tap; the half-integer offsets are taken as written.
    QTest::newRow("high pass even") << int(FIR_HIGH_PASS) << 32 << 8000.0 << 0.0;
    QTest::newRow("band pass odd") << int(FIR_BAND_PASS) << 255 << 300.0 << 3000.0;
    QTest::newRow("band pass even") << int(FIR_BAND_PASS) << 128 << 2000.0 << 6000.0;
    QTest::newRow("one tap low pass") << int(FIR_LOW_PASS) << 1 << 6000.0 << 0.0;
    QTest::newRow("two taps high pass") << int(FIR_HIGH_PASS) << 2 << 6000.0 << 0.0;
}

// Each tap must match idealTap within 1e-12, equal its mirror exactly, equal its float copy in the
// handle, and appear as one line of the file.
void TstFilterResponseFir::design()
{
    QFETCH(int, type);
    QFETCH(int, taps);
    QFETCH(double, f1);
    QFETCH(double, f2);
    // The design writes "FirH", which the test then reads through dir.filePath.
    TempWorkDir dir;
    Fir fir(taps);
    QVERIFY(fir.c && fir.h);
    QCOMPARE(FirCrossorSetPara(fir.h, type, 0, f1, f2), 0);
    // Offsets are measured from the middle: 63 taps give centre 31 and integer offsets, while 64
    // taps give 31.5 and offsets ±0.5, ±1.5, ….
    const double centre = (taps - 1) / 2.0;
    for (int i = 0; i < taps; ++i) {
        const double want = idealTap(type, f1 / kRate, f2 / kRate, i - centre);
        QVERIFY2(std::fabs(fir.c[i] - want) < 1e-12,
                 qPrintable(QString("tap %1: %2, not %3").arg(i).arg(fir.c[i]).arg(want)));
        QCOMPARE(fir.c[i], fir.c[taps - 1 - i]);
        QCOMPARE(fir.h->coefficientsFloat[i], float(fir.c[i]));
    }
    QCOMPARE(fileLines(dir.filePath("FirH")).size(), taps);
}

// 12000 Hz at 48 kHz is 0.25 cycles per sample; centre index 2. Tap 0 sits at offset −2, where
// sin(π) is only about 1e-16 in floating point, hence a tolerance rather than an exact zero.
void TstFilterResponseFir::fiveTapHalfBand()
{
    TempWorkDir dir;
    Fir fir(5);
    QCOMPARE(FirCrossorSetPara(fir.h, FIR_LOW_PASS, 0, 12000, 0), 0);
    QCOMPARE(fir.c[2], 0.5);
    QVERIFY(std::fabs(fir.c[0]) < 1e-16);
    QVERIFY(std::fabs(fir.c[1] - 1 / kPi) < 1e-15);
    QCOMPARE(fir.c[3], fir.c[1]);
    QCOMPARE(fir.c[4], fir.c[0]);
    QCOMPARE(fir.h->cutoff1, 0.25);
}

// Type 4 matches none of the known designs.
void TstFilterResponseFir::unknownTypeKeepsTheLastDesign()
{
    TempWorkDir dir;
    Fir fir(7);
    // Before any design the coefficients are zero.
    for (int i = 0; i < 7; ++i)
        QCOMPARE(fir.c[i], 0.0);
    QCOMPARE(FirCrossorSetPara(fir.h, FIR_LOW_PASS, 0, 4000, 0), 0);
    const std::vector<double> first(fir.c, fir.c + 7);
    const QStringList firstFile = fileLines(dir.filePath("FirH"));
    // Removing the file first shows the second call writes it again with the old coefficients,
    // rather than merely leaving it in place.
    QFile::remove(dir.filePath("FirH"));
    QCOMPARE(FirCrossorSetPara(fir.h, 4, 9, 100, 200), 0);
    QCOMPARE(std::vector<double>(fir.c, fir.c + 7), first);
    QCOMPARE(fileLines(dir.filePath("FirH")), firstFile);
    QCOMPARE(fir.h->type, 4);
    QCOMPARE(fir.h->spare, 9);
}

void TstFilterResponseFir::coefficientFileLines()
{
    TempWorkDir dir;
    Fir fir(9);
    QCOMPARE(FirCrossorSetPara(fir.h, FIR_BAND_PASS, 0, 2000, 9000), 0);
    const QStringList lines = fileLines(dir.filePath("FirH"));
    QCOMPARE(lines.size(), 9);
    // Optional padding, an optional minus sign, then a fixed-point number with exactly six
    // decimals.
    const QRegularExpression format(QStringLiteral("^ *-?\\d+\\.\\d{6}$"));
    for (int i = 0; i < 9; ++i) {
        QVERIFY2(format.match(lines[i]).hasMatch(), qPrintable(lines[i]));
        QVERIFY(lines[i].size() >= 10);
        // 5e-7 is half of the last printed digit.
        QVERIFY(std::fabs(lines[i].toDouble() - fir.c[i]) <= 5e-7);
    }
    // Right-aligned in ten characters: " 0.291667" style for short values.
    QCOMPARE(lines[4], QString::number(fir.c[4], 'f', 6).rightJustified(10));

    // A later design replaces the file.
    Fir shorter(3);
    // A second handle while the first still lives; three lines shows the file is overwritten, not
    // appended to.
    QCOMPARE(FirCrossorSetPara(shorter.h, FIR_LOW_PASS, 0, 1000, 0), 0);
    QCOMPARE(fileLines(dir.filePath("FirH")).size(), 3);
}

void TstFilterResponseFir::magnitudeMatchesDirectDft_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("taps");
    QTest::addColumn<double>("f1");
    QTest::addColumn<double>("f2");
    QTest::newRow("low pass 65") << int(FIR_LOW_PASS) << 65 << 2000.0 << 0.0;
    QTest::newRow("high pass 128") << int(FIR_HIGH_PASS) << 128 << 700.0 << 0.0;
    QTest::newRow("band pass 511") << int(FIR_BAND_PASS) << 511 << 400.0 << 5000.0;
    QTest::newRow("low pass 2") << int(FIR_LOW_PASS) << 2 << 9000.0 << 0.0;
}

void TstFilterResponseFir::magnitudeMatchesDirectDft()
{
    QFETCH(int, type);
    QFETCH(int, taps);
    QFETCH(double, f1);
    QFETCH(double, f2);
    TempWorkDir dir;
    Fir fir(taps);
    FirCrossorSetPara(fir.h, type, 0, f1, f2);
    const std::vector<float> h = rounded(fir.c, taps);

    // The 31 third-octave frequencies, and a longer table of 500 that reaches Nyquist.
    std::vector<double> freqs(kThirdOctaveFrequencies, kThirdOctaveFrequencies + kThirdOctaveCount);
    // Evenly spaced from 10 Hz (k = 0) to 24000 Hz, Nyquist at 48 kHz (k = 499).
    for (int k = 0; k < 500; ++k)
        freqs.push_back(10 + k * (24000.0 - 10) / 499);
    // One slot more than requested, which must keep the sentinel.
    std::vector<double> out(freqs.size() + 1, kSentinel);
    FirFreqResponse(kRate, taps, int(freqs.size()), out.data(), h.data(), freqs.data());
    QCOMPARE(out.back(), kSentinel);
    // Σ|h| bounds |H| at every frequency, so the tolerance scales with the filter's largest
    // possible gain.
    double sumAbs = 0;
    for (float v : h)
        sumAbs += std::fabs(v);
    for (size_t k = 0; k < freqs.size(); ++k) {
        // The library's ω uses the constant 6.2831852.
        const double want = std::abs(dft(h, 6.2831852 * freqs[k] / kRate));
        // The output is in dB; 10^(dB/20) turns it back into a linear magnitude.
        const double got = std::pow(10.0, out[k] / 20);
        // Linear magnitudes agree to rounding everywhere; dB values where they are not near a
        // zero of the response.
        QVERIFY2(std::fabs(got - want) < 1e-6 * sumAbs,
                 qPrintable(QString("%1 Hz: %2, not %3").arg(freqs[k]).arg(got).arg(want)));
        // Only above 0.01 (−40 dB), where the logarithm no longer magnifies rounding error.
        if (want > 1e-2)
            QVERIFY2(std::fabs(out[k] - 20 * std::log10(want)) < 1e-4,
                     qPrintable(QString("%1 Hz: %2 dB, not %3").arg(freqs[k]).arg(out[k]).arg(20 * std::log10(want), 0, 'g', 8)));
    }
}

// A single tap of 1 has H = 1 at every frequency, so every output is 0 dB.
void TstFilterResponseFir::singleUnitTapIsFlat()
{
    const float one = 1.0f;
    std::vector<double> freqs(kThirdOctaveFrequencies, kThirdOctaveFrequencies + kThirdOctaveCount);
    std::vector<double> out(freqs.size(), kSentinel);
    FirFreqResponse(kRate, 1, int(freqs.size()), out.data(), &one, freqs.data());
    for (double v : out)
        QVERIFY(std::fabs(v) < 1e-12);
}

void TstFilterResponseFir::phaseMatchesDirectDft_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("taps");
    QTest::addColumn<double>("f1");
    QTest::addColumn<double>("f2");
    QTest::newRow("low pass 31") << int(FIR_LOW_PASS) << 31 << 3000.0 << 0.0;
    QTest::newRow("high pass 200") << int(FIR_HIGH_PASS) << 200 << 1500.0 << 0.0;
    QTest::newRow("band pass 1024") << int(FIR_BAND_PASS) << 1024 << 500.0 << 12000.0;
    // Only the first 1024 coefficients enter the transform.
    QTest::newRow("low pass 1500") << int(FIR_LOW_PASS) << 1500 << 5000.0 << 0.0;
}

void TstFilterResponseFir::phaseMatchesDirectDft()
{
    QFETCH(int, type);
    QFETCH(int, taps);
    QFETCH(double, f1);
    QFETCH(double, f2);
    TempWorkDir dir;
    Fir fir(taps);
    FirCrossorSetPara(fir.h, type, 0, f1, f2);
    std::vector<float> h = rounded(fir.c, taps);

    // Each array has one extra sentinel slot, which must stay untouched.
    std::vector<double> axis(FIR_PHASE_POINTS + 1, kSentinel), phase(FIR_PHASE_POINTS + 1, kSentinel);
    FirPhaseResponse(kRate, h.data(), axis.data(), phase.data(), taps);
    QCOMPARE(axis.back(), kSentinel);
    QCOMPARE(phase.back(), kSentinel);

    // Mirrors the 1024-coefficient limit so the reference matches what the library transforms.
    if (h.size() > 1024)
        h.resize(1024);
    double peak = 0;
    std::vector<Complex> x(FIR_PHASE_POINTS);
    for (int k = 0; k < FIR_PHASE_POINTS; ++k) {
        // Bin k is at 2πk/1024 radians per sample.
        x[k] = dft(h, 2 * kPi * k / 1024);
        peak = std::max(peak, std::abs(x[k]));
    }
    int compared = 0;
    for (int k = 0; k < FIR_PHASE_POINTS; ++k) {
        if (std::abs(x[k]) < 1e-3 * peak)
            continue; // the phase of a near-zero bin is rounding noise
        ++compared;
        // Wrapped, so ±π around the branch cut counts as equal; tolerance 2e-3 rad.
        QVERIFY2(wrappedDifference(phase[k], std::arg(x[k])) < 2e-3,
                 qPrintable(QString("bin %1: %2, not %3").arg(k).arg(phase[k]).arg(std::arg(x[k]))));
    }
    // Guards against the loop passing because nearly every bin was skipped.
    QVERIFY(compared > 20);
}

// Compared exactly, the axis values are whole hertz and consistent with truncation: 1·23954/511 =
// 46.88 gives 46.
void TstFilterResponseFir::phaseFrequencyAxis()
{
    const float h[3] = {0.25f, 0.5f, 0.25f};
    std::vector<double> axis(FIR_PHASE_POINTS), phase(FIR_PHASE_POINTS);
    FirPhaseResponse(48000, h, axis.data(), phase.data(), 3);
    QCOMPARE(axis[0], 0.0);
    QCOMPARE(axis[1], 46.0);
    QCOMPARE(axis[256], 12000.0); // 256 * 23954 / 511 = 12000.4
    QCOMPARE(axis[511], 23954.0);
    // A symmetric three-tap filter delays by one sample: phase -2πk/1024 below Nyquist.
    QVERIFY(std::fabs(phase[0]) < 1e-6);
    // Bin 100: −2π·100/1024 ≈ −0.614 rad.
    QVERIFY(std::fabs(phase[100] + 2 * kPi * 100 / 1024) < 1e-5);

    FirPhaseResponse(44100, h, axis.data(), phase.data(), 3);
    QCOMPARE(axis[1], 43.0); // a = 43, b = 22007, 22007 / 511 = 43.07
    QCOMPARE(axis[511], 22007.0);
}

void TstFilterResponseFir::unwritableCoefficientFileIsReported()
{
    TempWorkDir dir;
    // A folder in the way: the file cannot be created. The design still happens and the
    // program goes on.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("FirH")));
    Fir fir(5);
    // A nonzero return reports the failed write, yet the taps are designed as in fiveTapHalfBand.
    QVERIFY(FirCrossorSetPara(fir.h, FIR_LOW_PASS, 0, 12000, 0) != 0);
    QCOMPARE(fir.c[2], 0.5);
    QVERIFY(QFileInfo(dir.filePath("FirH")).isDir());
}

void TstFilterResponseFir::zeroAndNegativeTaps_data()
{
    QTest::addColumn<int>("taps");
    QTest::newRow("zero") << 0;
    QTest::newRow("negative") << -7;
    QTest::newRow("minimum int") << std::numeric_limits<int>::min();
}

// Zero, negative and the most negative int all yield valid pointers and zero stored taps, and the
// design then writes an empty file.
void TstFilterResponseFir::zeroAndNegativeTaps()
{
    QFETCH(int, taps);
    TempWorkDir dir;
    Fir fir(taps);
    QVERIFY(fir.c);
    QVERIFY(fir.h);
    QCOMPARE(fir.h->taps, 0);
    QCOMPARE(FirCrossorSetPara(fir.h, FIR_HIGH_PASS, 0, 1000, 0), 0);
    QFile file(dir.filePath("FirH"));
    QVERIFY(file.exists());
    QCOMPARE(file.size(), 0);
}

// Null handles are rejected or ignored, and Init with no place to store the handle returns null. A
// handle used after Destroy is rejected by SetPara, a second Destroy of it is tolerated, and no
// call writes the file.
void TstFilterResponseFir::nullAndDestroyedHandlesAreIgnored()
{
    TempWorkDir dir;
    QVERIFY(FirCrossorSetPara(nullptr, FIR_LOW_PASS, 0, 1000, 0) != 0);
    FirCrossorDestroy(nullptr);
    QVERIFY(!FirCrossorInit(nullptr, 0, 16));

    FirCrossorHandle *stale = nullptr;
    QVERIFY(FirCrossorInit(&stale, 0, 16));
    FirCrossorDestroy(stale);
    QVERIFY(FirCrossorSetPara(stale, FIR_LOW_PASS, 0, 1000, 0) != 0);
    FirCrossorDestroy(stale);
    QVERIFY(!QFile::exists(dir.filePath("FirH")));
}

void TstFilterResponseFir::responseFunctionsTakeNullsAndDegenerateSizes()
{
    const float h[2] = {0.5f, 0.5f};
    const double f[2] = {0, 12000};
    double out[2] = {kSentinel, kSentinel};
    FirFreqResponse(kRate, 2, 2, nullptr, h, f);
    FirFreqResponse(kRate, 2, 2, out, nullptr, f);
    FirFreqResponse(kRate, 2, 2, out, h, nullptr);
    // Null output, taps or frequencies, or a negative count, must leave out untouched.
    FirFreqResponse(kRate, 2, -4, out, h, f);
    QCOMPARE(out[0], kSentinel);
    QCOMPARE(out[1], kSentinel);
    // No coefficients: an empty sum.
    FirFreqResponse(kRate, 0, 2, out, nullptr, f);
    // The magnitude of an empty sum is 0, whose dB value is −infinity.
    QVERIFY(std::isinf(out[0]) && out[0] < 0);

    std::vector<double> axis(FIR_PHASE_POINTS, kSentinel), phase(FIR_PHASE_POINTS, kSentinel);
    // A null argument of any kind makes FirPhaseResponse write nothing.
    FirPhaseResponse(kRate, h, nullptr, phase.data(), 2);
    FirPhaseResponse(kRate, h, axis.data(), nullptr, 2);
    FirPhaseResponse(kRate, nullptr, axis.data(), phase.data(), 2);
    QCOMPARE(axis[0], kSentinel);
    QCOMPARE(phase[0], kSentinel);
    // Nonsense rates give a zero axis rather than an undefined conversion.
    FirPhaseResponse(std::nan(""), h, axis.data(), phase.data(), 2);
    QCOMPARE(axis[511], 0.0);
    // A huge rate also gives a zero axis, and a negative tap count gives zero phase.
    FirPhaseResponse(1e300, h, axis.data(), phase.data(), -3);
    QCOMPARE(axis[511], 0.0);
    QCOMPARE(phase[5], 0.0);
}

// Runs without an application object.
QTEST_APPLESS_MAIN(TstFilterResponseFir)
#include "tst_filterresponse_fir.moc"
