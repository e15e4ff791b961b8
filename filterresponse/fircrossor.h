#ifndef FIRCROSSOR_H
#define FIRCROSSOR_H

/* Linear-phase FIR low-pass, high-pass and band-pass design at 48000 Hz (rectangular
   truncation of the ideal impulse response), and the magnitude and phase response of FIR
   coefficients. Calls with a null or already destroyed handle do nothing. */

#include "filterresponse/filterresponse_export.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct FirCrossorHandle FirCrossorHandle;

enum FirCrossorType {
    FIR_LOW_PASS = 1,
    FIR_HIGH_PASS = 2,
    FIR_BAND_PASS = 3
};

/* Number of points of the phase response and its frequency axis. */
enum { FIR_PHASE_POINTS = 512 };

/* Creates a handle of `taps` coefficients (none for taps <= 0), stores it in *out and
   returns its coefficients, zero until the first design. Returns null and leaves *out
   alone when nothing could be allocated or out is null. The second argument is unused. */
FILTERRESPONSE_API double *FirCrossorInit(FirCrossorHandle **out, int ignored, int taps);
/* Designs the coefficients for type (FirCrossorType; any other type keeps the last design)
   with cut-offs f1 and f2 in Hz, and writes them to the text file "FirH" in the working
   directory, one "%10f" line each. Returns 0 when the file was written, else -1. */
FILTERRESPONSE_API int FirCrossorSetPara(FirCrossorHandle *handle, int type, int spare, double f1,
                                         double f2);
FILTERRESPONSE_API void FirCrossorDestroy(FirCrossorHandle *handle);
/* Magnitude in dB of the `taps` coefficients h at each of the nFreq frequencies. */
FILTERRESPONSE_API void FirFreqResponse(double fs, int taps, int nFreq, double *outDb,
                                        const float *h, const double *freqs);
/* Writes FIR_PHASE_POINTS values to each of freqAxis (Hz, 0 to just below fs/2) and
   phaseOut (radians, bins 0 to 511 of the 1024-point DFT of h). */
FILTERRESPONSE_API void FirPhaseResponse(double fs, const float *h, double *freqAxis,
                                         double *phaseOut, int taps);

#ifdef __cplusplus
}
#endif

#endif
