#pragma once

class GraphArea;
class QDoubleSpinBox;
class QFrame;
class QLabel;
class QPushButton;
class QSlider;
class QWidget;

// The form of the input's high-pass and low-pass filter editors, which differ only in their
// plot, their texts and the size of the frequency's digits.
class Ui_PassFilter
{
public:
    enum Kind { HighPass, LowPass };
    explicit Ui_PassFilter(Kind kind) : kind(kind) {}

    QFrame *contentFrame = nullptr;
    QLabel *titleLabel = nullptr;
    QLabel *label_2 = nullptr;
    QPushButton *activeBtn = nullptr;
    QFrame *mainFrame = nullptr;
    GraphArea *graphWidget = nullptr; // an HPFilterGraph or an LPFilterGraph
    QLabel *label = nullptr;
    QSlider *frequencySlider = nullptr;
    QDoubleSpinBox *frequencyDoubleSpinBox = nullptr;

    void setupUi(QWidget *form);
    void retranslateUi(QWidget *form);

private:
    Kind kind;
};
