/*
 * Declares the home-page widget: the indicator setters other pages call, the pushButtonClicked and
 * nameChangeSignal it emits, the per-strip slots generated by macro, and the channel-keyed button
 * maps that tie setters to form widgets. Slot names follow the on_<object>_<signal> pattern, so
 * each must match a form widget's object name exactly to be connected.
 */
#pragma once

#include <QMap>
#include <QString>
#include <QWidget>

#include "overview/buttontypes.h"

// Forward declarations suffice because the class holds only pointers to these types.
class QLineEdit;
class QPushButton;
class Ui_DspMoudle;
class UpdateSuccessfulDialog;

// Slots of one input strip, connected by name to the form's buttons.
#define DSP_INPUT_STRIP_SLOTS(n) \
    void on_input##n##MuteBtn_clicked(bool checked); \
    void on_input##n##Btn_clicked(); \
    void on_input##n##GeqBtn_clicked(); \
    void on_input##n##GeqActiveBtn_clicked(bool checked); \
    void on_input##n##AgcBtn_clicked(); \
    void on_input##n##AgcActiveBtn_clicked(bool checked); \
    void on_input##n##ExpBtn_clicked(); \
    void on_input##n##ExpActiveBtn_clicked(bool checked); \
    void on_input##n##CompBtn_clicked(); \
    void on_input##n##CompActiveBtn_clicked(bool checked); \
    void on_input##n##LineEdit_textEdited(const QString &text);

// The same for an output strip; its EQ open slot is declared on its own
// because output 7's button has a name of its own.
#define DSP_OUTPUT_STRIP_SLOTS(n) \
    void on_output##n##MuteBtn_clicked(bool checked); \
    void on_output##n##Btn_clicked(); \
    void on_output##n##GeqActiveBtn_clicked(bool checked); \
    void on_output##n##DelayBtn_clicked(); \
    void on_output##n##DelayActiveBtn_clicked(bool checked); \
    void on_output##n##TwowayBtn_clicked(); \
    void on_output##n##TwowayActiveBtn_clicked(bool checked); \
    void on_output##n##LimBtn_clicked(); \
    void on_output##n##LimActiveBtn_clicked(bool checked); \
    void on_output##n##LineEdit_textEdited(const QString &text);

// The home page: every input and output strip and every processing block as
// buttons. A press becomes one pushButtonClicked(); switching a block on is
// refused here while the unit's CPU load is too high.
class DspMoudle : public QWidget
{
    Q_OBJECT

public:
    // Builds the form and fills the channel maps; the setters rely on both.
    explicit DspMoudle(QWidget *parent = nullptr);
    ~DspMoudle() override;

    // Indicator setters for the other pages; they never emit anything.
    void setMuteBtn(int chan, bool on);
    void setGeqActiveBtn(int chan, bool on);
    void setDelayActiveBtn(int chan, bool on);
    void setTwowayActiveBtn(int chan, bool on);
    void setLimActiveBtn(int chan, bool on);
    void setAgcActiveBtn(int chan, bool on);
    void setCompActiveBtn(int chan, bool on);
    void setExpActiveBtn(int chan, bool on);
    void setAecActiveBtn(bool on);
    void setAnsActiveBtn(bool on);
    void setFbsActiveBtn(bool on);
    void setDuckerActiveBtn(bool on);

    void setChannelName(int chan, const QString &name);

    // Guard thresholds in per cent.
    static constexpr int kAecGuardThreshold = 50;
    static constexpr int kAnsGuardThreshold = 70;
    // A lower value refuses a switch-on sooner: 50 guards the AEC switch, 70 the ANS switch, and
    // 90 every per-strip switch and FBS.
    static constexpr int kBlockGuardThreshold = 90;

signals:
    // chan is n - 1 for input strip n, 99 + n for output strip n and -1 for global blocks; status
    // is the new checked state for EBT_MUTE and EBT_ACTIVE and false for EBT_OPEN.
    void pushButtonClicked(BUTTONTYPE type, int chan,
                           EXTRABUTTONTYPE extraType = EBT_OPEN, bool status = false);
    // Raised from textEdited, so only user typing emits it and setChannelName does not; chan uses
    // the same numbering as pushButtonClicked.
    void nameChangeSignal(int chan, QString text);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    // Each input macro adds eleven slots and each output macro ten, all resolved by object name
    // when setupUi runs.
    DSP_INPUT_STRIP_SLOTS(1)
    DSP_INPUT_STRIP_SLOTS(2)
    DSP_INPUT_STRIP_SLOTS(3)
    DSP_INPUT_STRIP_SLOTS(4)
    DSP_INPUT_STRIP_SLOTS(5)
    DSP_INPUT_STRIP_SLOTS(6)
    DSP_INPUT_STRIP_SLOTS(7)
    DSP_INPUT_STRIP_SLOTS(8)
    DSP_INPUT_STRIP_SLOTS(9)
    DSP_INPUT_STRIP_SLOTS(10)
    DSP_INPUT_STRIP_SLOTS(11)
    DSP_INPUT_STRIP_SLOTS(12)
    DSP_INPUT_STRIP_SLOTS(13)
    DSP_INPUT_STRIP_SLOTS(14)
    DSP_INPUT_STRIP_SLOTS(15)
    DSP_INPUT_STRIP_SLOTS(16)
    DSP_OUTPUT_STRIP_SLOTS(1)
    DSP_OUTPUT_STRIP_SLOTS(2)
    DSP_OUTPUT_STRIP_SLOTS(3)
    DSP_OUTPUT_STRIP_SLOTS(4)
    DSP_OUTPUT_STRIP_SLOTS(5)
    DSP_OUTPUT_STRIP_SLOTS(6)
    DSP_OUTPUT_STRIP_SLOTS(7)
    DSP_OUTPUT_STRIP_SLOTS(8)
    DSP_OUTPUT_STRIP_SLOTS(9)
    DSP_OUTPUT_STRIP_SLOTS(10)
    DSP_OUTPUT_STRIP_SLOTS(11)
    DSP_OUTPUT_STRIP_SLOTS(12)
    DSP_OUTPUT_STRIP_SLOTS(13)
    DSP_OUTPUT_STRIP_SLOTS(14)
    DSP_OUTPUT_STRIP_SLOTS(15)
    DSP_OUTPUT_STRIP_SLOTS(16)
    void on_output1GeqBtn_clicked();
    void on_output2GeqBtn_clicked();
    void on_output3GeqBtn_clicked();
    void on_output4GeqBtn_clicked();
    void on_output5GeqBtn_clicked();
    void on_output6GeqBtn_clicked();
    void on_output8GeqBtn_clicked();
    void on_output9GeqBtn_clicked();
    void on_output10GeqBtn_clicked();
    void on_output11GeqBtn_clicked();
    void on_output12GeqBtn_clicked();
    void on_output13GeqBtn_clicked();
    void on_output14GeqBtn_clicked();
    void on_output15GeqBtn_clicked();
    void on_output16GeqBtn_clicked();
    // Output 7's Geq open slot, whose name matches its form button as it stands.
    void on_ouput7GeqBtn_clicked();
    void on_audioMixerBtn_clicked();
    void on_matrixMixerBtn_clicked();
    void on_aecBtn_clicked();
    void on_aecActiveBtn_clicked(bool checked);
    void on_ansBtn_clicked();
    void on_ansActiveBtn_clicked(bool checked);
    void on_fbsBtn_clicked();
    void on_fbsActiveBtn_clicked(bool checked);

private:
    // Called once by the constructor, after setupUi.
    void mapStripWidgets();
    void showCpuOverloadMessage();
    // threshold is one of the three guard constants declared above.
    void switchClicked(QPushButton *button, BUTTONTYPE type, int chan, bool checked,
                       int threshold);
    // Static because it touches only the map it is given.
    static void setChecked(const QMap<int, QPushButton *> &map, int chan, bool on);

    // Owned and deleted in the destructor.
    Ui_DspMoudle *ui;
    // Keyed by channel, inputs from 0 and outputs from 100; this map and geqActiveBtnMap hold both
    // kinds.
    QMap<int, QPushButton *> muteBtnMap;
    QMap<int, QPushButton *> geqActiveBtnMap;
    // The Comp, Exp and Agc maps hold input channels only.
    QMap<int, QPushButton *> compActiveBtnMap;
    QMap<int, QPushButton *> expActiveBtnMap;
    QMap<int, QPushButton *> agcActiveBtnMap;
    // The Twoway, Delay and Lim maps hold output channels only.
    QMap<int, QPushButton *> twowayActiveBtnMap;
    QMap<int, QPushButton *> delayActiveBtnMap;
    QMap<int, QPushButton *> limActiveBtnMap;
    // Name fields of both inputs and outputs, keyed the same way.
    QMap<int, QLineEdit *> lineEditMap;
    // Starts null and is handed to UpdateSuccessfulDialog::showNotice with each overload notice.
    UpdateSuccessfulDialog *messageDialog = nullptr;
};
