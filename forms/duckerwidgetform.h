#pragma once

#include <array>

class QFrame;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;
class QWidget;

// The ducker's form: inside one panel the trigger inputs in two columns, then attack,
// release, threshold and duck level as slider and box rows; ACTIVE below the panel and the
// bottom bar along the page's foot. The four Mic buttons sit on the page, disabled.
class Ui_DuckerWidget
{
public:
    static constexpr int kTriggerButtons = 16;
    // Keys 0..3, the Mic inputs: disabled, and hidden by the page.
    static constexpr int kMicInputs = 4;

    QFrame *frame = nullptr;
    QLabel *label_5 = nullptr;
    QFrame *frame_2 = nullptr;
    QFrame *line = nullptr;
    QLabel *label = nullptr;
    QSlider *atktmSlider = nullptr;
    QSpinBox *atktmSpinBox = nullptr;
    QLabel *label_2 = nullptr;
    QSlider *rlstmSlider = nullptr;
    QSpinBox *rlstmSpinBox = nullptr;
    QLabel *label_3 = nullptr;
    QSlider *thrdSlider = nullptr;
    QSpinBox *thrdSpinBox = nullptr;
    QLabel *label_4 = nullptr;
    QSlider *lvlSlider = nullptr;
    QSpinBox *lvlSpinBox = nullptr;
    QPushButton *activeBtn = nullptr;
    QLabel *label_13 = nullptr;
    // input1Btn .. input16Btn, in key order (key k stands for input k + 1).
    std::array<QPushButton *, kTriggerButtons> inputBtn{};

    void setupUi(QWidget *form);
    void retranslateUi(QWidget *form);
};
