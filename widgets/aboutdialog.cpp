#include "widgets/aboutdialog.h"

#include "forms/aboutdialogform.h"
#include "widgets/framelessdrag.h"

#include <QEvent>
#include <QLabel>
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
    // Flags before the form: set later, they re-parent the dialog and restyle all its widgets.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    ui->setupUi(this);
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
    FramelessDrag::press(lastMousePos, event);
}

void AboutDialog::mouseMoveEvent(QMouseEvent *event)
{
    FramelessDrag::move(this, lastMousePos, event);
}

void AboutDialog::paintEvent(QPaintEvent *event)
{
    FramelessDrag::keepFixedSize(this, event, QSize(kWidth, kHeight));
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
