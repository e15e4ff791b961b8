#pragma once

class HPLPFilterGraph;
class QComboBox;
class QDoubleSpinBox;
class QFrame;
class QLabel;
class QPushButton;
class QSlider;
class QWidget;

// The 2-way crossover editor's form: the response plot on top, the high-pass section's
// controls in the left half below it and the low-pass section's in the right half.
class Ui_HPLPFilter
{
public:
    QFrame *contentFrame = nullptr;
    QLabel *titleLabel = nullptr;
    QFrame *mainFrame = nullptr;
    HPLPFilterGraph *graphWidget = nullptr;

    QLabel *label_7 = nullptr;
    QDoubleSpinBox *hpFrequencyDoubleSpinBox = nullptr;
    QFrame *frame = nullptr;
    QLabel *label_9 = nullptr;
    QSlider *hpFrequencySlider = nullptr;
    QLabel *label_3 = nullptr;
    QComboBox *hpTypeComboBox = nullptr;
    QLabel *label_4 = nullptr;
    QComboBox *hpSlopeComboBox = nullptr;
    QPushButton *hpActiveBtn = nullptr;

    QLabel *label_8 = nullptr;
    QDoubleSpinBox *lpFrequencyDoubleSpinBox = nullptr;
    QFrame *frame_2 = nullptr;
    QLabel *label_11 = nullptr;
    QSlider *lpFrequencySlider = nullptr;
    QLabel *label_5 = nullptr;
    QComboBox *lpTypeComboBox = nullptr;
    QLabel *label_6 = nullptr;
    QComboBox *lpSlopeComboBox = nullptr;
    QPushButton *lpActiveBtn = nullptr;

    void setupUi(QWidget *form);
    void retranslateUi(QWidget *form);
};
