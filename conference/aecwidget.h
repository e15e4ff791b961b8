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
class QButtonGroup;
class QPushButton;
class QEvent;
class QResizeEvent;
class Ui_AecWidget;
class UpdateSuccessfulDialog;

// The echo canceller's reference bus.
constexpr int CHAN_AEC_REF = 196;

// Strength of the echo canceller's nonlinear processing.
enum AecNlpMode { NLP_SOFT = 1, NLP_MEDIUM = 2, NLP_AGGRESSIVE = 3 };

// The acoustic echo canceller: on/off and strength, its built-in noise suppression, its local
// inputs (inputs and the automixer output) and the inputs, level and meter of its reference
// bus 196. The check states of the channel buttons are the only record of the selections.
class AecWidget : public QWidget
{
    Q_OBJECT
public:
    explicit AecWidget(QWidget *parent = nullptr);
    ~AecWidget() override;

    void setAecActive(bool on);
    void setChannelName(int channel, const QString &name);
    void applyAecReply(QDomElement element);
    void applyReferenceMixReply(int channel, QDomElement element);
    void applyReferenceLevelReply(int channel, QDomElement element);
    void setReferenceMeter(int channel, int rms);
    void writeAecConfig(QDomDocument &document, QDomElement &aec);
    void readAecConfig(QDomElement aec);
    // Several elements of one file, in file order; the final state is sent once.
    void readAecConfigCopies(const QVector<QDomElement> &copies);

    QString buildAecCommand() const;
    QString buildReferenceMixCommand() const;
    QString buildReferenceLevelCommand() const;

    // The overview page, not owned; set by the main window right after construction.
    DspMoudle *dspMoudle = nullptr;

public slots:
    void setLocalInSlot(int chan, bool active);

signals:
    void sendCmdSignal(QByteArray cmd);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void on_activeBtn_clicked(bool checked);
    void on_softCheckBox_stateChanged(int state);
    void on_mediumCheckBox_stateChanged(int state);
    void on_aggressiveCheckBox_stateChanged(int state);
    void on_ansSpinBox_valueChanged(int level);
    void on_ansActiveBtn_clicked(bool checked);
    void on_upPushButton_clicked();
    void on_downPushButton_clicked();
    void on_refDoubleSpinBox_valueChanged(double dB);
    void on_refSlider_valueChanged(int position);
    void inputBtnClickedSolt(bool checked);
    void refInputBtnClickedSolt(bool checked);

private:
    void sendCommand(const QString &text);
    void sendAecAndReferenceMix();
    bool refuse(QPushButton *button, int threshold);
    void modeChosen(int state, int mode);
    void refreshAecControls();
    void refreshAnsControls();
    void showReferenceLevel();
    
    Ui_AecWidget *ui;
    int nlpMode = NLP_MEDIUM;
    bool active = false;
    int ansLevel = 6;
    bool ansActive = false;
    double refLevel = 0.0;
    QButtonGroup *modeGroup = nullptr;
    bool sendEnabled = true;
    // Set while the level controls show refLevel: they store and send nothing.
    bool showingLevel = false;
    // Set while the level box moves its own slider.
    bool boxMovingSlider = false;
    UpdateSuccessfulDialog *messageBox = nullptr;
    std::unique_ptr<LocalInputs> columns;
};
