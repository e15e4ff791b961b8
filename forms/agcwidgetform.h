#pragma once

class MeterGraph;
class QCheckBox;
class QDoubleSpinBox;
class QFrame;
class QLabel;
class QPushButton;
class QSlider;
class QWidget;

// The automatic gain control editor's form: the input meter, the content frame with target
// level, ratio, maximum gain and threshold one below the other and ACTIVE (and the hidden
// voice-activity switch), and the output meter, left to right.
class Ui_AgcWidget
{
public:
    QFrame *frame_5 = nullptr;
    QFrame *frame_6 = nullptr;
    QLabel *label_16 = nullptr;
    MeterGraph *inMeterWidget = nullptr;
    QFrame *contentFrame = nullptr;
    QLabel *label_5 = nullptr;
    QLabel *titlLabel = nullptr;
    QFrame *frame_4 = nullptr;
    QLabel *label = nullptr;
    QDoubleSpinBox *lvlDoubleSpinBox = nullptr;
    QSlider *lvlSlider = nullptr;
    QFrame *line = nullptr;
    QLabel *label_2 = nullptr;
    QDoubleSpinBox *rateDoubleSpinBox = nullptr;
    QSlider *rateSlider = nullptr;
    QFrame *line_2 = nullptr;
    QLabel *label_3 = nullptr;
    QDoubleSpinBox *gainDoubleSpinBox = nullptr;
    QSlider *gainSlider = nullptr;
    QFrame *line_3 = nullptr;
    QLabel *label_10 = nullptr;
    QDoubleSpinBox *thrdDoubleSpinBox = nullptr;
    QSlider *thrdSlider = nullptr;
    QPushButton *activePushBtn = nullptr;
    QCheckBox *vadCheckBox = nullptr;
    QLabel *label_4 = nullptr;
    QFrame *frame_7 = nullptr;
    QLabel *label_19 = nullptr;
    MeterGraph *outMeterWidget = nullptr;

    void setupUi(QWidget *form);
    void retranslateUi(QWidget *form);
};
