#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <QVector>
#include <QWidget>

#include <memory>

class DspMoudle;
class LocalInputs;
class Ui_FbsWidget;
class UpdateSuccessfulDialog;

constexpr int kFbsBands = 16;

// One notch band of the feedback suppressor.
struct FbsBand
{
    int no = 0;
    int bypass = 0;
    int fix = 0;      // set by the operator: its values are the operator's, not the unit's
    double wd = 0.02; // octaves
    double gain = 0;  // dB
    double frq = 20.0;
};

// The feedback suppressor, module 96.
struct FbsParams
{
    FbsParams();

    int chan = 96;
    int bypass = 0;
    int iswd = 1;
    int fix = 0;
    int rst = 0; // a reset request, carried by the next command sent
    double mxdp = -20.0;
    FbsBand bands[kFbsBands];
};

// Q of a band n octaves wide.
double octavesToQ(double n);

// The feedback suppressor with its local-input noise-suppression section (HAhc).
class FbsWidget : public QWidget
{
    Q_OBJECT
public:
    explicit FbsWidget(QWidget *parent = nullptr);
    ~FbsWidget() override;

    void setFbsActive(bool on);
    void setChannelName(int channel, const QString &name);
    void applyFbsReply(QDomElement element);
    void applyAhcReply(QDomElement element);
    void writeFbsConfig(QDomDocument &document, QDomElement &fbs);
    void writeAhcConfig(QDomDocument &document, QDomElement &ahc);
    void readFbsConfig(QDomElement fbs);
    void readAhcConfig(QDomElement ahc);
    // Several elements of one file, in file order; the final state is sent once.
    void readAhcConfigCopies(const QVector<QDomElement> &copies);

    QString buildFbsCommand() const;
    QString buildAhcCommand() const;
    void refreshFbsControls();
    void refreshFbsGraph();

    // The overview page, not owned; set by the main window right after construction.
    DspMoudle *dspMoudle = nullptr;

public slots:
    void setLocalInSlot(int chan, bool active);
    void valueChangedSlot(int index, double frequency, double gain);

signals:
    void sendCmdSignal(QByteArray cmd);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void on_bandComboBox_currentIndexChanged(int index);
    void on_fixPushButton_clicked(bool checked);
    void on_disablePushButton_clicked(bool checked);
    void on_fixAllPushButton_clicked(bool checked);
    void on_disableAllPushButton_clicked(bool checked);
    void on_frqDoubleSpinBox_valueChanged(double value);
    void on_gainDoubleSpinBox_valueChanged(double value);
    void on_otcDoubleSpinBox_valueChanged(double value);
    void on_resetPushButton_clicked(bool checked);
    void on_iswdPushButton_clicked(bool checked);
    void on_mxdpHorizontalSlider_valueChanged(int position);
    void on_mxdpHorizontalSlider_sliderMoved(int position);
    void on_mxdpDoubleSpinBox_valueChanged(double value);
    void on_activeBtn_clicked(bool checked);
    void on_ansSpinBox_valueChanged(int level);
    void on_upPushButton_clicked();
    void on_downPushButton_clicked();

private:
    bool sendCommand(const QString &text);
    void sendFbs();
    void pushBandsToGraph();
    void showCurrentBand();
    void editBandValue(double FbsBand::*field, double value);
    void resetUnfixedBands();
    void setBlockBypass(bool bypassed);
    void readFbsBand(const QDomElement &band);
    void inputClicked(int key, bool checked);
    void sendAhc();
    void refreshAhcControls();

    Ui_FbsWidget *ui;
    bool sendEnabled = true;
    FbsParams params;
    int currentBand = 0; // the band the band editor shows, 0..15
    int ansLevel = 6;
    bool ansActive = false;
    UpdateSuccessfulDialog *messageBox = nullptr;
    // The local-input column: inputs 0..15 and the automixer's output 96.
    std::unique_ptr<LocalInputs> localInputs;
    bool boxMovingSlider = false; // the depth box is moving the slider to its nearest step
};
