#pragma once

class QString;

// Numbers of the unit's replies and of configuration files, one rule for both and for every
// field: C locale, blanks around the number ignored.
// - A text that stands for no finite number ("nan", "inf" or "-inf" in any case, a real
//   beyond a double) is unreadable: the functions return false and leave the value as it was.
// - A text that does not parse gives 0 (for a whole number, also a real such as "2.5").
// - A whole number beyond int is the nearer int limit.
// What a value then means, and its range, is the reader's.

bool readWhole(const QString &text, int *value);
bool readReal(const QString &text, double *value);
// A switch: set for a whole number other than 0, cleared for 0 (or a text that does not
// parse); false, and *on untouched, when the text is no finite number.
bool readSwitch(const QString &text, bool *on);

// True for the text of a number that is not finite.
bool isNonFiniteText(const QString &text);
