#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QMap>
#include <QString>
#include <QWidget>

class QDoubleSpinBox;
class QEvent;
class QLineEdit;
class QResizeEvent;
class QSlider;
class QToolButton;
class Ui_MatrixWidget;
class UpdateSuccessfulDialog;

// Matrix sources beyond the inputs 0..15: the processing buses.
constexpr int CHAN_AM_OUT = 96;
constexpr int CHAN_AFC_OUT = 97;
constexpr int CHAN_AEC_OUT = 98;
constexpr int CHAN_ANS_OUT = 99;

// One source of a submix.
struct MatrixCrosspoint
{
    int no = 0;
    bool on = false;
    double level = 0.0; // dB
};

// One output submix (100..115) with its 20 crosspoints keyed by source.
struct MatrixOutput
{
    int no = 0;
    double level = 0.0; // dB; kept for the configuration file only
    bool mute = false;  // likewise
    QMap<int, MatrixCrosspoint> crosspoints;
};

// The slots the form connects by name. Sources: object-name prefix and source key.
#define KELVANE_MATRIX_SOURCES(X) \
    X(chan1, 0, 0) X(chan2, 1, 0) X(chan3, 2, 0) \
    X(chan4, 3, 0) X(chan5, 4, 0) X(chan6, 5, 0) \
    X(chan7, 6, 0) X(chan8, 7, 0) X(chan9, 8, 0) \
    X(chan10, 9, 0) X(chan11, 10, 0) X(chan12, 11, 0) \
    X(chan13, 12, 0) X(chan14, 13, 0) X(chan15, 14, 0) \
    X(chan16, 15, 0) X(amOut, 96, 0) X(afcOut, 97, 0) \
    X(aecOut, 98, 0) X(ansOut, 99, 0)
// Submix rows 1..16 (destination 99 + K).
#define KELVANE_MATRIX_ROWS(X, a, b) \
    X(a, b, 1) X(a, b, 2) X(a, b, 3) X(a, b, 4) X(a, b, 5) X(a, b, 6) X(a, b, 7) X(a, b, 8) \
    X(a, b, 9) X(a, b, 10) X(a, b, 11) X(a, b, 12) X(a, b, 13) X(a, b, 14) X(a, b, 15) \
    X(a, b, 16)
#define KELVANE_MATRIX_SUBMIX_SLOT(a, b, k) void on_submix##k##TBtn_clicked(bool checked);
#define KELVANE_MATRIX_SLIDER_SLOT(name, src, unused) void on_##name##Slider_valueChanged(int value);
#define KELVANE_MATRIX_SPIN_SLOT(name, src, unused) \
    void on_##name##DoubleSpinBox_valueChanged(double arg1);
#define KELVANE_MATRIX_CROSSPOINT_SLOT(name, src, k) \
    void on_##name##Sub##k##TBtn_clicked(bool checked);
#define KELVANE_MATRIX_CROSSPOINT_ROW(name, src, unused) \
    KELVANE_MATRIX_ROWS(KELVANE_MATRIX_CROSSPOINT_SLOT, name, src)
#define KELVANE_MATRIX_INPUTS(X) \
    X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9) X(10) X(11) X(12) X(13) X(14) X(15) X(16)
#define KELVANE_MATRIX_NAME_SLOT(n) void on_chan##n##LineEdit_textEdited(QString arg1);

// The matrix mixer: crosspoints from inputs 0..15 and the buses 96..99 to outputs 100..115.
// The page shows inputs 1..8, the four buses and submixes 1..8; the model, the commands and
// the configuration file keep all of them.
class MatrixWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MatrixWidget(QWidget *parent = nullptr);
    ~MatrixWidget() override;

    void applyMatrixReply(const QDomElement &element);
    void writeMatrixConfig(QDomDocument &doc, QDomElement &matrix);
    void readMatrixConfig(const QDomElement &matrix);
    void setInputName(int channel, const QString &name);
    void setOutputName(int channel, const QString &name);

    // The HMmx command of one destination, from the model.
    QString buildMatrixCommand(int destination) const;
    const QMap<int, MatrixOutput> &matrixModel() const { return outputs; }

signals:
    void sendCmdSignal(QByteArray cmd);
    void nameChangeSignal(int channel, QString name);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    KELVANE_MATRIX_ROWS(KELVANE_MATRIX_SUBMIX_SLOT, 0, 0)
    KELVANE_MATRIX_SOURCES(KELVANE_MATRIX_SLIDER_SLOT)
    KELVANE_MATRIX_SOURCES(KELVANE_MATRIX_SPIN_SLOT)
    KELVANE_MATRIX_SOURCES(KELVANE_MATRIX_CROSSPOINT_ROW)
    KELVANE_MATRIX_INPUTS(KELVANE_MATRIX_NAME_SLOT)
    void on_clearBtn_clicked();

private:
    void initMatrixModel();
    void resetOutput(int destination);
    void setCrosspointOn(int destination, int source, bool on);
    void sendCommand(const QString &command);
    void updateSpecialSourceButtons(int destination, int source, bool on);
    bool refuseIfCpuOverloaded(QToolButton *button, bool checked);
    void showCpuOverloadMessage();

    void crosspointClicked(int destination, int source, bool checked);
    void sliderMoved(int source, int value);
    void spinBoxChanged(int source, double dB);
    void submixClicked(int destination, bool checked);

    void setCrosspointLevel(int source, double dB);
    void setSliderPosition(int source, int position);
    void selectOutputButton(int destination);
    void placeLevelColumn(int destination);
    void refreshLevelColumn(int destination);
    void refreshOutputButtons(int destination);
    void sendAllOutputs();
    void layoutMatrix();

    Ui_MatrixWidget *ui = nullptr;
    QMap<int, MatrixOutput> outputs;
    QMap<int, QMap<int, QToolButton *>> crosspointButtons;
    QMap<int, QSlider *> levelSliders;
    QMap<int, QDoubleSpinBox *> levelSpinBoxes;
    // Source name fields of inputs 0..15 and submix buttons of outputs 100..115.
    QMap<int, QLineEdit *> nameEdits;
    QMap<int, QToolButton *> submixButtons;
    int currentOutput = 100;
    bool sendEnabled = true;
    // Set while a level box moves its slider, and while the level column shows the model.
    bool boxMovingSlider = false;
    bool showingModelLevels = false;
    UpdateSuccessfulDialog *messageBox = nullptr;

    friend class TstMatrixWidget;
};
