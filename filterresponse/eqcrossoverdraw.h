#ifndef EQCROSSOVERDRAW_H
#define EQCROSSOVERDRAW_H

/* Magnitude response in dB of an equaliser bank and of a high-pass and a low-pass crossover
   section set, over a caller-supplied frequency table. Every computation happens in the
   setters; the getters only copy or sum the stored rows. A handle is not safe for
   concurrent use; different handles are independent.

   Flags are 8-bit (0 false, anything else true). Calls with a null or already destroyed
   handle do nothing. */

#include "filterresponse/filterresponse_export.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct EqCrossoverDrawHandle EqCrossoverDrawHandle;

/* Equaliser band designs (the `type` of SetEqPara); any other code is a flat band. */
enum EqDesignType {
    EQ_DESIGN_PEAKING = 0,
    EQ_DESIGN_PEAKING_OCTAVES = 1,
    EQ_DESIGN_HIGH_SHELF = 2,
    EQ_DESIGN_LOW_SHELF = 3,
    EQ_DESIGN_HIGH_PASS = 4,
    EQ_DESIGN_LOW_PASS = 5,
    EQ_DESIGN_ALL_PASS = 6,
    EQ_DESIGN_HIGH_PASS_FIXED = 7,
    EQ_DESIGN_LOW_PASS_FIXED = 8,
    EQ_DESIGN_BESSEL_HIGH_PASS = 9,
    EQ_DESIGN_BESSEL_LOW_PASS = 10
};

/* Crossover kinds (the `kind` of SetCrossoverPara): 1..8 Butterworth of that order,
   9..16 Bessel of order kind - 8, 18/20/22/24 Linkwitz-Riley of 12/24/36/48 dB per octave.
   Any other kind gives a flat set. */

FILTERRESPONSE_API EqCrossoverDrawHandle *EqCrossoverDrawInit(unsigned char hasHp,
                                                              unsigned char hasLp,
                                                              int eqBands, int nFreq,
                                                              double fs, int capacity,
                                                              const double *freqs);
FILTERRESPONSE_API void EqCrossoverDrawDestroy(EqCrossoverDrawHandle *handle);
FILTERRESPONSE_API void SetEqPara(EqCrossoverDrawHandle *handle, int band, unsigned char bypass,
                                  int type, double freq, double gain, double q);
FILTERRESPONSE_API void SetCrossoverPara(EqCrossoverDrawHandle *handle, unsigned char isHp,
                                         unsigned char bypass, int kind, double freq,
                                         double x);
FILTERRESPONSE_API void SetFreqTable(EqCrossoverDrawHandle *handle, int count,
                                     const double *freqs);
FILTERRESPONSE_API void GetEqW(EqCrossoverDrawHandle *handle, int band, double *out);
FILTERRESPONSE_API void GetCrossorW(EqCrossoverDrawHandle *handle, int isHp, double *out);
FILTERRESPONSE_API void GetW(EqCrossoverDrawHandle *handle, double *out);
FILTERRESPONSE_API int Add(int a, int b);

#ifdef __cplusplus
}
#endif

#endif
