/*
 * Holds the pointers to the update dialog's widgets. Each is null until setupUi creates it, and
 * retranslateUi must not run before that. canselPushButton is the button whose text retranslateUi
 * sets to "CLOSE".
 */
#pragma once

class QDialog;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpacerItem;
class QWidget;

// The firmware update dialog's form: title strip, version field, firmware file field,
// UPDATE and CLOSE.
class Ui_UpdateDialog
{
public:
    QFrame *frame = nullptr;
    QWidget *layoutWidget = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QLabel *label_3 = nullptr;
    QSpacerItem *horizontalSpacer = nullptr;
    QPushButton *closePushButton = nullptr;
    QLabel *label = nullptr;
    QLineEdit *versionLineEdit = nullptr;
    QLabel *label_2 = nullptr;
    QLineEdit *firmwareLineEdit = nullptr;
    QPushButton *browsePushButton = nullptr;
    QPushButton *updatePushButton = nullptr;
    QPushButton *canselPushButton = nullptr;

    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);
};
