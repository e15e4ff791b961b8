#include "widgets/updatesuccessfuldialog.h"

#include "forms/updatesuccessfuldialogform.h"

#include <QEvent>
#include <QLabel>

UpdateSuccessfulDialog::UpdateSuccessfulDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_UpdateSuccessfulDialog)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
}

UpdateSuccessfulDialog::~UpdateSuccessfulDialog()
{
    delete ui;
}

void UpdateSuccessfulDialog::setMessage(const QString &text)
{
    ui->label->setText(text);
}

void UpdateSuccessfulDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // Puts the default text back; owners set theirs again before each showing.
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
