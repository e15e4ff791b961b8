#pragma once

class QDoubleSpinBox;
class QFrame;
class QLabel;
class QLineEdit;
class QSlider;
class QToolButton;
class QString;
class QWidget;

// The matrix page's form, built in code: 20 source columns (inputs 1..16, then the AM, AFC,
// AEC and ANS buses) of 16 crosspoint cells, the submix column, the name row and the level
// band with one fader and one level box per source. Arrays are indexed by column (0..19)
// and row (0..15); every widget carries its designed object name.
class Ui_MatrixWidget
{
public:
    static constexpr int ColumnCount = 20;
    static constexpr int RowCount = 16;

    QFrame *centerFrame = nullptr;
    QFrame *columnFrame[ColumnCount] = {};             // chan1_1 .. chan16_1, am_out1, afc_out, ..
    QToolButton *crosspoint[ColumnCount][RowCount] = {}; // chan<N>Sub<K>TBtn, amOutSub<K>TBtn, ..
    QLineEdit *nameEdit[ColumnCount] = {};             // chan<N>LineEdit, amOutLineEdit, ..
    QFrame *sub1 = nullptr;
    QToolButton *submix[RowCount] = {};                // submix<K>TBtn
    QFrame *levelFrame = nullptr;
    QFrame *spinBoxFrame = nullptr;
    QDoubleSpinBox *spinBox[ColumnCount] = {};         // chan<N>DoubleSpinBox, amOutDoubleSpinBox, ..
    QFrame *sliderFrame = nullptr;
    QFrame *faderFrame[ColumnCount] = {};              // chan<N>Frame, amOutFrame, ..
    QLabel *scaleLabel[ColumnCount] = {};              // label_239 .. label_254, label_256 .. 259
    QSlider *slider[ColumnCount] = {};                 // chan<N>Slider, amOutSlider, ..
    QToolButton *clearBtn = nullptr;

    // The prefix of a column's object names: "chan1" .. "chan16", "amOut", "afcOut", ...
    static QString columnPrefix(int column);
    // The matrix model's source key of a column: 0..15, then 96..99.
    static int columnSource(int column);

    void setupUi(QWidget *MatrixWidget);
    void retranslateUi(QWidget *MatrixWidget);
};
