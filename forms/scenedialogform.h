#pragma once

class QDialog;
class QFrame;
class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QTableWidget;

// The scene dialog's form: title strip with the cross, the scene table and six buttons.
class Ui_SceneDialog
{
public:
    QFrame *frame = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QPushButton *closePushButton = nullptr;
    QGroupBox *groupBox = nullptr;
    QTableWidget *tableWidget = nullptr;
    QPushButton *loadBtn = nullptr;
    QPushButton *upLoadBtn = nullptr;
    QPushButton *downLoadBtn = nullptr;
    QPushButton *changeNameBtn = nullptr;
    QPushButton *saveBtn = nullptr;
    QPushButton *resetBtn = nullptr;

    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);
};
