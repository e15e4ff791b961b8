/*
 * Declares the main window's form, Ui_MainWindow, as raw widget pointers that stay null until
 * setupUi builds the widgets on a QMainWindow; retranslateUi then sets their texts. Two X-macro
 * tables generate most members. KELVANE_METERS yields one MeterGraph pointer per meter.
 * KELVANE_FADER_STRIPS yields seven pointers per strip: the frames and labels under their listed
 * names, plus a slider, a mute button and a spin box whose names are pasted from the channel
 * number. The tables also carry position data, which the member declarations here do not use.
 */
#pragma once

// Forward declarations are enough because every member is a pointer; code that dereferences them
// needs the full Qt headers.
class FormSheet;
class MeterGraph;
class QDoubleSpinBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QMainWindow;
class QMenuBar;
class QPushButton;
class QScrollArea;
class QSlider;
class QSpacerItem;
class QStackedWidget;
class QToolBar;
class QVBoxLayout;
class QWidget;

// The 32 fader strips: channel, index k in its area (x = 20 + 70 k), and the object names of
// the strip frame, the fader frame, the scale label and the number label.
#define KELVANE_FADER_STRIPS(X) \
    X(0, 0, frame_4, frame_5, label_1, label) \
    X(1, 1, frame_6, frame_7, label_2, label_3) \
    X(2, 2, frame_8, frame_9, label_4, label_5) \
    X(3, 3, frame_10, frame_11, label_6, label_7) \
    X(4, 4, frame_12, frame_13, label_8, label_9) \
    X(5, 5, frame_14, frame_15, label_10, label_11) \
    X(6, 6, frame_16, frame_17, label_12, label_13) \
    X(7, 7, frame_18, frame_19, label_14, label_15) \
    X(8, 8, frame_20, frame_21, label_16, label_17) \
    X(9, 9, frame_22, frame_23, label_18, label_19) \
    X(10, 10, frame_24, frame_25, label_20, label_21) \
    X(11, 11, frame_26, frame_27, label_22, label_23) \
    X(12, 12, frame_28, frame_29, label_24, label_25) \
    X(13, 13, frame_30, frame_31, label_26, label_27) \
    X(14, 14, frame_32, frame_33, label_28, label_29) \
    X(15, 15, frame_34, frame_68, label_64, label_65) \
    X(100, 0, frame_69, frame_70, label_66, label_67) \
    X(101, 1, frame_71, frame_72, label_68, label_69) \
    X(102, 2, frame_73, frame_74, label_70, label_71) \
    X(103, 3, frame_75, frame_76, label_72, label_73) \
    X(104, 4, frame_77, frame_78, label_74, label_75) \
    X(105, 5, frame_89, frame_90, label_86, label_87) \
    X(106, 6, frame_91, frame_92, label_88, label_89) \
    X(107, 7, frame_93, frame_94, label_90, label_91) \
    X(108, 8, frame_95, frame_96, label_92, label_93) \
    X(109, 9, frame_97, frame_98, label_94, label_95) \
    X(110, 10, frame_99, frame_100, label_96, label_97) \
    X(111, 11, frame_123, frame_124, label_120, label_121) \
    X(112, 12, frame_125, frame_126, label_122, label_123) \
    X(113, 13, frame_127, frame_128, label_124, label_125) \
    X(114, 14, frame_129, frame_130, label_126, label_127) \
    X(115, 15, frame_131, frame_132, label_128, label_129)

// The 32 meters: name, group frame (1..4) and index within the group (x = 20 i).
#define KELVANE_METERS(X) \
    X(input1Meter, 1, 0) X(input2Meter, 1, 1) X(input3Meter, 1, 2) X(input4Meter, 1, 3) \
    X(input5Meter, 1, 4) X(input6Meter, 1, 5) X(input7Meter, 1, 6) X(input8Meter, 1, 7) \
    X(input9Meter, 2, 0) X(input10Meter, 2, 1) X(input11Meter, 2, 2) X(input12Meter, 2, 3) \
    X(input13Meter, 2, 4) X(input14Meter, 2, 5) X(input15Meter, 2, 6) X(input16Meter, 2, 7) \
    X(output1Meter, 3, 0) X(output2Meter, 3, 1) X(output3Meter, 3, 2) X(output4Meter, 3, 3) \
    X(output5Meter, 3, 4) X(output6Meter, 3, 5) X(output7Meter, 3, 6) X(output8Meter, 3, 7) \
    X(output9Meter, 4, 0) X(output10Meter, 4, 1) X(output11Meter, 4, 2) X(output12Meter, 4, 3) \
    X(output13Meter, 4, 4) X(output14Meter, 4, 5) X(output15Meter, 4, 6) X(output16Meter, 4, 7)

// The main window's form, built in code: meter band, page buttons, the page stack in its
// scroll area, and the fader band with 16 input and 16 output strips.
class Ui_MainWindow
{
public:
    // Every pointer stays null until setupUi assigns it, so retranslateUi and any other use must
    // come after setupUi.
    QWidget *centralWidget = nullptr;
    QVBoxLayout *verticalLayout_2 = nullptr;
    QVBoxLayout *verticalLayout = nullptr;

    QFrame *allMeterFrame = nullptr;
    QHBoxLayout *horizontalLayout_3 = nullptr;
    QFrame *frame_36 = nullptr;
    QFrame *inputMeterFrame = nullptr;
    QFrame *meter1 = nullptr;
    QFrame *meter2 = nullptr;
    QSpacerItem *horizontalSpacer = nullptr;
    QFrame *frame_37 = nullptr;
    QLabel *logoLabel = nullptr;
    QSpacerItem *horizontalSpacer_2 = nullptr;
    QFrame *frame_35 = nullptr;
    QFrame *outputMeterFrame = nullptr;
    QFrame *meter3 = nullptr;
    QFrame *meter4 = nullptr;
// Only the name is used here, so group and index do not affect the declarations.
#define KELVANE_METER_MEMBER(name, group, index) MeterGraph *name = nullptr;
    // Expands to 32 MeterGraph pointers, input1Meter through output16Meter, in table order.
    KELVANE_METERS(KELVANE_METER_MEMBER)
#undef KELVANE_METER_MEMBER

    QFrame *MainFrame = nullptr;
    QVBoxLayout *verticalLayout_3 = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QSpacerItem *horizontalSpacer_3 = nullptr;
    QFrame *frame = nullptr;
    QPushButton *generalBtn = nullptr;
    QPushButton *inputBtn = nullptr;
    QPushButton *autoAudioBtn = nullptr;
    QPushButton *AECBtn = nullptr;
    QPushButton *ANSBtn = nullptr;
    QPushButton *matrixBtn = nullptr;
    QPushButton *outputBtn = nullptr;
    QPushButton *feedBSBtn = nullptr;
    QSpacerItem *horizontalSpacer_4 = nullptr;

    QScrollArea *mainScrollArea = nullptr;
    QWidget *scrollAreaWidgetContents_3 = nullptr;
    QVBoxLayout *verticalLayout_4 = nullptr;
    QStackedWidget *mainStackedWidget = nullptr;

    QFrame *volFrame = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QScrollArea *inputScrollArea = nullptr;
    QWidget *scrollAreaWidgetContents = nullptr;
    QFrame *frame_3 = nullptr;
    QScrollArea *outputScrollArea = nullptr;
    QWidget *scrollAreaWidgetContents_2 = nullptr;
// Token pasting builds names from the channel number as written: channel 5 gives chan5Slider,
// mute5Btn and chan5DoubleSpinBox, and channel 103 gives chan103Slider. k is unused here. Each
// channel number must be unique, or members would be declared twice.
#define KELVANE_STRIP_MEMBERS(ch, k, stripFrame, faderFrame, scaleLabel, numberLabel) \
    QFrame *stripFrame = nullptr; \
    QFrame *faderFrame = nullptr; \
    QLabel *scaleLabel = nullptr; \
    QSlider *chan##ch##Slider = nullptr; \
    QPushButton *mute##ch##Btn = nullptr; \
    QDoubleSpinBox *chan##ch##DoubleSpinBox = nullptr; \
    QLabel *numberLabel = nullptr;
    // Expands to 32 strips of 7 pointers each, 224 members. Channels are 0..15 and 100..115, so
    // the second band's names start at chan100Slider rather than continuing at 16.
    KELVANE_FADER_STRIPS(KELVANE_STRIP_MEMBERS)
#undef KELVANE_STRIP_MEMBERS

    QFrame *frame_2 = nullptr;
    QMenuBar *menuBar = nullptr;
    QToolBar *mainToolBar = nullptr;

    // Creates every widget on the given window; it must run before retranslateUi or any member
    // use.
    void setupUi(QMainWindow *window);
    void retranslateUi(QMainWindow *window);

private:
    void setupMeters();
    // The FormSheet is passed by reference, so any rules added here land in the caller's sheet
    // rather than in a copy.
    void setupStrips(QWidget *content, bool outputs, FormSheet &sheet);
};
