#pragma once

class QDialog;
class QLabel;
class QPushButton;

// The about dialog's form: title strip, close cross, version line and OK.
class Ui_AboutDialog
{
public:
    QLabel *label = nullptr;
    QPushButton *closePushButton = nullptr;
    QLabel *versionLabel = nullptr;
    QPushButton *okPushButton = nullptr;

    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);
};
