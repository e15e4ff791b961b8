#include "link/updateprogressdialog.h"

#include "forms/updateprogressdialogform.h"
#include "widgets/moviewhileshown.h"

#include <QEvent>
#include <QLabel>
#include <QMovie>

UpdateProgressDialog::UpdateProgressDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_UpdateProgressDialog)
{
    // Flags before the form: set later, they re-parent the dialog and restyle all its widgets.
    setWindowFlags(Qt::SplashScreen);
    ui->setupUi(this);
    setWindowOpacity(0.7);
    m_movie = new QMovie(QStringLiteral(":/images/update/update.gif"), QByteArray(), this);
    ui->label->setMovie(m_movie);
    playMovieWhileShown(m_movie, this);
}

UpdateProgressDialog::~UpdateProgressDialog()
{
    delete ui;
}

void UpdateProgressDialog::dismiss()
{
    QDialog::reject();
}

void UpdateProgressDialog::reject()
{
}

void UpdateProgressDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // Clearing the label's text drops its movie; give it back so the animation goes on.
        ui->label->setMovie(m_movie);
    }
}
