#include "settings/serialdialog.h"

SerialDialog::SerialDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
}

SerialDialog::~SerialDialog() = default;

void SerialDialog::applyUartReply(const QDomElement &) {}
