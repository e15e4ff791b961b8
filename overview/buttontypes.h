#pragma once

#include <QMetaType>

// What an overview button stands for.
enum BUTTONTYPE {
    BT_INPUT = 0,
    BT_OUTPUT = 1,
    BT_GEQ = 2,
    BT_LPF = 3,
    BT_HPF = 4,
    BT_EXP = 5,
    BT_COMP = 6,
    BT_AGC = 7,
    BT_DELAY = 8,
    BT_TWOWAY = 9,
    BT_LIM = 10,
    BT_AUDIOMIXER = 11,
    BT_MATRIXMIXER = 12,
    BT_AEC = 13,
    BT_ANS = 14,
    BT_FBS = 15,
    BT_DUCKER = 16
};

// What was done with it.
enum EXTRABUTTONTYPE {
    EBT_OPEN = 0,
    EBT_MUTE = 1,
    EBT_ACTIVE = 2
};

Q_DECLARE_METATYPE(BUTTONTYPE)
Q_DECLARE_METATYPE(EXTRABUTTONTYPE)
