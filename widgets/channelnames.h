#pragma once

#include <QString>

class QLineEdit;

// The names the unit's channels carry until the operator renames them.

// Input 0..15: "IN1".."IN12", then "Dante In1".."Dante In4".
QString defaultInputName(int input);

// Output 0..15: "OUT1".."OUT12", then "Dante Out1".."Dante Out4".
QString defaultOutputName(int output);

// A channel's name field shows the start of a name too long for it whenever the operator is
// not editing it: a line edit would show the end, where its cursor stays. From now on, and
// each time the operator leaves the field.
void showNameStart(QLineEdit *field);

// Puts name in a channel's name field and shows its start, unless the operator is editing
// the field. An unchanged field is left alone: a name the operator is typing there comes
// back from the main window, and the cursor stays where it is.
void setChannelNameText(QLineEdit *field, const QString &name);
