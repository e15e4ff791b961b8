/*
 * Builds the update progress dialog: a 400×240 black window with an empty 300×150 label at the top
 * and a centred two-line notice below it. The top label gets no text or sheet here. retranslateUi
 * clears its text again each time it runs and sets only the notice, under the
 * "UpdateProgressDialog" translation context.
 */
#include "forms/updateprogressdialogform.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QMetaObject>

void Ui_UpdateProgressDialog::setupUi(QDialog *dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("UpdateProgressDialog"));
    dialog->resize(400, 240);
    QFont dialogFont;
    dialogFont.setFamily(QStringLiteral("Arial"));
    dialog->setFont(dialogFont);
    dialog->setStyleSheet(QStringLiteral("QDialog\n{\n\tbackground-color: rgb(0,0,0);\n}"));

    QFont textFont;
    textFont.setFamily(QStringLiteral("Arial Unicode MS"));

    label = new QLabel(dialog);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(QRect(50, 20, 300, 150));
    label->setFont(textFont);

    label_2 = new QLabel(dialog);
    label_2->setObjectName(QStringLiteral("label_2"));
    // The notice spans y 190 to 230, just below the top label, which ends at y 170.
    label_2->setGeometry(QRect(50, 190, 300, 40));
    label_2->setFont(textFont);
    label_2->setStyleSheet(QStringLiteral("color: #ededed;\nfont-size: 16px;"));
    label_2->setAlignment(Qt::AlignCenter);

    retranslateUi(dialog);
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_UpdateProgressDialog::retranslateUi(QDialog *dialog)
{
    dialog->setWindowTitle(QString());
    label->setText(QString());
    label_2->setText(QCoreApplication::translate(
        "UpdateProgressDialog", "The DSP is being upgraded now.\nPlease do not power off!"));
}
