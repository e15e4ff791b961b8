#ifndef THIRDOCTAVE_H
#define THIRDOCTAVE_H

// The shared scale of every frequency slider: 200 positions between neighbouring entries of
// the 31 ISO third-octave frequencies from 20 Hz to 20 kHz, linear inside each pair.

constexpr int kThirdOctaveCount = 31;
constexpr int kThirdOctaveStepsPerBand = 200;
// The slider's range is 0 to this; 20 kHz and above map one interval beyond it.
constexpr int kThirdOctaveSliderMaximum = (kThirdOctaveCount - 1) * kThirdOctaveStepsPerBand;

extern const double kThirdOctaveFrequencies[kThirdOctaveCount];

// Position for a frequency in Hz: 0 below 20 Hz, 6200 at or above 20 kHz (and for NaN),
// else truncated toward zero.
int frequencyToSliderPos(double hz);
// Frequency in Hz for a position; positions outside 0..6000 are taken as the nearer end.
double sliderPosToFrequency(int pos);

#endif
