#pragma once

class QDialog;
class QDoubleSpinBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class FormSheet;
class QScrollArea;
class QSlider;
class QSpacerItem;
class QToolButton;
class QWidget;

// The groups dialog's form: two membership grids (inputs above, outputs below) of four group
// rows by sixteen channel columns, and two panels of four group strips (mute, fader, level).
// Side 0 is the inputs, side 1 the outputs; row r is group A + r.
class Ui_HGroupManager
{
public:
    static constexpr int kSides = 2;
    static constexpr int kRows = 4;
    static constexpr int kColumns = 16;

    QFrame *frame_100 = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QSpacerItem *horizontalSpacer = nullptr;
    QPushButton *closePushButton = nullptr;

    QFrame *frame = nullptr;
    QFrame *frame_2 = nullptr;
    QFrame *frame_3 = nullptr;
    QScrollArea *scrollArea = nullptr;
    QWidget *scrollAreaWidgetContents = nullptr;
    QLabel *label_96 = nullptr;
    QFrame *frame_101 = nullptr;
    QFrame *frame_102 = nullptr;
    QScrollArea *scrollArea_2 = nullptr;
    QWidget *scrollAreaWidgetContents_7 = nullptr;
    QLabel *label_97 = nullptr;

    QScrollArea *inputScrollArea = nullptr;
    QWidget *scrollAreaWidgetContents_4 = nullptr;
    QScrollArea *inputScrollArea_2 = nullptr;
    QWidget *scrollAreaWidgetContents_6 = nullptr;

    // Grids, by side, row and column (chan<N>LineEdit, chan<N>Group<X>TBtn).
    QLineEdit *channelHeaders[kSides][kColumns] = {};
    QLineEdit *rowLabels[kSides][kRows] = {};
    QToolButton *memberButtons[kSides][kRows][kColumns] = {};

    // Strips, by side and row.
    QFrame *stripFrames[kSides][kRows] = {};
    QFrame *innerFrames[kSides][kRows] = {};
    QLabel *scaleLabels[kSides][kRows] = {};
    QSlider *sliders[kSides][kRows] = {};
    QPushButton *muteButtons[kSides][kRows] = {};
    QDoubleSpinBox *spinBoxes[kSides][kRows] = {};
    QLabel *nameLabels[kSides][kRows] = {};

    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);

private:
    // The grid's and the strips' widgets are built into holder (see setScrollContent).
    void setupGrid(int side, QFrame *rowFrame, QWidget *contents, QWidget *holder,
                   FormSheet &sheet);
    void setupStrips(int side, QWidget *holder, FormSheet &sheet);
};
