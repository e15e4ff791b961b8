#include "settings/gpiodialog.h"

GpioDialog::GpioDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
}

GpioDialog::~GpioDialog() = default;

void GpioDialog::applyGpioReply(const QDomElement &) {}
void GpioDialog::writeGpioConfig(QDomDocument &, QDomElement &) {}
void GpioDialog::readGpioConfig(QDomDocument &, QDomElement &) {}
