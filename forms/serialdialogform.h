/*
 * Holds the pointers to the serial dialog's widgets. Each one is null until setupUi creates the
 * widget or takes it from the title bar. retranslateUi dereferences these pointers, so it is only
 * valid after setupUi.
 */
#pragma once

class QComboBox;
class QDialog;
class QFrame;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;

// The serial port dialog's form: title strip, five labelled selectors and Save / Reset.
class Ui_SerialDialog
{
public:
    QFrame *frame = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QLabel *label_3 = nullptr;
    QPushButton *closePushButton = nullptr;
    QGroupBox *groupBox = nullptr;
    QLabel *label = nullptr;
    QComboBox *portCmbBox = nullptr;
    QLabel *label_2 = nullptr;
    QComboBox *baudCmbBox = nullptr;
    QLabel *label_4 = nullptr;
    QComboBox *parityCmbBox = nullptr;
    QLabel *label_5 = nullptr;
    QComboBox *dataCmbBox = nullptr;
    QLabel *label_6 = nullptr;
    QComboBox *stopCmbBox = nullptr;
    QPushButton *saveBtn = nullptr;
    QPushButton *resetBtn = nullptr;

    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);
};
