/*
 * Builds the small dialog that asks for a scene name: the title bar from SettingsDialogFrame, a
 * NAME label beside a line edit limited to ten characters, and OK and CANCEL buttons. setupUi lays
 * these out with fixed geometry and sets their texts through retranslateUi. It then connects OK to
 * accept and both CANCEL and the title bar's cross to reject, so of the three, OK alone accepts.
 */
#include "forms/scenenamedialogform.h"

#include "settings/settingsdialogframe.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>

void Ui_SceneNameDialog::setupUi(QDialog *dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("SceneNameDialog"));
    dialog->resize(280, 150);
    QFont font;
    font.setFamily(QStringLiteral("Arial Unicode MS"));
    dialog->setFont(font);
    dialog->setStyleSheet(QStringLiteral(
        "QDialog#SceneNameDialog\n{\n\tborder: 1px solid gray;\n\tbackground-color: #2a2a2a;\n}"));

    const SettingsDialogFrame::TitleBar bar =
        SettingsDialogFrame::makeTitleBar(dialog, QRect(0, 0, 280, 24), font, false);
    frame = bar.frame;
    frame->setStyleSheet(QStringLiteral(
        "QFrame#frame\n{\n\tborder-image: url(:/images/network/alert-header.png);\t\n}"));
    horizontalLayout_2 = bar.outerLayout;
    horizontalLayout = bar.innerLayout;
    closePushButton = bar.closeButton;

    label = new QLabel(dialog);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(QRect(20, 50, 51, 24));
    label->setFont(font);
    // A sheet without a selector applies to the label itself.
    label->setStyleSheet(QStringLiteral("color: #ededed;\nfont-size: 14px;"));

    lineEdit = new QLineEdit(dialog);
    lineEdit->setObjectName(QStringLiteral("lineEdit"));
    lineEdit->setGeometry(QRect(80, 50, 170, 24));
    lineEdit->setFont(font);
    // A name longer than ten characters cannot be typed, and longer text set on the field is cut
    // to ten.
    lineEdit->setMaxLength(10);
    lineEdit->setStyleSheet(QStringLiteral(
        "QLineEdit\n{\n\tborder: 1px solid #000000;\n\tborder-radius: 2px;\n"
        "\tbackground-color: #252627;\n\tcolor: #ededed;\n\tfont-size: 14px;\n}\n\n"
        "QLineEdit:hover\n{\n\tborder: 1px solid gray;\n}\n\n"
        "QLineEdit:focus\n{\n\tborder: 1px solid #4e71f2;\n}"));

    // One sheet is shared by both buttons: the highlighted image normally, and the plain one while
    // pressed.
    const QString buttonSheet = QStringLiteral(
        "QPushButton\n{\n\tborder-image: url(:/images/update/button_hl.png);\n"
        "\tcolor: #ededed;\n\tfont-size: 14px;\n}\n\n"
        "QPushButton:pressed\n{\n\tborder-image: url(:/images/update/button.png);\n}");
    okBtn = new QPushButton(dialog);
    okBtn->setObjectName(QStringLiteral("okBtn"));
    okBtn->setGeometry(QRect(100, 100, 71, 28));
    okBtn->setFont(font);
    okBtn->setStyleSheet(buttonSheet);
    cancelBtn = new QPushButton(dialog);
    cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    cancelBtn->setGeometry(QRect(180, 100, 71, 28));
    cancelBtn->setFont(font);
    cancelBtn->setStyleSheet(buttonSheet);

    retranslateUi(dialog);
    // String-based connections are resolved at run time; a misspelt signal or slot only prints a
    // warning and leaves the button unconnected.
    QObject::connect(okBtn, SIGNAL(clicked()), dialog, SLOT(accept()));
    QObject::connect(cancelBtn, SIGNAL(clicked()), dialog, SLOT(reject()));
    // The cross in the title bar rejects like CANCEL, so closing from there never counts as a
    // confirmed name.
    QObject::connect(closePushButton, SIGNAL(clicked()), dialog, SLOT(reject()));
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_SceneNameDialog::retranslateUi(QDialog *dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("SceneNameDialog", "Dialog"));
    closePushButton->setText(QString());
    label->setText(QCoreApplication::translate("SceneNameDialog", "NAME"));
    okBtn->setText(QCoreApplication::translate("SceneNameDialog", "OK"));
    cancelBtn->setText(QCoreApplication::translate("SceneNameDialog", "CANCEL"));
}
