#pragma once

class QDialog;
class QLabel;

// The update progress box's form: the animation above the do-not-power-off notice.
class Ui_UpdateProgressDialog
{
public:
    QLabel *label = nullptr;
    QLabel *label_2 = nullptr;

    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);
};
