#include "settings/commanddialog.h"

CommandDialog::CommandDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
}

CommandDialog::~CommandDialog() = default;
