#include "link/updateprogressdialog.h"

#include "forms/updateprogressdialogform.h"

#include <QEvent>
#include <QHideEvent>
#include <QLabel>
#include <QMovie>
#include <QShowEvent>

UpdateProgressDialog::UpdateProgressDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_UpdateProgressDialog)
{
    ui->setupUi(this);
    setWindowFlags(Qt::SplashScreen);
    setWindowOpacity(0.7);
    m_movie = new QMovie(QStringLiteral(":/images/update/update.gif"), QByteArray(), this);
    ui->label->setMovie(m_movie);
}

UpdateProgressDialog::~UpdateProgressDialog()
{
    delete ui;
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

// The animation runs only while the box is up, so a hidden box costs no timer wake-ups.
void UpdateProgressDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_movie->start();
}

void UpdateProgressDialog::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    m_movie->stop();
}
