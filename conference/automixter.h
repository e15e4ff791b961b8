#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QMap>
#include <QString>
#include <QWidget>

class MeterGraph;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;
class QSlider;
class QSpinBox;
class Ui_AutoMixter;

// One input of the automatic mixer.
struct AutomixChannel
{
    double level = 0;
    bool mute = false;
    int pry = 5;           // 0..10, the priority box's range
    bool autoMode = false; // in the automatic mix; false means a local input
};

// The automatic mixer: per-input level, mute, priority and auto mode, and the output level
// of module 96.
class AutoMixter : public QWidget
{
    Q_OBJECT
public:
    explicit AutoMixter(QWidget *parent = nullptr);
    ~AutoMixter() override;

    void setChannelName(int input, const QString &name);
    void applyAutomixReply(QDomElement element);
    void applyOutputLevelReply(int no, QDomElement element);
    void writeAutomixConfig(QDomDocument &document, QDomElement &am);
    void readAutomixConfig(QDomDocument &document, QDomElement element);

    QString buildAutomixCommand() const;
    static QString buildOutputLevelCommand(int channel, double dB);

signals:
    void sendCmdSignal(QByteArray command);
    void setLocalInSignal(int chan, bool Active);
    void nameChangeSignal(int input, QString name);
    void disableMainScrollAreaWheelSignal(bool disable);

private slots:
    void on_amOutSlider_valueChanged(int position);
    void on_amOutDoubleSpinBox_valueChanged(double dB);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void onInputSliderChanged(int input, int position);
    void onInputBoxChanged(int input, double dB);
    void onMuteClicked(int input, bool checked);
    void onPriorityChanged(int input, int value);
    void onAutoClicked(int input, bool checked);

    void sendCommand(const QByteArray &command);
    void sendAutomix();
    void refreshInputRow(int input);
    void initAutomixModel();
    void refreshAll();
    void followOutputSlider(double dB);
    // Stores what a file's "In" names into the input's record; true when it names "auto".
    bool readInputConfig(int input, const QDomElement &in);
    // A priority of a reply or a file, held to the priority box's range; an unreadable one
    // leaves current.
    static int readPriority(const QString &text, int current);

    Ui_AutoMixter *ui;
    double outputLevel = 0;
    QMap<int, AutomixChannel> channels;
    QMap<int, QSlider *> levelSliders;
    QMap<int, QDoubleSpinBox *> levelBoxes;
    QMap<int, QSpinBox *> priorityBoxes;
    QMap<int, QPushButton *> autoButtons;
    QMap<int, QPushButton *> muteButtons;
    QMap<int, MeterGraph *> meters;
    QMap<int, QLineEdit *> nameEdits;
    bool sendEnabled = true;
    bool boxMovingSlider = false; // a level box is moving its own fader
    bool showingRecord = false;   // a level box is being set to show a stored level
};
