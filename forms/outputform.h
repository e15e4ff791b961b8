#pragma once

class QComboBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QStackedWidget;
class QToolButton;
class QWidget;

// The output page's form: the page stack with the channel strip as page 0, and the side menu
// with the page buttons and the output selector.
class Ui_Output
{
public:
    QHBoxLayout *horizontalLayout = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QWidget *outputPage = nullptr;
    QFrame *contentFrame = nullptr;
    QPushButton *invrtBtn2 = nullptr;
    QPushButton *invrtBtn = nullptr;
    QPushButton *muteBtn2 = nullptr;
    QPushButton *muteBtn = nullptr;
    QFrame *sideFrame = nullptr;
    QFrame *channelFrame = nullptr;
    QLabel *label_70 = nullptr;
    QLabel *currentChannelLabel = nullptr;
    QToolButton *upToolButton = nullptr;
    QToolButton *downToolButton = nullptr;
    QPushButton *outputBtn = nullptr;
    QFrame *channelFrame_2 = nullptr;
    QLabel *label_71 = nullptr;
    QComboBox *chanComboBox = nullptr;
    QPushButton *twoWayBtn = nullptr;
    QPushButton *graphicEQBtn = nullptr;
    QPushButton *delayBtn = nullptr;
    QPushButton *limiterBtn = nullptr;

    void setupUi(QWidget *form);
    void retranslateUi(QWidget *form);
};
