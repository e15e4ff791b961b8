#pragma once

#include <QString>

// The names the unit's channels carry until the operator renames them.

// Input 0..15: "IN1".."IN12", then "Dante In1".."Dante In4".
QString defaultInputName(int input);

// Output 0..15: "OUT1".."OUT12", then "Dante Out1".."Dante Out4".
QString defaultOutputName(int output);
