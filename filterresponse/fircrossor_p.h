#ifndef FIRCROSSOR_P_H
#define FIRCROSSOR_P_H

// The inside of a FirCrossorHandle, for the library and for tests.

#include "filterresponse/fircrossor.h"

struct FirCrossorHandle
{
    double *coefficients = nullptr;     // taps values
    float *coefficientsFloat = nullptr; // the same, rounded
    int taps = 0;
    double cutoff1 = 0; // cycles per sample
    double cutoff2 = 0;
    int type = 0;
    int spare = 0; // stored, never used
};

#endif
