#include "widgets/aboutdialog.h"

#include "forms/aboutdialogform.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPushButton>
#include <QShowEvent>

namespace {
const int kWidth = 288;
const int kHeight = 176;
}

AboutDialog::AboutDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_AboutDialog)
    , lastMousePos(0, 0)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(size());
}

AboutDialog::~AboutDialog()
{
    delete ui;
}

void AboutDialog::setVersionText(const QString &text)
{
    ui->versionLabel->setText(text);
}

void AboutDialog::mousePressEvent(QMouseEvent *event)
{
    lastMousePos = event->globalPos();
}

void AboutDialog::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint now = event->globalPos();
    move(pos() + (now - lastMousePos));
    lastMousePos = now;
}

void AboutDialog::paintEvent(QPaintEvent *event)
{
    const QRect r = event->rect();
    if (r.topLeft() == QPoint(0, 0) && r.width() != kWidth && r.height() != kHeight)
        resize(kWidth, kHeight);
}

void AboutDialog::showEvent(QShowEvent *)
{
    // The cross keeps the hover look from the last closing otherwise.
    ui->closePushButton->setAttribute(Qt::WA_UnderMouse, false);
    // Not handed on: the dialog keeps the place it was last shown or dragged to.
}

void AboutDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
