#pragma once

#include <QVector>

class QFrame;
class QLabel;
class QPushButton;
class QSpinBox;
class QWidget;

// The noise-suppression page's form: the local-input column and the level panel. The channel
// buttons are kept per channel (index 0..15 is input1Btn..input16Btn).
class Ui_AnsWidget
{
public:
    QFrame *frame_3 = nullptr;
    QFrame *frame_4 = nullptr;
    QLabel *label_11 = nullptr;
    QVector<QPushButton *> inputBtns;
    QPushButton *input96Btn = nullptr;
    QFrame *frame = nullptr;
    QLabel *label = nullptr;
    QFrame *frame_2 = nullptr;
    QSpinBox *ansSpinBox = nullptr;
    QPushButton *upPushButton = nullptr;
    QPushButton *downPushButton = nullptr;
    QPushButton *activeBtn = nullptr;

    void setupUi(QWidget *page);
    void retranslateUi(QWidget *page);
};
