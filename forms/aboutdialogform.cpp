/*
 * Builds the about dialog by hand on a 288 × 176 white dialog: a grey title strip across the top,
 * a 14 px close-cross button at the strip's right end, an empty version line and a centred OK
 * button. setupUi creates every widget before calling retranslateUi, which writes their texts
 * through the members and needs them non-null. The close cross rejects the dialog and OK accepts
 * it.
 */
#include "forms/aboutdialogform.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>

void Ui_AboutDialog::setupUi(QDialog *dialog)
{
    // An object name the caller has already set is kept.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("AboutDialog"));
    dialog->resize(288, 176);
    QFont font;
    font.setFamily(QStringLiteral("Arial Unicode MS"));
    dialog->setFont(font);
    dialog->setStyleSheet(QStringLiteral("background-color: #ffffff"));

    label = new QLabel(dialog);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(QRect(0, 0, 288, 30));
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("background-color: #ededed;\ncolor: #000000;\nfont-size: 16px;"));
    label->setAlignment(Qt::AlignCenter);

    closePushButton = new QPushButton(dialog);
    closePushButton->setObjectName(QStringLiteral("closePushButton"));
    // 260 + 14 = 274 leaves 14 px to the 288 px right edge, and y 7 keeps the 14 px cross inside
    // the 30 px strip.
    closePushButton->setGeometry(QRect(260, 7, 14, 14));
    closePushButton->setFont(font);
    closePushButton->setStyleSheet(QStringLiteral(
        "QPushButton\n{\n\tborder-image: url(:/images/update/x_black.png);\n"
        "\tbackground-color: rgba(0,0,0,0);\n}\n\n"
        "QPushButton:hover\n{\n\tborder-image: url(:/images/update/x1.png);\n}"));

    versionLabel = new QLabel(dialog);
    versionLabel->setObjectName(QStringLiteral("versionLabel"));
    versionLabel->setGeometry(QRect(30, 60, 228, 24));
    versionLabel->setFont(font);

    okPushButton = new QPushButton(dialog);
    okPushButton->setObjectName(QStringLiteral("okPushButton"));
    // 104 + 80 / 2 = 144, half of 288, so OK is centred horizontally.
    okPushButton->setGeometry(QRect(104, 130, 80, 28));
    okPushButton->setFont(font);
    okPushButton->setStyleSheet(QStringLiteral(
        "QPushButton\n{\n\tcolor: #ededed;\n\tfont-size: 16px;\n"
        "\tborder-image: url(:/images/update/button_hl.png)\n}\n\n"
        "QPushButton:pressed\n{\n\tcolor: #ededed;\n\tfont-size: 16px;\n"
        "\tborder-image: url(:/images/update/button.png)\n}"));

    retranslateUi(dialog);
    QObject::connect(closePushButton, SIGNAL(clicked()), dialog, SLOT(reject()));
    QObject::connect(okPushButton, SIGNAL(clicked()), dialog, SLOT(accept()));
    // This runs last, so every named child already exists when on_name_signal slots are matched.
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_AboutDialog::retranslateUi(QDialog *dialog)
{
    dialog->setWindowTitle(QString());
    label->setText(QCoreApplication::translate("AboutDialog", "About"));
    closePushButton->setText(QString());
    // The version line is cleared on every call, so text set after setupUi is lost on a
    // retranslation.
    versionLabel->setText(QString());
    okPushButton->setText(QCoreApplication::translate("AboutDialog", "OK"));
}
