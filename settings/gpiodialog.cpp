#include "settings/gpiodialog.h"

GpioDialog::GpioDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
}

GpioDialog::~GpioDialog() = default;

void GpioDialog::applyGpioReply(const QDomElement &element)
{
    const int pin = element.attribute(QStringLiteral("no")).toInt();
    if (pin < 0 || pin >= pinOptions.size())
        return;
    const int option = element.attribute(QStringLiteral("opt")).toInt();
    pinOptions[pin] = option;
    emit gpioStatusChanged(pin, option);
}

void GpioDialog::writeGpioConfig(QDomDocument &doc, QDomElement &gpio)
{
    for (int pin = 0; pin < pinOptions.size(); ++pin) {
        QDomElement element = doc.createElement(QStringLiteral("HGpio"));
        element.setAttribute(QStringLiteral("no"), pin);
        element.setAttribute(QStringLiteral("opt"), pinOptions.at(pin));
        gpio.appendChild(element);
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
    // Every pin is reported again, those the file leaves out as well.
    for (int pin = 0; pin < pinOptions.size(); ++pin)
        emit gpioStatusChanged(pin, pinOptions.at(pin));
}
