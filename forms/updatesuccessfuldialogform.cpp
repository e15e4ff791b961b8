/*
 * Builds the upgrade success notice using layouts rather than fixed positions. A vertical layout
 * holds the message label above a horizontal row of spacer, OK button and spacer. One sheet on the
 * dialog styles the label and button by their object names. The OK button is wired to accept()
 * before connectSlotsByName runs.
 */
#include "forms/updatesuccessfuldialogform.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

void Ui_UpdateSuccessfulDialog::setupUi(QDialog *dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("UpdateSuccessfulDialog"));
    dialog->resize(400, 176);
    QFont dialogFont;
    dialogFont.setFamily(QStringLiteral("Arial"));
    dialog->setFont(dialogFont);
    // One sheet for the notice and its two children: the console keeps a score of these
    // notices, and each sheet of its own is parsed and applied by itself.
    dialog->setStyleSheet(QStringLiteral(
        "QDialog#UpdateSuccessfulDialog\n{\n\tbackground-color: #ffffff;\n\tborder-style:solid;\n"
        "\tborder-width:1px;\n\tborder-color: #ffffff;\n\tborder-radius: 10px;\n}\n"
        "QLabel#label\n{\n\tcolor: #000000;\n\tfont-size: 16px;\n}\n"
        "QPushButton#pushButton\n{\n\tcolor: #ededed;\n\tfont-size: 16px;\n"
        "\tborder-image: url(:/images/update/button_hl.png);\n}\n"
        "QPushButton#pushButton:pressed\n{\n\tborder-image: url(:/images/update/button.png);\n}"));

    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    // -1 keeps the style's default margin on the left, right and bottom, and only the top margin
    // is set to 20 pixels.
    verticalLayout->setContentsMargins(-1, 20, -1, -1);

    QFont textFont;
    textFont.setFamily(QStringLiteral("Arial Unicode MS"));

    label = new QLabel(dialog);
    // The dialog's sheet selects QLabel#label and QPushButton#pushButton, so renaming either
    // object drops its styling.
    label->setObjectName(QStringLiteral("label"));
    label->setFont(textFont);
    label->setAlignment(Qt::AlignCenter);
    verticalLayout->addWidget(label);

    // This layout is created without a parent. addLayout at the end of the row puts it under the
    // vertical layout.
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    // Two equal expanding spacers share the spare width, which keeps the button centred.
    horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout->addItem(horizontalSpacer);

    pushButton = new QPushButton(dialog);
    pushButton->setObjectName(QStringLiteral("pushButton"));
    pushButton->setMinimumSize(QSize(80, 28));
    pushButton->setFont(textFont);
    horizontalLayout->addWidget(pushButton);

    horizontalSpacer_2 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout->addItem(horizontalSpacer_2);
    verticalLayout->addLayout(horizontalLayout);

    retranslateUi(dialog);
    // The string-based connection is resolved at run time. A click calls accept(), which closes
    // the dialog with the Accepted result.
    QObject::connect(pushButton, SIGNAL(clicked()), dialog, SLOT(accept()));
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_UpdateSuccessfulDialog::retranslateUi(QDialog *dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("UpdateSuccessfulDialog", "Dialog"));
    label->setText(QCoreApplication::translate(
        "UpdateSuccessfulDialog",
        "The software upgrade is successful, \nplease reconnect the device after restarting!"));
    pushButton->setText(QCoreApplication::translate("UpdateSuccessfulDialog", "OK"));
}
