#pragma once

#include <QByteArray>
#include <QDialog>
#include <QDomElement>

// The unit's RS-232 port settings.
class SerialDialog : public QDialog
{
    Q_OBJECT
public:
    explicit SerialDialog(QWidget *parent = nullptr);
    ~SerialDialog() override;

    void applyUartReply(const QDomElement &element);

signals:
    void sendCmdSignal(QByteArray cmd);
};
