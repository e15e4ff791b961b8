#pragma once

class QDialog;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

// The scene name dialog's form: title strip with the cross, the name field, OK and CANCEL.
class Ui_SceneNameDialog
{
public:
    QFrame *frame = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QPushButton *closePushButton = nullptr;
    QLabel *label = nullptr;
    QLineEdit *lineEdit = nullptr;
    QPushButton *okBtn = nullptr;
    QPushButton *cancelBtn = nullptr;

    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);
};
