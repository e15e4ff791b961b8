#include "settings/gpiodialog.h"

#include "settings/settingsdialogframe.h"

#include <QLocale>

namespace {

// Decimal in the C locale; anything else reads as 0.
int number(const QString &text)
{
    return QLocale::c().toInt(text);
}

bool knownType(int type)
{
    return type >= GPIO_SCENE_DISPLAY && type <= GPIO_SYS_MUTE_SETTING;
}

} // namespace

GpioDialog::GpioDialog(QWidget *parent)
    : QDialog(parent)
{
    resize(800, 700);
    SettingsDialogFrame::setUp(this);
    pins.resize(kPinCount);
    currentPin = 0;
}

GpioDialog::~GpioDialog() = default;

void GpioDialog::applyGpioReply(const QDomElement &e)
{
    if (e.tagName() != QLatin1String("HGpio") || !e.hasAttribute(QStringLiteral("no")))
        return;
    const int n = number(e.attribute(QStringLiteral("no")));
    // Eight pins and eight lamps: any other number touches neither.
    if (n < 0 || n >= pins.size())
        return;
    GpioPin &pin = pins[n];
    int state = 0;
    const int opt = number(e.attribute(QStringLiteral("opt")));
    if (!e.hasAttribute(QStringLiteral("opt")) || opt == 0) {
        pin.direction = GPIO_DISABLED;
    } else if (!e.hasAttribute(QStringLiteral("type"))) {
        state = opt;
    } else {
        const int t = number(e.attribute(QStringLiteral("type")));
        pin.type = t;
        state = opt;
        if (knownType(t)) {
            pin.option = opt;
            const QString text = e.text();
            const bool hasChnl = e.hasAttribute(QStringLiteral("chnl"));
            switch (t) {
            case GPIO_SCENE_DISPLAY:
            case GPIO_SCENE_SETTING:
                pin.chnl = text.isEmpty() ? 0 : number(text) - 1;
                break;
            case GPIO_LEVEL_DISPLAY:
            case GPIO_LEVEL_SETTING:
                if (hasChnl)
                    pin.chnl = number(e.attribute(QStringLiteral("chnl")));
                pin.value = text.isEmpty() ? 0 : number(text);
                break;
            case GPIO_CHAN_MUTE_DISPLAY:
            case GPIO_CHAN_MUTE_SETTING:
                if (hasChnl)
                    pin.chnl = number(e.attribute(QStringLiteral("chnl")));
                break;
            default:
                break;
            }
            pin.direction = t <= GPIO_SYS_MUTE_DISPLAY ? GPIO_OUTPUT : GPIO_INPUT;
        }
    }
    emit gpioStatusChanged(n, state);
}

void GpioDialog::sendAllPins()
{
    for (int no = 0; no < pins.size(); ++no) {
        const GpioPin &pin = pins.at(no);
        emit gpioStatusChanged(no, pin.direction == GPIO_DISABLED ? 0 : pin.option);
        emit sendCmdSignal(gpioPinCommand(no, pin));
    }
}

void GpioDialog::writeGpioConfig(QDomDocument &doc, QDomElement &gpio)
{
    for (int no = 0; no < pins.size(); ++no) {
        const GpioPin &pin = pins.at(no);
        QDomElement e = doc.createElement(QStringLiteral("HGpio"));
        e.setAttribute(QStringLiteral("no"), no);
        if (pin.direction == GPIO_DISABLED) {
            e.setAttribute(QStringLiteral("opt"), QStringLiteral("0"));
        } else if (knownType(pin.type)) {
            e.setAttribute(QStringLiteral("opt"), pin.option);
            e.setAttribute(QStringLiteral("type"), pin.type);
            switch (pin.type) {
            case GPIO_SCENE_DISPLAY:
            case GPIO_SCENE_SETTING:
                e.appendChild(doc.createTextNode(QString::number(pin.chnl + 1)));
                break;
            case GPIO_LEVEL_DISPLAY:
            case GPIO_LEVEL_SETTING:
                e.setAttribute(QStringLiteral("chnl"), pin.chnl);
                e.appendChild(doc.createTextNode(QString::number(pin.value)));
                break;
            case GPIO_CHAN_MUTE_DISPLAY:
            case GPIO_CHAN_MUTE_SETTING:
                e.setAttribute(QStringLiteral("chnl"), pin.chnl);
                break;
            default:
                break;
            }
        }
        gpio.appendChild(e);
    }
}

void GpioDialog::readGpioConfig(QDomDocument &, QDomElement &gpio)
{
    if (gpio.tagName() != QLatin1String("gpio"))
        return;
    for (QDomElement child = gpio.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        if (child.tagName() == QLatin1String("HGpio"))
            applyGpioReply(child);
    }
    sendAllPins();
}
