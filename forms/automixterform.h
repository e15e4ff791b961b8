#pragma once

#include <QVector>

class MeterGraph;
class QDoubleSpinBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSlider;
class QSpinBox;
class QWidget;

// The automixer page's form: 16 input strips in a scroll area and the output section beside it.
// Strip widgets are kept per input (index 0..15); the page finds them there.
class Ui_AutoMixter
{
public:
    QFrame *frame = nullptr;
    QScrollArea *inputScrollArea = nullptr;
    QWidget *scrollAreaWidgetContents = nullptr;

    QVector<QFrame *> chanFrames;
    QVector<QFrame *> meterFrames;
    QVector<QLabel *> faderScales;
    QVector<MeterGraph *> inputMeterWidgets;
    QVector<QSlider *> inputSliders;
    QVector<QLabel *> meterScales; // the input meters' marks, over the faders
    QVector<QLineEdit *> inputLineEdits;
    QVector<QDoubleSpinBox *> inputSpinBoxes;
    QVector<QFrame *> priorityFrames;
    QVector<QSpinBox *> inputPrySpinBoxes;
    QVector<QLabel *> priorityCaptions;
    QVector<QPushButton *> muteBtns;
    QVector<QPushButton *> autoBtns;
    QVector<QFrame *> separators; // after strips 0..14

    QFrame *frame_7 = nullptr;
    QFrame *frame_62 = nullptr;
    QLabel *label_256 = nullptr;
    QSlider *amOutSlider = nullptr;
    QFrame *frame_9 = nullptr;
    QLabel *label_17 = nullptr;
    MeterGraph *meterWidget = nullptr;
    QDoubleSpinBox *amOutDoubleSpinBox = nullptr;
    QLabel *label_13 = nullptr;

    void setupUi(QWidget *page);
    void retranslateUi(QWidget *page);
};
