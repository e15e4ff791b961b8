#pragma once

class GraphicEQArea;
class QFrame;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;
class QWidget;

// The graphic equaliser's form: the response plot, ten vertical band sliders with a gain box
// under each, ACTIVE and RESET. The panel's image carries the band names and the dB scale.
class Ui_GraphicEQ
{
public:
    static constexpr int kBands = 10;

    QFrame *contentFrame = nullptr;
    QLabel *titleLabel = nullptr;
    QLabel *label = nullptr;
    QFrame *mainFrame = nullptr;
    GraphicEQArea *graphWidget = nullptr;
    QFrame *frame = nullptr;
    // bandSlider1 ... bandSlider10 and bandSpinBox1 ... bandSpinBox10, band 0 first.
    QSlider *bandSlider[kBands] = {};
    QSpinBox *bandSpinBox[kBands] = {};
    QPushButton *activeBtn = nullptr;
    QPushButton *resetBtn = nullptr;

    void setupUi(QWidget *form);
    void retranslateUi(QWidget *form);
};
