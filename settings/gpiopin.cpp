/*
 * Formats one pin's HGpio command as UTF-8 text: a disabled pin sends only no and opt 0, while an
 * enabled pin adds its type and the fields that type uses, namely a 1-based scene number as text,
 * a chnl attribute, or a level as text.
 */
#include "settings/gpiopin.h"

#include <QString>

QByteArray gpioPinCommand(int no, const GpioPin &pin)
{
    QString cmd;
    if (pin.direction == GPIO_DISABLED) {
        cmd = QStringLiteral("<HGpio no=\"%1\" opt=\"%2\"></HGpio>\n").arg(no).arg(0);
    } else {
        switch (pin.type) {
        case GPIO_SCENE_DISPLAY:
        case GPIO_SCENE_SETTING:
            cmd = QStringLiteral("<HGpio no=\"%1\" opt=\"%2\" type=\"%3\">%4</HGpio>\n")
                      .arg(no).arg(pin.option).arg(pin.type).arg(qint64(pin.chnl) + 1);
            break;
        case GPIO_LEVEL_DISPLAY:
        case GPIO_LEVEL_SETTING:
            cmd = QStringLiteral("<HGpio no=\"%1\" opt=\"%2\" type=\"%3\" chnl=\"%4\">%5</HGpio>\n")
                      .arg(no).arg(pin.option).arg(pin.type).arg(pin.chnl).arg(pin.value);
            break;
        case GPIO_CHAN_MUTE_DISPLAY:
        case GPIO_CHAN_MUTE_SETTING:
            cmd = QStringLiteral("<HGpio no=\"%1\" opt=\"%2\" type=\"%3\" chnl=\"%4\"></HGpio>\n")
                      .arg(no).arg(pin.option).arg(pin.type).arg(pin.chnl);
            break;
        case GPIO_SYS_MUTE_DISPLAY:
        case GPIO_SYS_MUTE_SETTING:
            cmd = QStringLiteral("<HGpio no=\"%1\" opt=\"%2\" type=\"%3\"></HGpio>\n")
                      .arg(no).arg(pin.option).arg(pin.type);
            break;
        default:
            break;
        }
    }
    return cmd.toUtf8();
}
