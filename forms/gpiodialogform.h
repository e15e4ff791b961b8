#pragma once

class QComboBox;
class QDialog;
class QFrame;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QStackedWidget;
class QWidget;

// The GPIO dialog's form: pin selector, direction and type selectors, one parameter page per
// pin type, the lamp legend, SET and CLOSE.
class Ui_GpioDialog
{
public:
    // frame_2 and its two horizontal layouts hold closePushButton_2, a second close button apart
    // from closePushButton further down.
    QFrame *frame_2 = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QPushButton *closePushButton_2 = nullptr;
    QFrame *mainFrame = nullptr;

    QGroupBox *groupBox_17 = nullptr;
    QLabel *label_10 = nullptr, *label_11 = nullptr, *label_19 = nullptr, *label_18 = nullptr,
           *label_21 = nullptr, *label_20 = nullptr, *label_23 = nullptr, *label_22 = nullptr,
           *label_25 = nullptr, *label_24 = nullptr;

    // The pages run in two matching halves: indexes 0 to 3 serve the display types and 4 to 7 the
    // setting types, so page k + 4 repeats page k's topic (scene, level, channel mute, system
    // mute).
    QStackedWidget *settingStackedWidget = nullptr;
    // Page 0: scene display.
    QWidget *page = nullptr;
    QGroupBox *groupBox = nullptr;
    QRadioButton *displaySenceRadioButton1 = nullptr, *displaySenceRadioButton2 = nullptr;
    QGroupBox *groupBox_3 = nullptr;
    QLabel *label_4 = nullptr;
    QComboBox *displaySenceComboBox = nullptr;
    // Page 1: level display.
    QWidget *page_2 = nullptr;
    QGroupBox *groupBox_5 = nullptr;
    QRadioButton *displayLevelRadioButton1 = nullptr, *displayLevelRadioButton2 = nullptr;
    QGroupBox *groupBox_4 = nullptr;
    QLabel *label_5 = nullptr, *label_12 = nullptr, *label_13 = nullptr;
    QRadioButton *displayLevelORadioButton = nullptr, *displayLevelIRadioButton = nullptr;
    QComboBox *displayLevelOComboBox = nullptr, *displayLevelIComboBox = nullptr;
    QSpinBox *displayLevelSpinBox = nullptr;
    QSlider *displayLevelSlider = nullptr;
    // Page 2: channel mute display.
    QWidget *page_5 = nullptr;
    QGroupBox *groupBox_7 = nullptr;
    QRadioButton *displayChanRadioButton1 = nullptr, *displayChanRadioButton2 = nullptr;
    QGroupBox *groupBox_6 = nullptr;
    QLabel *label_6 = nullptr, *label_14 = nullptr;
    QRadioButton *displayChanMuteORadioButton = nullptr, *displayChanMuteIRadioButton = nullptr;
    QComboBox *displayChanMuteOComboBox = nullptr, *displayChanMuteIComboBox = nullptr;
    // Page 3: system mute display.
    QWidget *page_6 = nullptr;
    QGroupBox *groupBox_9 = nullptr;
    QRadioButton *displaySysRadioButton1 = nullptr, *displaySysRadioButton2 = nullptr;
    QGroupBox *groupBox_12 = nullptr;
    // Page 4: scene setting.
    QWidget *page_7 = nullptr;
    QGroupBox *groupBox_11 = nullptr;
    QRadioButton *settingSenceRadioButton1 = nullptr, *settingSenceRadioButton2 = nullptr;
    QGroupBox *groupBox_10 = nullptr;
    QLabel *label_8 = nullptr;
    QComboBox *settingSenceComboBox = nullptr;
    // Page 5: level setting.
    QWidget *page_8 = nullptr;
    QGroupBox *groupBox_13 = nullptr;
    QRadioButton *settingLevelRadioButton1 = nullptr, *settingLevelRadioButton2 = nullptr;
    QGroupBox *groupBox_8 = nullptr;
    QLabel *label_7 = nullptr, *label_15 = nullptr, *label_16 = nullptr;
    QRadioButton *settingLevelORadioButton = nullptr, *settingLevelIRadioButton = nullptr;
    QComboBox *settingLevelOComboBox = nullptr, *settingLevelIComboBox = nullptr;
    QSpinBox *settingLevelSpinBox = nullptr;
    QSlider *settingLevelSlider = nullptr;
    // frame holds the increment and decrement radio buttons. They are the only controls the level
    // setting page has beyond those of the level display page.
    QFrame *frame = nullptr;
    QRadioButton *settingLevelIncRadioButton = nullptr, *settingLevelDecRadioButton = nullptr;
    // Page 6: channel mute setting.
    QWidget *page_9 = nullptr;
    QGroupBox *groupBox_15 = nullptr;
    // The two mute setting pages offer four choice radio buttons, where the matching display pages
    // offer two.
    QRadioButton *settingChanMuteRadioButton1 = nullptr, *settingChanMuteRadioButton2 = nullptr,
                 *settingChanMuteRadioButton3 = nullptr, *settingChanMuteRadioButton4 = nullptr;
    QGroupBox *groupBox_14 = nullptr;
    QLabel *label_9 = nullptr, *label_17 = nullptr;
    QRadioButton *settingChanMuteORadioButton = nullptr, *settingChanMuteIRadioButton = nullptr;
    QComboBox *settingChanMuteOComboBox = nullptr, *settingChanMuteIComboBox = nullptr;
    // Page 7: system mute setting.
    QWidget *page_10 = nullptr;
    QGroupBox *groupBox_16 = nullptr;
    QRadioButton *settingSysMuteRadioButton1 = nullptr, *settingSysMuteRadioButton2 = nullptr,
                 *settingSysMuteRadioButton3 = nullptr, *settingSysMuteRadioButton4 = nullptr;

    // Two pages: page_3 carries the display type combo box and page_4 the setting type one, each
    // captioned by its own label.
    QStackedWidget *typeStackedWidget = nullptr;
    QWidget *page_3 = nullptr;
    QLabel *label_2 = nullptr;
    QComboBox *displayTypeComboBox = nullptr;
    QWidget *page_4 = nullptr;
    QLabel *label_3 = nullptr;
    QComboBox *settingTypeComboBox = nullptr;

    QGroupBox *groupBox_2 = nullptr;
    // The direction choice of out, in and close sits beside gpioComboBox, the pin selector.
    QRadioButton *outRadioButton = nullptr, *inRadioButton = nullptr, *closeRadioButton = nullptr;
    QComboBox *gpioComboBox = nullptr;
    QLabel *label = nullptr;
    QPushButton *setPushButton = nullptr;
    QPushButton *closePushButton = nullptr;
    QFrame *line = nullptr;

    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);
};
