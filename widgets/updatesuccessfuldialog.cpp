#include "widgets/updatesuccessfuldialog.h"

#include "forms/updatesuccessfuldialogform.h"

#include <QEvent>
#include <QLabel>

UpdateSuccessfulDialog::UpdateSuccessfulDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_UpdateSuccessfulDialog)
{
    // Flags before the form: set later, they re-parent the dialog and restyle all its widgets.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    ui->setupUi(this);
}

UpdateSuccessfulDialog::~UpdateSuccessfulDialog()
{
    delete ui;
}

void UpdateSuccessfulDialog::setMessage(const QString &text)
{
    ui->label->setText(text);
}

void UpdateSuccessfulDialog::showNotice(UpdateSuccessfulDialog *&box, QWidget *owner,
                                        const QString &text)
{
    if (!box)
        box = new UpdateSuccessfulDialog(owner);
    box->setMessage(text);
    box->exec();
}

void UpdateSuccessfulDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // Puts the default text back; owners set theirs again before each showing.
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
