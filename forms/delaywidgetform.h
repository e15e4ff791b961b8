#pragma once

class QDoubleSpinBox;
class QFrame;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;
class QWidget;

// The delay editor's form: the delay time slider with its display, the distance the time
// stands for in feet and metres, and ACTIVE.
class Ui_DelayWidget
{
public:
    QFrame *frame = nullptr;
    QLabel *label_5 = nullptr;
    QLabel *titleLabel = nullptr;
    QFrame *contentFrame = nullptr;
    QLabel *label = nullptr;
    QSlider *delayTimeSlider = nullptr;
    QSpinBox *DelayTimeSpinBox = nullptr;
    QLabel *label_4 = nullptr;
    QDoubleSpinBox *feetTimeDoubleSpinBox = nullptr;
    QLabel *label_9 = nullptr;
    QDoubleSpinBox *meterTimeDoubleSpinBox = nullptr;
    QLabel *label_10 = nullptr;
    QPushButton *activeBtn = nullptr;

    void setupUi(QWidget *form);
    void retranslateUi(QWidget *form);
};
