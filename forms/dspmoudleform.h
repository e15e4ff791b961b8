#pragma once

class QFrame;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class QWidget;

// The widgets of one input or output strip. The block arrays are indexed in
// the order the cells are created: inputs EQ, COMP, AGC, EXP; outputs 2-WAY,
// DELAY, LIM, EQ.
struct DspStripUi
{
    enum InputBlock { InGeq = 0, InComp, InAgc, InExp };
    enum OutputBlock { OutTwoway = 0, OutDelay, OutLim, OutGeq };
    static constexpr int BlockCount = 4;

    QFrame *frame = nullptr; // inputNFrame / outputNFrame
    QFrame *nameCell = nullptr;
    QPushButton *muteBtn = nullptr;
    QPushButton *channelBtn = nullptr;
    QLineEdit *lineEdit = nullptr;
    QFrame *blockCell[BlockCount] = {};
    QPushButton *activeBtn[BlockCount] = {};
    QPushButton *openBtn[BlockCount] = {};
};

// The overview page's form, built in code: a fixed picture of the 16 input
// strips, the automixer, the three conferencing blocks, the matrix mixer and
// the 16 output strips.
class Ui_DspMoudle
{
public:
    static constexpr int StripCount = 16;

    QFrame *frame = nullptr;
    QScrollArea *scrollArea = nullptr;
    QWidget *scrollAreaWidgetContents = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    DspStripUi input[StripCount];
    QPushButton *audioMixerBtn = nullptr;
    QPushButton *matrixMixerBtn = nullptr;
    QScrollArea *scrollArea_2 = nullptr;
    QWidget *scrollAreaWidgetContents_2 = nullptr;
    QVBoxLayout *verticalLayout_2 = nullptr;
    DspStripUi output[StripCount];
    QFrame *frame_151 = nullptr;
    QPushButton *fbsActiveBtn = nullptr;
    QPushButton *fbsBtn = nullptr;
    QFrame *frame_148 = nullptr;
    QPushButton *aecActiveBtn = nullptr;
    QPushButton *aecBtn = nullptr;
    QFrame *frame_158 = nullptr;
    QPushButton *ansActiveBtn = nullptr;
    QPushButton *ansBtn = nullptr;

    void setupUi(QWidget *DspMoudle);
    void retranslateUi(QWidget *DspMoudle);
};
