#pragma once

#include <QByteArray>
#include <QDialog>
#include <QDomDocument>
#include <QDomElement>
#include <QVector>

// The option of a GPIO pin, as carried by "opt" of HGpio.
enum GpioOption {
    GPIO_DISABLED = 0,
    GPIO_OUT_LOW_ELSE_HIGH = 1,
    GPIO_OUT_HIGH_ELSE_LOW = 2,
    GPIO_RISING_EDGE = 3,
    GPIO_FALLING_EDGE = 4,
    GPIO_RISING_MUTE_FALLING_UNMUTE = 5,
    GPIO_FALLING_MUTE_RISING_UNMUTE = 6
};

// The eight GPIO pins of the unit.
class GpioDialog : public QDialog
{
    Q_OBJECT
public:
    explicit GpioDialog(QWidget *parent = nullptr);
    ~GpioDialog() override;

    void applyGpioReply(const QDomElement &element);
    void writeGpioConfig(QDomDocument &doc, QDomElement &gpio);
    void readGpioConfig(QDomDocument &doc, QDomElement &gpio);

signals:
    void sendCmdSignal(QByteArray cmd);
    void gpioStatusChanged(int gpio, int stauts);

private:
    // The option of each pin 0..7.
    QVector<int> pinOptions = QVector<int>(8, GPIO_DISABLED);
};
