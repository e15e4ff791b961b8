#pragma once

class QComboBox;
class QDoubleSpinBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;
class QStackedWidget;
class QToolButton;
class QWidget;

// The input page's form, built in code: the page stack whose page 0 carries the channel strip
// (gain, polarity, phantom power, mute, test-signal generator) and the side frame with the page
// buttons and the channel selector.
class Ui_Input
{
public:
    QHBoxLayout *horizontalLayout = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QWidget *inputPage = nullptr;

    QFrame *frame = nullptr;
    QLabel *gainLabel = nullptr;
    QFrame *gainBoxFrame = nullptr;
    QPushButton *upGainPushButton = nullptr;
    QSpinBox *gainSpinBox = nullptr;
    QPushButton *downGainPushButton = nullptr;
    QPushButton *invrtBtn = nullptr;
    QPushButton *phpowBtn = nullptr;
    QPushButton *muteBtn = nullptr;
    QLabel *sourceLabel = nullptr;
    QPushButton *whiteBtn = nullptr;
    QPushButton *pinkBtn = nullptr;
    QPushButton *sineBtn = nullptr;
    QDoubleSpinBox *frequencyDubSBox = nullptr;
    QSlider *frequencySlider = nullptr;
    QLabel *frequencyScaleLabel = nullptr;
    QLabel *levelLabel = nullptr;
    QDoubleSpinBox *ngLevelDubSBox = nullptr;
    QSlider *ngLevelSlider = nullptr;
    QLabel *ngLevelScaleLabel = nullptr;

    QFrame *sideFrame = nullptr;
    QPushButton *inputBtn = nullptr;
    QPushButton *expanderBtn = nullptr;
    QPushButton *graphicEQBtn = nullptr;
    QPushButton *compressorBtn = nullptr;
    QPushButton *agcBtn = nullptr;
    QLabel *chanLabel = nullptr;
    QComboBox *chanComboBox = nullptr;
    QFrame *channelFrame = nullptr;
    QLabel *chanLabel_2 = nullptr;
    QLabel *currentChannelLabel = nullptr;
    QToolButton *upToolButton = nullptr;
    QToolButton *downToolButton = nullptr;

    void setupUi(QWidget *Input);
    void retranslateUi(QWidget *Input);
};
