/*
 * Declares the serial-port dialog and the record of port settings it keeps. An HUart element
 * passed to applyUartReply updates that record. Save and Reset emit sendCmdSignal with one HUart
 * command, and showing the dialog puts the record back on the selectors.
 */
#pragma once

#include <QByteArray>
#include <QDialog>
#include <QDomElement>
#include <QPoint>
#include <QString>

class QEvent;
class QMouseEvent;
class QShowEvent;
class Ui_SerialDialog;

// The last known settings of the unit's serial port.
struct UartSettings
{
    QString baud = QStringLiteral("9600");
    QString data = QStringLiteral("8");
    QString stop = QStringLiteral("1");
    int check = 0; // parity index: 0 NONE, 1 ODD, 2 EVEN
};

// The unit's RS-232 port settings.
class SerialDialog : public QDialog
{
    Q_OBJECT
public:
    explicit SerialDialog(QWidget *parent = nullptr);
    ~SerialDialog() override;

    void applyUartReply(const QDomElement &element);

signals:
    // Carries the UTF-8 bytes of one HUart element ending in a newline.
    void sendCmdSignal(QByteArray cmd);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void on_saveBtn_clicked();
    void on_resetBtn_clicked();
    void on_closePushButton_clicked();

private:
    friend class TstSerialDialog;

    QString buildUartCommand();
    void showSettings();

    Ui_SerialDialog *ui;
    QPoint lastMousePos;
    // Written by buildUartCommand and applyUartReply, and read by showSettings each time the
    // dialog is shown.
    UartSettings uartSettings;
};
