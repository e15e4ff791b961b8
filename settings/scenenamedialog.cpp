#include "settings/scenenamedialog.h"

#include "forms/scenenamedialogform.h"
#include "settings/settingsdialogframe.h"
#include "widgets/inputrules.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

SceneNameDialog::SceneNameDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_SceneNameDialog)
    , lastMousePos(0, 0)
{
    SettingsDialogFrame::setFrameless(this);
    ui->setupUi(this);
    SettingsDialogFrame::setUp(this);
}

SceneNameDialog::~SceneNameDialog()
{
    // Going: a value typed and not committed is dropped, and no slot of this dialog runs
    // while QDialog and QWidget hide what is left of it.
    dropUncommittedEdits(this);
    delete ui;
}

void SceneNameDialog::setName(const QString &name)
{
    ui->lineEdit->setText(name);
}

QString SceneNameDialog::name() const
{
    return ui->lineEdit->text();
}

void SceneNameDialog::mousePressEvent(QMouseEvent *event)
{
    SettingsDialogFrame::press(lastMousePos, event);
}

void SceneNameDialog::mouseMoveEvent(QMouseEvent *event)
{
    SettingsDialogFrame::move(this, lastMousePos, event);
}

void SceneNameDialog::showEvent(QShowEvent *)
{
    SettingsDialogFrame::clearHover(ui->closePushButton);
}

void SceneNameDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
