/*
 * Declares the widget pointers setupUi fills for the echo-canceller page, grouped by panel in
 * layout order. Every pointer starts null and is valid only after setupUi. retranslateUi and the
 * page style sheet read these members. The widgets are owned by their Qt parents, not by this
 * struct.
 */
#pragma once

#include <QVector>

class MeterGraph;
class QCheckBox;
class QDoubleSpinBox;
class QFrame;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;
class QWidget;

// The echo-canceller page's form: five panels side by side (local inputs, nonlinear
// processing, noise suppression, reference inputs, reference level). Channel buttons are
// kept per channel (index 0..15 is input1Btn..input16Btn, refInput1Btn..refInput16Btn).
class Ui_AecWidget
{
public:
    QFrame *frame_3 = nullptr;

    QFrame *frame_4 = nullptr;
    QLabel *label_11 = nullptr;
    // The order of this vector is the order pageSheet hands on for the channel-button rules.
    QVector<QPushButton *> inputBtns;
    QPushButton *input96Btn = nullptr;

    QFrame *frame_2 = nullptr;
    QLabel *label_3 = nullptr;
    QCheckBox *softCheckBox = nullptr;
    QCheckBox *mediumCheckBox = nullptr;
    QCheckBox *aggressiveCheckBox = nullptr;
    QLabel *label = nullptr;
    QLabel *label_2 = nullptr;
    QLabel *label_4 = nullptr;
    QPushButton *activeBtn = nullptr;

    QFrame *frame = nullptr;
    QLabel *label_5 = nullptr;
    QFrame *frame_5 = nullptr;
    QSpinBox *ansSpinBox = nullptr;
    QPushButton *upPushButton = nullptr;
    QPushButton *downPushButton = nullptr;
    QPushButton *ansActiveBtn = nullptr;

    QFrame *frame_6 = nullptr;
    QLabel *label_12 = nullptr;
    QVector<QPushButton *> refInputBtns;

    QFrame *frame_7 = nullptr;
    QLabel *label_13 = nullptr;
    QFrame *frame_9 = nullptr;
    QLabel *label_17 = nullptr;
    // MeterGraph is only forward-declared here, so code that uses its members must include its own
    // header.
    MeterGraph *meterWidget = nullptr;
    QFrame *frame_62 = nullptr;
    QLabel *label_256 = nullptr;
    QSlider *refSlider = nullptr;
    QDoubleSpinBox *refDoubleSpinBox = nullptr;

    void setupUi(QWidget *page);
    void retranslateUi(QWidget *page);
};
