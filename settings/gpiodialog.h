#pragma once

#include "settings/gpiopin.h"

#include <QByteArray>
#include <QDialog>
#include <QDomDocument>
#include <QDomElement>
#include <QVector>

// The eight GPIO pins of the unit.
class GpioDialog : public QDialog
{
    Q_OBJECT
public:
    explicit GpioDialog(QWidget *parent = nullptr);
    ~GpioDialog() override;

    static const int kPinCount = 8;

    void applyGpioReply(const QDomElement &e);
    void sendAllPins();
    void writeGpioConfig(QDomDocument &doc, QDomElement &gpio);
    void readGpioConfig(QDomDocument &doc, QDomElement &gpio);

signals:
    void sendCmdSignal(QByteArray cmd);
    void gpioStatusChanged(int gpio, int stauts);

private:
    friend class TstGpioDialog;

    QVector<GpioPin> pins;
    int currentPin = 0;
};
