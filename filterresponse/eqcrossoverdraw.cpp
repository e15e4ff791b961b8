/*
 * Computes and keeps the dB magnitude response of a bank of equaliser bands and of an optional
 * high-pass and low-pass crossover set, over one frequency table. EqCrossoverDrawInit sizes every
 * array by capacity, registers the handle, copies the table and precomputes a cosine per
 * frequency. The setters design biquads (designEqBand for a band; sectionPlan and then
 * designSection for a set) and evaluate them against those cosines with biquadResponseDb into
 * stored rows. The getters only copy or sum those rows, padding with zeros out to nFreq. Every
 * exported call first checks that the handle is in the registry, and SetFreqTable refreshes the
 * cosines before it recomputes any row, because every row is built from them.
 */
#include "filterresponse/eqcrossoverdraw.h"
#include "filterresponse/eqcrossoverdraw_p.h"
#include "filterresponse/handleregistry.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

namespace filterresponse {

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kPi = 3.141592653589793;

// Init adds each handle here and Destroy removes it; each exported call asks contains first, so a
// pointer that was destroyed or never created is ignored.
HandleRegistry &registry()
{
    // Never destroyed, so a handle freed by another static destructor still finds it.
    static HandleRegistry *live = new HandleRegistry;
    return *live;
}

// Rounds to single precision; values beyond the float range become infinities instead of
// an undefined conversion.
double f32(double v)
{
    if (v > FLT_MAX)
        return HUGE_VAL;
    if (v < -FLT_MAX)
        return -HUGE_VAL;
    // Inside the float range this rounds to the nearest single value. For example, 0.1 comes back
    // as about 0.10000000149, so later steps repeat single-precision arithmetic.
    return static_cast<float>(v);
}

// A negative count also gets one element, so callers can pass capacity unchecked.
double *allocZeroed(int n)
{
    // calloc of zero elements may return null; one spare element keeps the pointer valid.
    return static_cast<double *>(std::calloc(n > 0 ? static_cast<size_t>(n) : 1, sizeof(double)));
}

// The number of table entries every array holds: never below zero.
int arrayLength(const EqCrossoverDrawHandle *h)
{
    return h->capacity > 0 ? h->capacity : 0;
}

// The number of values a getter writes, and how many of them the arrays actually hold.
int outputLength(const EqCrossoverDrawHandle *h)
{
    return h->nFreq > 0 ? h->nFreq : 0;
}

// For example, nFreq 300 with capacity 256 gives 256: only 256 values are computed, and the
// getters write zeros for the last 44.
int storedLength(const EqCrossoverDrawHandle *h)
{
    const int n = outputLength(h);
    const int cap = arrayLength(h);
    return n < cap ? n : cap;
}

// Every response row is derived from these cosines, so they must be rewritten before any row is
// recomputed. For example, at fs 48000 a frequency of 12000 gives cos(π/2) = 0.
void fillCosines(EqCrossoverDrawHandle *h, int n)
{
    const double t = kTwoPi / h->fs;
    for (int k = 0; k < n; ++k)
        h->cosines[k] = std::cos(t * h->freqs[k]);
}

// This accepts null and a partly built set, since free ignores null pointers; createSet relies on
// that when an allocation fails.
void freeSet(CrossoverSectionSet *set)
{
    if (!set)
        return;
    std::free(set->response);
    std::free(set->scratch);
    delete set;
}

// kindOffset is 1 for the high-pass set and 0 for the low-pass set. It is added to every design
// code in computeSet.
CrossoverSectionSet *createSet(unsigned char kindOffset, int capacity, double fs)
{
    CrossoverSectionSet *set = new (std::nothrow) CrossoverSectionSet;
    if (!set)
        return nullptr;
    set->kindOffset = kindOffset;
    set->capacity = capacity;
    set->fs = fs;
    set->response = allocZeroed(capacity);
    set->scratch = allocZeroed(capacity);
    if (!set->response || !set->scratch) {
        freeSet(set);
        return nullptr;
    }
    return set;
}

// This also frees a partly built bank. delete[] and free both accept null.
void freeBank(EqBandBank *bank)
{
    if (!bank)
        return;
    std::free(bank->rows);
    delete[] bank->bands;
    delete bank;
}

EqBandBank *createBank(int count, int rowLength, double fs)
{
    EqBandBank *bank = new (std::nothrow) EqBandBank;
    if (!bank)
        return nullptr;
    bank->count = count;
    bank->rowLength = rowLength;
    bank->fs = fs;
    // This refuses a count × rowLength product that would overflow size_t. A negative count
    // becomes a huge size_t, so it is refused too whenever rowLength is positive.
    if (rowLength > 0 && static_cast<size_t>(count) > SIZE_MAX / static_cast<size_t>(rowLength)) {
        delete bank;
        return nullptr;
    }
    const size_t cells = static_cast<size_t>(count) * static_cast<size_t>(rowLength);
    bank->rows = static_cast<double *>(std::calloc(cells > 0 ? cells : 1, sizeof(double)));
    bank->bands = new (std::nothrow) EqBandState[static_cast<size_t>(count)];
    if (!bank->rows || !bank->bands) {
        freeBank(bank);
        return nullptr;
    }
    // Each band's response points into the one shared block. Only rows is freed, never a band's
    // pointer.
    for (int i = 0; i < count; ++i)
        bank->bands[i].response = bank->rows + static_cast<size_t>(i) * rowLength;
    return bank;
}

// Each part may still be null after a failed Init, and every free routine here accepts that.
void destroyHandle(EqCrossoverDrawHandle *h)
{
    freeBank(h->bank);
    freeSet(h->hp);
    freeSet(h->lp);
    std::free(h->freqs);
    std::free(h->cosines);
    delete h;
}

void computeBand(EqCrossoverDrawHandle *h, EqBandState &band, int n)
{
    // A bypassed band keeps its stored parameters but has flat coefficients and an all-zero row.
    // SetEqPara therefore need not design anything for it.
    if (band.bypass) {
        band.coeffs = Biquad();
        std::fill(band.response, band.response + n, 0.0);
        return;
    }
    biquadResponseDb(band.coeffs, h->cosines, n, band.response);
}

// Zeroes the set's response over n frequencies and, unless bypassed, designs the kind's
// sections anew and adds the response of each active one.
void computeSet(EqCrossoverDrawHandle *h, CrossoverSectionSet &set, int n)
{
    std::fill(set.response, set.response + n, 0.0);
    if (set.bypass)
        return;
    const SectionPlan plan = sectionPlan(set.kind);
    for (int s = 0; s < kSectionsPerSet; ++s) {
        set.sectionInactive[s] = plan.inactive[s];
        // The offset turns a low-pass code into its high-pass twin. For example, SECTION_LOW_PASS
        // 1 becomes SECTION_HIGH_PASS 2, code 3 becomes 4, and code 5 becomes 6. Inactive sections
        // get SECTION_NONE and a flat design.
        const int code = plan.inactive[s] ? SECTION_NONE : plan.baseCode[s] + set.kindOffset;
        set.sections[s] = designSection(code, plan.r[s], plan.m[s], set.freq, set.fs);
    }
    for (int s = 0; s < kSectionsPerSet; ++s) {
        if (set.sectionInactive[s])
            continue;
        // scratch is reused for each section. Adding dB rows gives the dB of the cascade, because
        // the magnitudes of cascaded sections multiply.
        biquadResponseDb(set.sections[s], h->cosines, n, set.scratch);
        for (int k = 0; k < n; ++k)
            set.response[k] += set.scratch[k];
    }
}

// Writes `n` values from `row` (only `stored` of them exist) and zeros after them.
void copyRow(const double *row, int stored, int n, double *out)
{
    // A null row writes zeros for the stored part too. Either way, out must hold n values.
    if (row)
        std::memcpy(out, row, static_cast<size_t>(stored) * sizeof(double));
    else
        std::fill(out, out + stored, 0.0);
    std::fill(out + stored, out + n, 0.0);
}

// A set that is missing and a set that is bypassed both count as contributing nothing to the
// getters.
bool setContributes(const CrossoverSectionSet *set)
{
    return set && !set->bypass;
}

} // namespace

// Every section starts inactive and flat; use() switches one on with its design code and its r and
// m. A kind outside the branches below returns the plan with all four sections inactive.
SectionPlan sectionPlan(int kind)
{
    SectionPlan p;
    for (int s = 0; s < kSectionsPerSet; ++s) {
        p.baseCode[s] = SECTION_NONE;
        p.r[s] = 0;
        p.m[s] = 0;
        p.inactive[s] = 1;
    }
    auto use = [&p](int s, int code, double r, double m) {
        p.baseCode[s] = code;
        p.r[s] = r;
        p.m[s] = m;
        p.inactive[s] = 0;
    };

    // r per section of the Butterworth orders; 0 marks the first-order section.
    static const double butterworth[8][4] = {
        {0},
        {1.4142},
        {0, 1.0},
        {0.7654, 1.8478},
        {0, 0.618, 1.618},
        {0.5176, 1.4142, 1.9319},
        {0, 0.445, 1.247, 1.8019},
        {0.3902, 1.1111, 1.6629, 1.9616},
    };
    // (r, m) per section of the Bessel orders, for 1/(m·s² + r·s + 1); m = 0 is first order.
    static const double bessel[8][4][2] = {
        {{1.0, 0}},
        {{1.3617, 0.618}},
        {{0.756, 0}, {0.9996, 0.4772}},
        {{1.3397, 0.4889}, {0.7743, 0.389}},
        {{0.6656, 0}, {1.1402, 0.4128}, {0.6216, 0.3245}},
        {{1.2217, 0.3887}, {0.9686, 0.3505}, {0.5131, 0.2756}},
        {{0.5937, 0}, {1.0944, 0.3395}, {0.8304, 0.3011}, {0.4332, 0.2381}},
        {{1.1112, 0.3126}, {0.9754, 0.2979}, {0.7202, 0.2621}, {0.3728, 0.2087}},
    };

    if (kind >= 1 && kind <= 8) {
        const int order = kind;
        // Order n needs (n + 1) / 2 sections. For example, order 5 uses three sections with r 0,
        // 0.618 and 1.618, where the first is first-order; order 8 fills all four.
        for (int s = 0; s < (order + 1) / 2; ++s)
            use(s, SECTION_LOW_PASS, butterworth[order - 1][s], 0);
    } else if (kind >= 9 && kind <= 16) {
        const int order = kind - 8;
        for (int s = 0; s < (order + 1) / 2; ++s)
            use(s, SECTION_BESSEL_LOW_PASS, bessel[order - 1][s][0], bessel[order - 1][s][1]);
    } else if (kind == 18) {
        use(0, SECTION_LOW_PASS, 0, 0);
        use(1, SECTION_LOW_PASS, 0, 0);
    } else if (kind == 20) {
        use(0, SECTION_LOW_PASS, 1.4142, 0);
        use(1, SECTION_LOW_PASS, 1.4142, 0);
    } else if (kind == 22) {
        use(0, SECTION_BUTTERWORTH_LOW_PASS, 3, 0);
        use(1, SECTION_LOW_PASS, 0, 0);
        use(2, SECTION_BUTTERWORTH_LOW_PASS, 3, 0);
        use(3, SECTION_LOW_PASS, 0, 0);
    } else if (kind == 24) {
        use(0, SECTION_BUTTERWORTH_LOW_PASS, 4, 0);
        use(1, SECTION_BUTTERWORTH_LOW_PASS, 4, 0);
        use(2, SECTION_BUTTERWORTH_LOW_PASS, 4, 1);
        use(3, SECTION_BUTTERWORTH_LOW_PASS, 4, 1);
    }
    return p;
}

Biquad designEqBand(int type, double freq, double gain, double q, double fs)
{
    // Several intermediates pass through f32, so the coefficients follow single-precision
    // rounding. The low shelf also rounds gain / 40 before the power.
    const double w = f32(kTwoPi * freq / fs);
    const double c = f32(std::cos(w));
    const double s = std::sin(w);
    const double alpha = f32(s / (2 * q));
    // A = 10^(gain/40). For example, gain 6 gives A ≈ 1.4125; the peaking design reaches A² at its
    // centre frequency, which is 20·log10(A²) = 6 dB.
    const double A = type == EQ_DESIGN_LOW_SHELF ? f32(std::pow(10.0, f32(gain / 40)))
                                                  : f32(std::pow(10.0, gain / 40));
    const double sqrtA = f32(std::sqrt(A));
    const double S = 2 * sqrtA * alpha;
    // S serves only the two shelves, and K only the two Bessel designs.
    const double K = f32(std::tan(w / 2));

    Biquad bq;
    switch (type) {
    case EQ_DESIGN_PEAKING:
        bq.b0 = 1 + alpha * A;
        bq.b1 = -2 * c;
        bq.b2 = 1 - alpha * A;
        bq.a0 = 1 + alpha / A;
        bq.a1 = -2 * c;
        bq.a2 = 1 - alpha / A;
        break;
    case EQ_DESIGN_PEAKING_OCTAVES: {
        // Here q is read as a width in octaves and converted to a Q. For example, q 1 gives qn =
        // √2 / (2 − 1) ≈ 1.414. The coefficients are divided by a0, so a0 is stored as 1.
        const double qn = std::pow(2.0, q / 2) / (std::pow(2.0, q) - 1);
        const double al = f32(s / (2 * qn));
        const double a0 = 1 + al / A;
        bq.b0 = (1 + al * A) / a0;
        bq.b1 = -2 * c / a0;
        bq.b2 = (1 - al * A) / a0;
        bq.a0 = 1;
        bq.a1 = -2 * c / a0;
        bq.a2 = (1 - al / A) / a0;
        break;
    }
    case EQ_DESIGN_HIGH_SHELF:
        bq.b0 = A * ((A + 1) + (A - 1) * c + S);
        bq.b1 = -2 * A * ((A - 1) + (A + 1) * c);
        bq.b2 = A * ((A + 1) + (A - 1) * c - S);
        bq.a0 = (A + 1) - (A - 1) * c + S;
        bq.a1 = 2 * ((A - 1) - (A + 1) * c);
        bq.a2 = (A + 1) - (A - 1) * c - S;
        break;
    case EQ_DESIGN_LOW_SHELF:
        bq.b0 = A * ((A + 1) - (A - 1) * c + S);
        bq.b1 = 2 * A * ((A - 1) - (A + 1) * c);
        bq.b2 = A * ((A + 1) - (A - 1) * c - S);
        bq.a0 = (A + 1) + (A - 1) * c + S;
        bq.a1 = -2 * ((A - 1) + (A + 1) * c);
        bq.a2 = (A + 1) + (A - 1) * c - S;
        break;
    case EQ_DESIGN_HIGH_PASS:
        bq.b0 = (1 + c) / 2;
        bq.b1 = -(1 + c);
        bq.b2 = (1 + c) / 2;
        bq.a0 = 1 + alpha;
        bq.a1 = -2 * c;
        bq.a2 = 1 - alpha;
        break;
    case EQ_DESIGN_LOW_PASS:
        bq.b0 = (1 - c) / 2;
        bq.b1 = 1 - c;
        bq.b2 = (1 - c) / 2;
        bq.a0 = 1 + alpha;
        bq.a1 = -2 * c;
        bq.a2 = 1 - alpha;
        break;
    case EQ_DESIGN_ALL_PASS:
        bq.b0 = 1 - alpha;
        bq.b1 = -2 * c;
        bq.b2 = 1 + alpha;
        bq.a0 = 1 + alpha;
        bq.a1 = -2 * c;
        bq.a2 = 1 - alpha;
        break;
    // The fixed designs ignore q. Their damping s·0.3536 equals the alpha that q ≈ 1.414 would
    // give through s/(2q).
    case EQ_DESIGN_HIGH_PASS_FIXED: {
        const double af = f32(s * 0.7071067811865476 * 0.5);
        bq.b0 = (1 + c) / 2;
        bq.b1 = -(1 + c);
        bq.b2 = (1 + c) / 2;
        bq.a0 = 1 + af;
        bq.a1 = -2 * c;
        bq.a2 = 1 - af;
        break;
    }
    case EQ_DESIGN_LOW_PASS_FIXED: {
        const double af = f32(s * 0.7071067811865476 * 0.5);
        bq.b0 = (1 - c) / 2;
        bq.b1 = 1 - c;
        bq.b2 = (1 - c) / 2;
        bq.a0 = 1 + af;
        bq.a1 = -2 * std::cos(w);
        bq.a2 = 1 - af;
        break;
    }
    // Both Bessel designs ignore q and gain. They are fixed second-order filters built with the
    // bilinear variable K = tan(w/2).
    case EQ_DESIGN_BESSEL_HIGH_PASS: {
        const double B = 0.618 * K * K;
        bq.b0 = 1;
        bq.b1 = -2;
        bq.b2 = 1;
        bq.a0 = B + 1.3617 * K + 1;
        bq.a1 = 2 * (B - 1);
        bq.a2 = B - 1.3617 * K + 1;
        break;
    }
    case EQ_DESIGN_BESSEL_LOW_PASS: {
        const double B = 1.6181229773462784 * K * K;
        const double R = 1.3617 * K / 0.618;
        bq.b0 = B;
        bq.b1 = 2 * B;
        bq.b2 = B;
        bq.a0 = B + R + 1;
        bq.a1 = 2 * (B - 1);
        bq.a2 = B - R + 1;
        break;
    }
    default:
        break; // flat: b = (1, 0, 0), a = (1, 0, 0)
    }
    return bq;
}

// Coefficients come out already divided by their own a0. The a0 field is then reused as an on/off
// flag for biquadResponseDb.
Biquad designSection(int code, double r, double m, double freq, double fs)
{
    Biquad bq;
    bq.a0 = 0;
    const double w = kTwoPi * freq / fs;
    const double sw = std::sin(w);
    const double cw = std::cos(w);
    const double K = std::tan(w / 2);

    auto firstOrderDenominator = [&]() {
        const double D = sw + cw + 1;
        bq.a1 = (sw - cw - 1) / D;
        bq.a2 = 0;
        return D;
    };
    auto secondOrder = [&](double alpha, bool highPass) {
        const double n = 1 + alpha;
        if (highPass) {
            bq.b0 = (1 + cw) / 2 / n;
            bq.b1 = -(1 + cw) / n;
            bq.b2 = (1 + cw) / 2 / n;
        } else {
            bq.b0 = (1 - cw) / 2 / n;
            bq.b1 = (1 - cw) / n;
            bq.b2 = (1 - cw) / 2 / n;
        }
        bq.a1 = -2 * cw / n;
        bq.a2 = (1 - alpha) / n;
    };

    switch (code) {
    case SECTION_LOW_PASS:
        // An r within 1e-6 of zero selects the first-order form; any other r makes a second-order
        // section.
        if (std::fabs(r) < 1e-6) {
            const double D = firstOrderDenominator();
            bq.b0 = sw / D;
            bq.b1 = sw / D;
            bq.b2 = 0;
        } else {
            // alpha = r·sin(w)/2, so r acts as 1/Q. For example, r 1.4142 gives Q ≈ 0.707.
            secondOrder(r * sw * 0.5, false);
        }
        break;
    case SECTION_HIGH_PASS:
        if (std::fabs(r) < 1e-6) {
            const double D = firstOrderDenominator();
            bq.b0 = (1 + cw) / D;
            bq.b1 = -(1 + cw) / D;
            bq.b2 = 0;
        } else {
            secondOrder(r * sw * 0.5, true);
        }
        break;
    case SECTION_BUTTERWORTH_LOW_PASS:
    case SECTION_BUTTERWORTH_HIGH_PASS:
        secondOrder(sw * std::sin(kPi * (m + 0.5) / r), code == SECTION_BUTTERWORTH_HIGH_PASS);
        break;
    case SECTION_BESSEL_LOW_PASS:
        // A nonzero m selects the second-order Bessel term 1/(m·s² + r·s + 1). m 0 leaves a
        // first-order term with P = K/r.
        if (std::fabs(m) >= 1e-6) {
            const double G = K * K / m;
            const double H = r * K / m;
            const double D = G + H + 1;
            bq.b0 = G / D;
            bq.b1 = 2 * G / D;
            bq.b2 = G / D;
            bq.a1 = 2 * (G - 1) / D;
            bq.a2 = (G - H + 1) / D;
        } else {
            const double P = K / r;
            bq.b0 = P / (P + 1);
            bq.b1 = P / (P + 1);
            bq.b2 = 0;
            bq.a1 = (P - 1) / (P + 1);
            bq.a2 = 0;
        }
        break;
    case SECTION_BESSEL_HIGH_PASS:
        if (std::fabs(m) >= 1e-6) {
            const double G = m * K * K;
            const double H = r * K;
            const double D = G + H + 1;
            bq.b0 = 1 / D;
            bq.b1 = -2 / D;
            bq.b2 = 1 / D;
            bq.a1 = 2 * (G - 1) / D;
            bq.a2 = (G - H + 1) / D;
        } else {
            const double P = 1 / (r * K);
            bq.b0 = P / (P + 1);
            bq.b1 = -P / (P + 1);
            bq.b2 = 0;
            bq.a1 = (1 - P) / (P + 1);
            bq.a2 = 0;
        }
        break;
    // b1 is zero here, so the a0 test below switches the section off and its row becomes all
    // zeros, which is the 0 dB of a flat filter.
    default: // SECTION_NONE and anything above the list
        bq.b0 = 1;
        bq.b1 = 0;
        bq.b2 = 0;
        bq.a1 = 0;
        bq.a2 = 0;
        break;
    }
    // A section whose b1 vanishes takes no part: its response becomes zeros.
    bq.a0 = std::fabs(bq.b1) >= 1e-6 ? 1 : 0;
    return bq;
}

void biquadResponseDb(const Biquad &bq, const double *cosines, int n, double *out)
{
    // The a0 flag set by designSection makes an inactive section yield 0 dB at every frequency.
    if (bq.a0 < 1e-10) {
        std::fill(out, out + n, 0.0);
        return;
    }
    // |B(e^jω)|² expands to nb + n1·cos ω + n2·cos 2ω, and the same holds for A, so each frequency
    // needs only its cosine. For example, b = a = (1, 0, 0) gives 10·log10(1/1) = 0 dB.
    const double nb = bq.b0 * bq.b0 + bq.b1 * bq.b1 + bq.b2 * bq.b2;
    const double n1 = 2 * (bq.b0 * bq.b1 + bq.b1 * bq.b2);
    const double n2 = 2 * bq.b0 * bq.b2;
    const double da = bq.a0 * bq.a0 + bq.a1 * bq.a1 + bq.a2 * bq.a2;
    const double d1 = 2 * (bq.a0 * bq.a1 + bq.a1 * bq.a2);
    const double d2 = 2 * bq.a0 * bq.a2;
    for (int k = 0; k < n; ++k) {
        const double c = cosines[k];
        // c2 is cos 2ω from the double-angle identity, which avoids a second cosine per point.
        const double c2 = 2 * c * c - 1;
        out[k] = 10 * std::log10((nb + n1 * c + n2 * c2) / (da + d1 * c + d2 * c2));
    }
}

} // namespace filterresponse

using namespace filterresponse;

extern "C" {

// The arrays are sized by capacity, while nFreq may claim more than that. On any failed allocation
// or registration the partly built handle is freed and null is returned.
EqCrossoverDrawHandle *EqCrossoverDrawInit(unsigned char hasHp, unsigned char hasLp, int eqBands,
                                           int nFreq, double fs, int capacity,
                                           const double *freqs)
{
    EqCrossoverDrawHandle *h = new (std::nothrow) EqCrossoverDrawHandle;
    if (!h)
        return nullptr;
    h->hasHp = hasHp;
    h->hasLp = hasLp;
    h->capacity = capacity;
    h->nFreq = nFreq;
    h->eqBands = eqBands;
    h->fs = fs;

    const int cap = arrayLength(h);
    h->freqs = allocZeroed(cap);
    h->cosines = allocZeroed(cap);
    bool ok = h->freqs && h->cosines;
    if (ok && eqBands > 0)
        ok = (h->bank = createBank(eqBands, cap, fs)) != nullptr;
    if (ok && hasHp)
        ok = (h->hp = createSet(1, cap, fs)) != nullptr;
    if (ok && hasLp)
        ok = (h->lp = createSet(0, cap, fs)) != nullptr;
    if (!ok || !registry().add(h)) {
        destroyHandle(h);
        return nullptr;
    }

    // The caller's table holds nFreq entries; no more than the arrays hold are taken.
    const int copied = storedLength(h);
    // With a null table the frequencies stay zero and every cosine becomes 1.
    if (freqs)
        std::memcpy(h->freqs, freqs, static_cast<size_t>(copied) * sizeof(double));
    fillCosines(h, copied);
    return h;
}

void EqCrossoverDrawDestroy(EqCrossoverDrawHandle *handle)
{
    // remove fails for a handle that is not registered, so a second Destroy of the same pointer
    // does nothing.
    if (!registry().remove(handle))
        return;
    destroyHandle(handle);
}

void SetEqPara(EqCrossoverDrawHandle *handle, int band, unsigned char bypass, int type,
               double freq, double gain, double q)
{
    if (!registry().contains(handle))
        return;
    EqBandBank *bank = handle->bank;
    // The band is refused while the table claims more points than a row holds, or when the index
    // falls outside 0..eqBands−1.
    if (!bank || handle->nFreq > bank->rowLength || band < 0 || band >= handle->eqBands)
        return;
    EqBandState &b = bank->bands[band];
    b.bypass = bypass;
    b.type = type;
    b.freq = freq;
    b.gain = gain;
    b.q = q;
    // A bypassed band keeps its old coefficients until computeBand resets them to flat.
    if (!bypass)
        b.coeffs = designEqBand(type, freq, gain, q, bank->fs);
    computeBand(handle, b, storedLength(handle));
}

void SetCrossoverPara(EqCrossoverDrawHandle *handle, unsigned char isHp, unsigned char bypass,
                      int kind, double freq, double x)
{
    if (!registry().contains(handle))
        return;
    // Any nonzero isHp selects the high-pass set. A set that Init did not create is ignored.
    CrossoverSectionSet *set = isHp ? handle->hp : handle->lp;
    // Like the bands, a set refuses to compute while the table claims more than it holds.
    if (!set || handle->nFreq > set->capacity)
        return;
    set->freq = freq;
    set->bypass = bypass;
    set->kind = kind;
    // x is only stored; computeSet does not read it.
    set->x = x;
    computeSet(handle, *set, storedLength(handle));
}

void SetFreqTable(EqCrossoverDrawHandle *handle, int count, const double *freqs)
{
    if (!registry().contains(handle))
        return;
    // This refuses a count above capacity, a count equal to the current nFreq, and a null table
    // with a positive count. A count of 0 is accepted and empties the table.
    if (count < 0 || count > handle->capacity || count == handle->nFreq || (!freqs && count > 0))
        return;
    if (count > 0)
        std::memcpy(handle->freqs, freqs, static_cast<size_t>(count) * sizeof(double));
    // The cosines come first, then every row over count points, and nFreq changes last. The
    // getters therefore never see rows shorter than nFreq claims.
    fillCosines(handle, count);
    if (handle->bank) {
        for (int i = 0; i < handle->bank->count; ++i)
            computeBand(handle, handle->bank->bands[i], count);
    }
    if (handle->hp)
        computeSet(handle, *handle->hp, count);
    if (handle->lp)
        computeSet(handle, *handle->lp, count);
    handle->nFreq = count;
}

// out must hold nFreq values. A bypassed band, an out-of-range band or a missing bank fills it
// with zeros.
void GetEqW(EqCrossoverDrawHandle *handle, int band, double *out)
{
    if (!out || !registry().contains(handle))
        return;
    const int n = outputLength(handle);
    const EqBandBank *bank = handle->bank;
    if (!bank || band < 0 || band >= handle->eqBands || bank->bands[band].bypass) {
        std::fill(out, out + n, 0.0);
        return;
    }
    copyRow(bank->bands[band].response, storedLength(handle), n, out);
}

void GetCrossorW(EqCrossoverDrawHandle *handle, int isHp, double *out)
{
    if (!out || !registry().contains(handle))
        return;
    const int n = outputLength(handle);
    const CrossoverSectionSet *set = isHp ? handle->hp : handle->lp;
    if (!setContributes(set)) {
        std::fill(out, out + n, 0.0);
        return;
    }
    copyRow(set->response, storedLength(handle), n, out);
}

// Summing dB rows gives the response of all active bands and sets in cascade. Points beyond the
// stored length stay 0.
void GetW(EqCrossoverDrawHandle *handle, double *out)
{
    if (!out || !registry().contains(handle))
        return;
    const int n = outputLength(handle);
    const int stored = storedLength(handle);
    std::fill(out, out + n, 0.0);
    if (const EqBandBank *bank = handle->bank) {
        for (int i = 0; i < bank->count; ++i) {
            const EqBandState &b = bank->bands[i];
            if (b.bypass)
                continue;
            for (int k = 0; k < stored; ++k)
                out[k] += b.response[k];
        }
    }
    for (const CrossoverSectionSet *set : {handle->hp, handle->lp}) {
        if (!setContributes(set))
            continue;
        for (int k = 0; k < stored; ++k)
            out[k] += set->response[k];
    }
}

// The addition is done in unsigned 32-bit arithmetic, so it wraps modulo 2³² instead of
// overflowing a signed int. For example, INT_MAX + 1 becomes INT_MIN.
int Add(int a, int b)
{
    return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

} // extern "C"
