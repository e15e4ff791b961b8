/*
 * Designs linear-phase FIR filters from a truncated sinc (low, high or band pass), with cutoffs
 * divided by a fixed 48000 rate, and writes each design to a coefficient file. FirCrossorInit
 * registers a handle and returns its double coefficient array; FirCrossorSetPara refills that
 * array in place, keeps a float copy and rewrites the file, so callers read the design through the
 * returned pointer. FirFreqResponse and FirPhaseResponse stand apart from the handle: they take
 * any float tap set and give its magnitude in dB at chosen frequencies, or its phase from a
 * 1024-point radix-4 transform.
 */
#include "filterresponse/fircrossor.h"
#include "filterresponse/fircrossor_p.h"
#include "filterresponse/handleregistry.h"

#include <QSaveFile>

#include <clocale>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kPi = 3.141592653589793;
// Cutoffs are always divided by this rate, whatever rate the response functions are later given.
// For example, 1000 Hz becomes 0.020833.
constexpr double kDesignRate = 48000.0;
constexpr int kFftSize = 1024;
const char kCoefficientFile[] = "FirH";

filterresponse::HandleRegistry &registry()
{
    static filterresponse::HandleRegistry *live = new filterresponse::HandleRegistry;
    return *live;
}

void destroyHandle(FirCrossorHandle *h)
{
    delete[] h->coefficients;
    delete[] h->coefficientsFloat;
    delete h;
}

// Truncates toward zero; NaN and values beyond the int range give 0 instead of undefined
// behaviour.
int truncToInt(double v)
{
    // NaN fails both comparisons, so it also returns 0.
    if (!(v > -2147483648.0 && v < 2147483648.0))
        return 0;
    return static_cast<int>(v);
}

// A type other than the three leaves the coefficients as they were. Mirrored pairs i and n−1−i
// make the taps symmetric, which gives linear phase.
void design(FirCrossorHandle *h)
{
    const int n = h->taps;
    double *c = h->coefficients;
    const double m = (n - 1) * 0.5;
    const double w1 = kTwoPi * h->cutoff1;
    const double w2 = kTwoPi * h->cutoff2;
    if (h->type != FIR_LOW_PASS && h->type != FIR_HIGH_PASS && h->type != FIR_BAND_PASS)
        return;
    for (int i = 0; i < n / 2; ++i) {
        // t is never zero in this loop: for even n it is a half-integer, and for odd n the centre
        // tap is excluded. For example, n 5 gives m 2 and t −2, −1.
        const double t = i - m;
        double v = 0;
        switch (h->type) {
        case FIR_LOW_PASS:
            v = std::sin(w1 * t) / (kPi * t);
            break;
        case FIR_HIGH_PASS:
            v = (std::sin(kPi * t) - std::sin(w1 * t)) / (kPi * t);
            break;
        default:
            v = (std::sin(w2 * t) - std::sin(w1 * t)) / (kPi * t);
            break;
        }
        c[i] = v;
        c[n - 1 - i] = v;
    }
    if (n % 2 == 1) {
        // The centre tap is the limit of the sinc at t = 0. For example, a low pass at 1000/48000
        // gives w1/π = 2·0.020833 = 0.041667.
        const int centre = (n - 1) / 2;
        switch (h->type) {
        case FIR_LOW_PASS:
            c[centre] = w1 / kPi;
            break;
        case FIR_HIGH_PASS:
            c[centre] = 1 - w1 / kPi;
            break;
        default:
            c[centre] = (w2 - w1) / kPi;
            break;
        }
    }
}

// One "%10f\n" line; the decimal point is always '.', whatever locale the program runs in.
void appendLine(QByteArray &text, double v)
{
    char line[512];
    const int len = std::snprintf(line, sizeof line, "%10f\n", v);
    if (len <= 0)
        return;
    // Only a one-character decimal point is replaced. Other characters produced by the locale are
    // left in the line.
    const char *point = std::localeconv()->decimal_point;
    if (point && point[0] && point[0] != '.' && !point[1]) {
        for (char *p = line; *p; ++p) {
            if (*p == point[0])
                *p = '.';
        }
    }
    text.append(line, len < static_cast<int>(sizeof line) ? len : static_cast<int>(sizeof line) - 1);
}

// Writes the coefficients to the working file; a file that cannot be written is reported,
// and the previous file stays whole.
int writeCoefficients(const FirCrossorHandle *h)
{
    QByteArray text;
    for (int i = 0; i < h->taps; ++i)
        appendLine(text, h->coefficients[i]);
    // QSaveFile writes to a temporary file and replaces the target only on commit. The name is
    // relative, so the file lands in the current working directory.
    QSaveFile file(QString::fromLatin1(kCoefficientFile));
    if (!file.open(QIODevice::WriteOnly))
        return EOF;
    if (file.write(text) != text.size())
        return EOF; // the unfinished copy is discarded
    return file.commit() ? 0 : EOF;
}

// In-place radix-4 decimation-in-frequency transform of 1024 points in single precision;
// the output is in base-4 digit-reversed order.
void radix4Fft(float *re, float *im)
{
    float cos1[kFftSize / 4], sin1[kFftSize / 4];
    float cos2[kFftSize / 4], sin2[kFftSize / 4];
    float cos3[kFftSize / 4], sin3[kFftSize / 4];
    for (int i = 0; i < kFftSize / 4; ++i) {
        cos1[i] = static_cast<float>(std::cos(6.283185308 * i / kFftSize));
        sin1[i] = static_cast<float>(std::sin(6.283185308 * i / kFftSize));
        cos2[i] = static_cast<float>(std::cos(12.566370616 * i / kFftSize));
        sin2[i] = static_cast<float>(std::sin(12.566370616 * i / kFftSize));
        cos3[i] = static_cast<float>(std::cos(18.849555924 * i / kFftSize));
        sin3[i] = static_cast<float>(std::sin(18.849555924 * i / kFftSize));
    }
    int n2 = kFftSize;
    // 4⁵ = 1024, so five stages take the block size n2 through 256, 64, 16, 4 and 1.
    for (int stage = 0; stage < 5; ++stage) {
        const int n1 = n2;
        n2 /= 4;
        const int stride = kFftSize / n1;
        for (int j = 0; j < n2; ++j) {
            const int t = j * stride;
            const float c1 = cos1[t], s1 = sin1[t];
            const float c2 = cos2[t], s2 = sin2[t];
            const float c3 = cos3[t], s3 = sin3[t];
            for (int i = j; i < kFftSize; i += n1) {
                const int i1 = i + n2, i2 = i1 + n2, i3 = i2 + n2;
                const float ar = re[i] + re[i2], ai = im[i] + im[i2];
                const float br = re[i] - re[i2], bi = im[i] - im[i2];
                const float cr = re[i1] + re[i3], ci = im[i1] + im[i3];
                const float dr = re[i1] - re[i3], di = im[i1] - im[i3];
                re[i] = ar + cr;
                im[i] = ai + ci;
                const float x2r = ar - cr, x2i = ai - ci;  // bin 2: a - b + c - d
                const float x1r = br + di, x1i = bi - dr;  // bin 1: (a - c) - j(b - d)
                const float x3r = br - di, x3i = bi + dr;  // bin 3: (a - c) + j(b - d)
                re[i1] = c1 * x1r + s1 * x1i;
                im[i1] = c1 * x1i - s1 * x1r;
                re[i2] = c2 * x2r + s2 * x2i;
                im[i2] = c2 * x2i - s2 * x2r;
                re[i3] = c3 * x3r + s3 * x3i;
                im[i3] = c3 * x3i - s3 * x3r;
            }
        }
    }
}

// This reverses five base-4 digits. For example, 1 (00001) becomes 256 (10000), which is where the
// transform left bin 1.
int digitReversed(int i)
{
    int r = 0;
    for (int d = 0; d < 5; ++d) {
        r = (r << 2) | (i & 3);
        i >>= 2;
    }
    return r;
}

} // namespace

extern "C" {

// A taps value of zero or less gives zero-length arrays. The returned array belongs to the handle
// and is freed by FirCrossorDestroy; on failure *out is left untouched.
double *FirCrossorInit(FirCrossorHandle **out, int ignored, int taps)
{
    (void)ignored;
    if (!out)
        return nullptr;
    FirCrossorHandle *h = new (std::nothrow) FirCrossorHandle;
    if (!h)
        return nullptr;
    h->taps = taps > 0 ? taps : 0;
    h->coefficientsFloat = new (std::nothrow) float[static_cast<size_t>(h->taps)]();
    h->coefficients = new (std::nothrow) double[static_cast<size_t>(h->taps)]();
    if (!h->coefficientsFloat || !h->coefficients || !registry().add(h)) {
        destroyHandle(h);
        return nullptr;
    }
    *out = h;
    return h->coefficients;
}

int FirCrossorSetPara(FirCrossorHandle *handle, int type, int spare, double f1, double f2)
{
    // An unregistered handle returns EOF and writes no file. Otherwise the result is 0 on success
    // or EOF when the file fails.
    if (!registry().contains(handle))
        return EOF;
    handle->type = type;
    handle->spare = spare;
    handle->cutoff1 = f1 / kDesignRate;
    handle->cutoff2 = f2 / kDesignRate;
    design(handle);
    // The float copy is refreshed only after design, so it always matches the double coefficients.
    for (int i = 0; i < handle->taps; ++i)
        handle->coefficientsFloat[i] = static_cast<float>(handle->coefficients[i]);
    return writeCoefficients(handle);
}

void FirCrossorDestroy(FirCrossorHandle *handle)
{
    if (!registry().remove(handle))
        return;
    destroyHandle(handle);
}

void FirFreqResponse(double fs, int taps, int nFreq, double *outDb, const float *h,
                     const double *freqs)
{
    if (!outDb || !freqs || (!h && taps > 0))
        return;
    const int n = taps > 0 ? taps : 0;
    for (int k = 0; k < nFreq; ++k) {
        const double w = 6.2831852 * freqs[k] / fs;
        const double cw = std::cos(w);
        const double sw = std::sin(w);
        const double r = std::sqrt(cw * cw + sw * sw);
        double theta = std::atan(sw / cw);
        if (theta < 0)
            theta += 3.1415926;
        std::complex<double> sum(0, 0);
        // Tap j multiplies z^(n−1−j). Each power is built from a magnitude and an angle rather
        // than by repeated multiplication.
        for (int j = 0; j < n; ++j) {
            const int power = n - 1 - j;
            std::complex<double> z;
            if (power == 0)
                z = 1;
            else if (power == 1)
                z = std::complex<double>(cw, sw);
            else
                z = std::pow(r, power)
                    * std::complex<double>(std::cos(power * theta), std::sin(power * theta));
            sum += static_cast<double>(h[j]) * z;
        }
        // This divides by a complex number of unit magnitude, which rotates the sum but leaves the
        // magnitude written below unchanged.
        sum /= std::complex<double>(std::cos((n - 1) * w), std::sin((n - 1) * w));
        // An all-zero response gives −infinity from log10(0). nFreq of zero or less writes
        // nothing.
        outDb[k] = 20 * std::log10(std::abs(sum));
    }
}

void FirPhaseResponse(double fs, const float *h, double *freqAxis, double *phaseOut, int taps)
{
    if (!freqAxis || !phaseOut || (!h && taps > 0))
        return;

    // For example, fs 48000 gives a = trunc(24000/512) = 46 and b = 23954. freqAxis[i] is then
    // i·23954/511 in integer division, so 511 maps to 23954.
    const int a = truncToInt(fs * 0.5 * 0.001953125);
    const int b = truncToInt(fs * 0.5 - a);
    for (int i = 0; i < FIR_PHASE_POINTS; ++i)
        freqAxis[i] = static_cast<double>(static_cast<int64_t>(i) * b / 511);

    std::vector<float> re(kFftSize, 0.0f), im(kFftSize, 0.0f);
    // Taps beyond 1024 are dropped, and shorter tap sets are zero-padded to 1024.
    const int used = taps < kFftSize ? taps : kFftSize;
    for (int i = 0; i < used; ++i)
        re[i] = h[i];
    radix4Fft(re.data(), im.data());
    for (int k = 0; k < FIR_PHASE_POINTS; ++k) {
        // The transform leaves its bins in digit-reversed order, so bin k is read from
        // digitReversed(k). The phase is atan2 in radians, in (−π, π].
        const int at = digitReversed(k);
        phaseOut[k] = std::atan2(static_cast<double>(im[at]), static_cast<double>(re[at]));
    }
}

} // extern "C"
