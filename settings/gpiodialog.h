/*
 * Declares the dialog that holds the eight pins' GpioPin records and the entry points the rest of
 * the program calls: reply handling, file load and save, and resending all pins. It talks outward
 * through two signals: sendCmdSignal carries HGpio command bytes, and gpioStatusChanged carries a
 * pin number with its lamp state, 0 for disabled.
 */
#pragma once

#include "settings/gpiopin.h"

#include <QByteArray>
#include <QDialog>
#include <QDomDocument>
#include <QDomElement>
#include <QPoint>
#include <QVector>

class QEvent;
class QMouseEvent;
class QShowEvent;
class Ui_GpioDialog;

// The eight GPIO pins of the unit.
class GpioDialog : public QDialog
{
    Q_OBJECT
public:
    explicit GpioDialog(QWidget *parent = nullptr);
    ~GpioDialog() override;

    // Size of pins, and the bound every pin number is checked against.
    static const int kPinCount = 8;

    void applyGpioReply(const QDomElement &e);
    // Stores one HGpio element of a reply or a file into its pin: false when it names none,
    // else the pin and the lamp state it reports.
    bool storeGpioElement(const QDomElement &e, int *pin, int *lampState);
    void sendAllPins();
    void writeGpioConfig(QDomDocument &doc, QDomElement &gpio);
    void readGpioConfig(QDomDocument &doc, QDomElement &gpio);

signals:
    void sendCmdSignal(QByteArray cmd);
    // stauts is the lamp state: the pin's option, or 0 when the pin is disabled.
    void gpioStatusChanged(int gpio, int stauts);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void on_gpioComboBox_activated(int index);
    void on_outRadioButton_clicked(bool checked);
    void on_inRadioButton_clicked(bool checked);
    void on_displayTypeComboBox_activated(int index);
    void on_settingTypeComboBox_activated(int index);
    void on_displayLevelORadioButton_toggled(bool checked);
    void on_displayLevelIRadioButton_toggled(bool checked);
    void on_displayChanMuteORadioButton_toggled(bool checked);
    void on_displayChanMuteIRadioButton_toggled(bool checked);
    void on_settingLevelORadioButton_toggled(bool checked);
    void on_settingLevelIRadioButton_toggled(bool checked);
    void on_settingChanMuteORadioButton_toggled(bool checked);
    void on_settingChanMuteIRadioButton_toggled(bool checked);
    void on_setPushButton_clicked();
    void on_closePushButton_clicked();
    void on_closePushButton_2_clicked();

private:
    friend class TstGpioDialog;
    friend class TstGpioDialogForm;
    friend class TstGpioMainWindow;

    void fillChannelCombos();
    void showPin(int pin);
    void showPinType(int type);

    // Owned by the dialog and deleted in its destructor.
    Ui_GpioDialog *ui;
    QVector<GpioPin> pins;
    // Index into pins of the pin the pages show; SET writes to this pin.
    int currentPin = 0;
    QPoint lastMousePos;
};
