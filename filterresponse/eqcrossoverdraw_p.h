#ifndef EQCROSSOVERDRAW_P_H
#define EQCROSSOVERDRAW_P_H

// The inside of an EqCrossoverDrawHandle and the design steps, for the library itself and for
// tests that look at what a setter stored.

#include "filterresponse/eqcrossoverdraw.h"

namespace filterresponse {

struct Biquad
{
    double a0 = 1, a1 = 0, a2 = 0;
    double b0 = 1, b1 = 0, b2 = 0;
};

struct EqBandState
{
    unsigned char bypass = 1;
    int type = EQ_DESIGN_PEAKING_OCTAVES;
    double freq = 1000;
    double gain = 0;
    double q = 1;
    Biquad coeffs;
    double *response = nullptr; // this band's row in the bank's block
};

struct EqBandBank
{
    int count = 0;
    int rowLength = 0;
    double fs = 0;
    double *rows = nullptr;      // count x rowLength dB values
    EqBandState *bands = nullptr;
};

enum SectionDesign {
    SECTION_NONE = 0,
    SECTION_LOW_PASS = 1,
    SECTION_HIGH_PASS = 2,
    SECTION_BUTTERWORTH_LOW_PASS = 3,
    SECTION_BUTTERWORTH_HIGH_PASS = 4,
    SECTION_BESSEL_LOW_PASS = 5,
    SECTION_BESSEL_HIGH_PASS = 6
};

enum { kSectionsPerSet = 4 };

struct CrossoverSectionSet
{
    unsigned char kindOffset = 0; // 1 turns every low-pass design code into its high-pass twin
    unsigned char bypass = 1;
    int capacity = 0;
    int kind = 0;
    double freq = 0;
    double fs = 0;
    double x = 0;
    unsigned char sectionInactive[kSectionsPerSet] = {1, 1, 1, 1};
    Biquad sections[kSectionsPerSet];
    double *response = nullptr; // capacity dB values
    double *scratch = nullptr;  // capacity values
};

// How one kind lays out its four sections.
struct SectionPlan
{
    int baseCode[kSectionsPerSet];
    double r[kSectionsPerSet];
    double m[kSectionsPerSet];
    unsigned char inactive[kSectionsPerSet];
};

// The plan of a crossover kind; a kind outside the list gets four inactive sections.
SectionPlan sectionPlan(int kind);
// One biquad of an equaliser band at the sample rate fs.
Biquad designEqBand(int type, double freq, double gain, double q, double fs);
// One crossover section; `code` already includes the set's kind offset.
Biquad designSection(int code, double r, double m, double freq, double fs);
// 10·log10(|B|²/|A|²) over the first n frequencies, from the cosines of ω at each of them.
void biquadResponseDb(const Biquad &bq, const double *cosines, int n, double *out);

} // namespace filterresponse

struct EqCrossoverDrawHandle
{
    unsigned char hasHp = 0;
    unsigned char hasLp = 0;
    int capacity = 0;
    int nFreq = 0;
    int eqBands = 0;
    double fs = 0;
    double *freqs = nullptr;   // capacity Hz values
    double *cosines = nullptr; // cos(2π·f/fs) of every table frequency, kept with the table
    filterresponse::EqBandBank *bank = nullptr;
    filterresponse::CrossoverSectionSet *hp = nullptr;
    filterresponse::CrossoverSectionSet *lp = nullptr;
};

#endif
