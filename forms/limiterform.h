#pragma once

class MeterGraph;
class QDoubleSpinBox;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QSlider;
class QSpinBox;
class QWidget;

// The limiter editor's form: threshold and release pairs and ACTIVE on the left, the
// gain-reduction bar and the output meter on the right.
class Ui_Limiter
{
public:
    QFrame *frame_4 = nullptr;
    QFrame *contentFrame = nullptr;
    QLabel *label_5 = nullptr;
    QLabel *titlLabel = nullptr;
    QFrame *frame = nullptr;
    QLabel *label = nullptr;
    QDoubleSpinBox *thrdDoubleSpinBox = nullptr;
    QSlider *thrdSlider = nullptr;
    QFrame *line = nullptr;
    QLabel *label_6 = nullptr;
    QSpinBox *rlstmSpinBox = nullptr;
    QSlider *rlstmSlider = nullptr;
    QPushButton *activePushBtn = nullptr;
    QFrame *frame_10 = nullptr;
    QLabel *label_14 = nullptr;
    QFrame *frame_11 = nullptr;
    QLabel *label_16 = nullptr;
    QProgressBar *grProgressBar = nullptr;
    QLabel *label_15 = nullptr;
    QFrame *frame_12 = nullptr;
    QLabel *label_17 = nullptr;
    MeterGraph *meterWidget = nullptr;

    void setupUi(QWidget *form);
    void retranslateUi(QWidget *form);
};
