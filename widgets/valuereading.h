#pragma once

#include <QString>

// Numbers that a reply from the unit or a configuration file hands to a page, read in the
// C locale. Whatever arrives, what a page stores, shows, sends and saves stays a finite value
// inside its control's range.
namespace ValueReading {

// A real value for a control of range min..max. A text that is no number reads as 0 (held in
// the range); a non-finite number ("nan", "inf") is no value at all, so `current` stays; a
// finite number beyond the range is held at the range's nearer end.
double real(const QString &text, double current, double min, double max);

// The same for the level boxes and faders, -100..12 dB.
double level(const QString &text, double current);

// A whole number for a control of range min..max, likewise: a text that is no whole number
// reads as 0, a non-finite number leaves `current`, a whole number beyond the range is held
// at its nearer end.
int integer(const QString &text, int current, int min, int max);

} // namespace ValueReading
