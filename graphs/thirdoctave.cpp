/*
 * Converts between Hz and positions on the third-octave slider scale, interpolating linearly
 * between neighbouring table entries.
 */
#include "graphs/thirdoctave.h"

const double kThirdOctaveFrequencies[kThirdOctaveCount] = {
    20,   25,   31.5, 40,   50,   63,   80,   100,  125,   160,   200,
    250,  315,  400,  500,  630,  800,  1000, 1250, 1600,  2000,  2500,
    3150, 4000, 5000, 6300, 8000, 10000, 12500, 16000, 20000,
};

int frequencyToSliderPos(double hz)
{
    const double *t = kThirdOctaveFrequencies;
    if (hz < t[0])
        return 0;
    if (!(hz < t[kThirdOctaveCount - 1]))
        return kThirdOctaveSliderMaximum + kThirdOctaveStepsPerBand;
    // An exact table frequency starts its interval: look for the first entry above hz.
    int upper = 1;
    // Stops by index 30 at the latest, since hz is below the last entry, so k + 1 stays inside the
    // table.
    while (!(t[upper] > hz))
        ++upper;
    const int k = upper - 1;
    // Example: 1100 Hz lies between 1000 and 1250, so k = 17 and pos = (17 + 100 / 250) * 200 =
    // 3480.
    const double pos = (k + (hz - t[k]) / (t[k + 1] - t[k])) * kThirdOctaveStepsPerBand;
    return static_cast<int>(pos);
}

double sliderPosToFrequency(int pos)
{
    if (pos < 0)
        pos = 0;
    if (pos >= kThirdOctaveSliderMaximum)
        return kThirdOctaveFrequencies[kThirdOctaveCount - 1];
    // Positions of 6000 and above have returned already, so k + 1 is at most 30; 3480 gives k =
    // 17, r = 80 and 1000 + 0.4 * 250 = 1100 Hz.
    const int k = pos / kThirdOctaveStepsPerBand;
    const int r = pos % kThirdOctaveStepsPerBand;
    const double *t = kThirdOctaveFrequencies;
    return t[k] + (static_cast<double>(r) / kThirdOctaveStepsPerBand) * (t[k + 1] - t[k]);
}
