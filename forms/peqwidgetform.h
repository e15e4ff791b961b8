#pragma once

class ParametricEQ;
class QComboBox;
class QDoubleSpinBox;
class QFrame;
class QLabel;
class QPushButton;
class QSlider;
class QWidget;

// The parametric equaliser's form: the response plot with ACTIVE beside it, and below it one
// column per band through the rows TYPE, FREQ(Hz), GAIN(dB), Q and ON/OFF. The band controls
// are named band1... to band8...; the arrays hold them by band index 0..7.
class Ui_PeqWidget
{
public:
    static constexpr int kBands = 8;

    QFrame *contentFrame = nullptr;
    QLabel *titlLabel = nullptr;
    QFrame *graphFrame = nullptr;
    ParametricEQ *peqWidget = nullptr;
    QPushButton *activePushBtn = nullptr;
    QLabel *label = nullptr;
    QFrame *freqFrame = nullptr;
    QLabel *label_2 = nullptr;
    QFrame *gainFrame = nullptr;
    QLabel *label_3 = nullptr;
    QFrame *qFrame = nullptr;
    QPushButton *pushButton = nullptr;
    QLabel *label_6 = nullptr;

    QComboBox *typeComboBox[kBands] = {};
    QDoubleSpinBox *freqDoubleSpinBox[kBands] = {};
    QSlider *freqSlider[kBands] = {};
    QDoubleSpinBox *gainDoubleSpinBox[kBands] = {};
    QSlider *gainSlider[kBands] = {};
    QDoubleSpinBox *qValueDoubleSpinBox[kBands] = {};
    QSlider *qValueSlider[kBands] = {};
    QPushButton *bandActivePushBtn[kBands] = {};

    void setupUi(QWidget *form);
    void retranslateUi(QWidget *form);
};
