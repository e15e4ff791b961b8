#pragma once

#include <QByteArray>
#include <QDialog>
#include <QDomDocument>
#include <QDomElement>
#include <QMap>
#include <QPoint>
#include <QString>

class QDoubleSpinBox;
class QPushButton;
class QSlider;
class QToolButton;
class Ui_HGroupManager;

// One channel group: input groups 0..3 hold input channels 0..15, output groups 100..103
// output channels 100..115; member[i] is channel i (inputs) or 100 + i (outputs).
struct ChannelGroup
{
    bool mute = false;
    int no = 0;
    double level = 0.0;
    bool member[16] = {};
};

// Four input groups (0..3) and four output groups (100..103): members, mute and level.
class HGroupManager : public QDialog
{
    Q_OBJECT
public:
    explicit HGroupManager(QWidget *parent = nullptr);
    ~HGroupManager() override;

    void applyGroupReply(const QDomElement &element);
    void writeGroupConfig(QDomDocument &doc, QDomElement &group);
    void readGroupConfig(QDomDocument &doc, const QDomElement &group);

    QString buildGroupCommand(int no) const;
    void sendGroupCommand(const QString &cmd);

    void showGroup(int no, bool send);
    void setGroupSlider(int no, int position);
    void setGroupSpinBox(int no, double level);

    // The record of group number no; nullptr for any other number.
    const ChannelGroup *group(int no) const;

signals:
    void sendCmdSignal(QByteArray cmd);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void on_closePushButton_clicked();

private:
    static constexpr int kGroupCount = 8;
    ChannelGroup *groupRecord(int no);
    void initGroups();
    void sendGroup(int no);

    // The operator's edits, for the group that the control belongs to.
    void memberClicked(int no, int channel, bool checked);
    void sliderChanged(int no, int position);
    void spinBoxChanged(int no, double value);
    void muteClicked(int no, bool checked);

    Ui_HGroupManager *ui = nullptr;
    QPoint lastMousePos;
    bool sendEnabled = true;
    // Set while a level box moves its fader (also when a reply or the file sets the box).
    bool boxMovingSlider = false;
    // Set while a level box is set to show a stored level.
    bool showingRecord = false;
    // Input groups A..D, then output groups A..D.
    ChannelGroup groups[kGroupCount];
    QMap<int, QMap<int, QToolButton *>> mapGroupButtons;
    QMap<int, QSlider *> mapGroupSliders;
    QMap<int, QDoubleSpinBox *> mapGroupSpinBoxes;
    QMap<int, QPushButton *> mapGroupMuteButtons;
};
