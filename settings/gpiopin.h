#pragma once

#include <QByteArray>

// How a GPIO pin is used; not on the wire (a received HGpio sets it from its type).
enum GpioDirection {
    GPIO_DISABLED = 0,
    GPIO_INPUT = 1,
    GPIO_OUTPUT = 2
};

// What a pin shows (0..3, outputs) or triggers (4..7, inputs); "type" of HGpio.
enum GpioType {
    GPIO_SCENE_DISPLAY = 0,
    GPIO_LEVEL_DISPLAY = 1,
    GPIO_CHAN_MUTE_DISPLAY = 2,
    GPIO_SYS_MUTE_DISPLAY = 3,
    GPIO_SCENE_SETTING = 4,
    GPIO_LEVEL_SETTING = 5,
    GPIO_CHAN_MUTE_SETTING = 6,
    GPIO_SYS_MUTE_SETTING = 7
};

// "opt" of HGpio, and the lamp state of the pin; 0 is a disabled pin.
enum GpioOption {
    GPIO_OUT_LOW_ELSE_HIGH = 1,
    GPIO_OUT_HIGH_ELSE_LOW = 2,
    GPIO_RISING_EDGE = 3,
    GPIO_FALLING_EDGE = 4,
    GPIO_RISING_MUTE_FALLING_UNMUTE = 5,
    GPIO_FALLING_MUTE_RISING_UNMUTE = 6
};

// One pin's configuration.
struct GpioPin
{
    int direction = GPIO_OUTPUT;
    int type = GPIO_SCENE_DISPLAY;
    int option = 0;
    // Scene types: scene index 0..7; level and channel-mute types: channel number.
    int chnl = 0;
    // Level display: limit in dB; level setting: signed gain step in dB.
    int value = 0;
};

// The HGpio command of pin no; empty for an enabled pin whose type is unknown.
QByteArray gpioPinCommand(int no, const GpioPin &pin);
