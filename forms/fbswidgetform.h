/*
 * Holds, as public pointers, each widget of the feedback-suppressor page: the local-input buttons,
 * the suppressor graph with its band, frequency, gain and level controls and its fix and disable
 * buttons, and the noise-suppression level with its step buttons. Every pointer starts null and
 * stays so until something assigns it, so no member may be used before the page is built; setupUi
 * and retranslateUi take the page widget itself.
 */
#pragma once

#include <QVector>

// Only declared here, so including this header needs none of the widget headers; code that touches
// these widgets must include them itself.
class FeedbackSup;
class QComboBox;
class QDoubleSpinBox;
class QFrame;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;
class QWidget;

// The feedback-suppressor page's form: the local-input column, the suppressor with its band
// graph, and the local noise suppression, side by side in one frame.
class Ui_FbsWidget
{
public:
    QFrame *frame_8 = nullptr;

    // Local inputs.
    QFrame *frame_2 = nullptr;
    QLabel *label_11 = nullptr;
    // Starts empty; indexing it before it is filled is out of range.
    QVector<QPushButton *> inputBtns; // input1Btn..input16Btn, index = channel - 1
    QPushButton *input96Btn = nullptr;

    // The feedback suppressor.
    QFrame *frame = nullptr;
    FeedbackSup *feedBSWidget = nullptr;
    QLabel *label_9 = nullptr;
    QDoubleSpinBox *mxdpDoubleSpinBox = nullptr;
    QSlider *mxdpHorizontalSlider = nullptr;
    QLabel *label_10 = nullptr;
    QPushButton *iswdPushButton = nullptr;
    QLabel *label = nullptr;
    QComboBox *bandComboBox = nullptr;
    QLabel *label_2 = nullptr;
    QDoubleSpinBox *frqDoubleSpinBox = nullptr;
    QLabel *label_3 = nullptr;
    QDoubleSpinBox *gainDoubleSpinBox = nullptr;
    QLabel *label_4 = nullptr;
    QDoubleSpinBox *otcDoubleSpinBox = nullptr;
    QPushButton *resetPushButton = nullptr;
    QFrame *frame_4 = nullptr;
    QLabel *label_8 = nullptr;
    QFrame *frame_3 = nullptr;
    QLabel *label_5 = nullptr;
    QPushButton *fixPushButton = nullptr;
    QFrame *frame_5 = nullptr;
    QLabel *label_6 = nullptr;
    QPushButton *fixAllPushButton = nullptr;
    QFrame *frame_6 = nullptr;
    QLabel *label_7 = nullptr;
    QPushButton *disablePushButton = nullptr;
    QPushButton *disableAllPushButton = nullptr;

    // Local noise suppression.
    QFrame *frame_7 = nullptr;
    QLabel *label_13 = nullptr;
    QFrame *frame_9 = nullptr;
    QSpinBox *ansSpinBox = nullptr;
    QPushButton *upPushButton = nullptr;
    QPushButton *downPushButton = nullptr;
    QPushButton *activeBtn = nullptr;

    void setupUi(QWidget *page);
    void retranslateUi(QWidget *page);
};
