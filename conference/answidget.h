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
class QEvent;
class QResizeEvent;
class Ui_AnsWidget;
class UpdateSuccessfulDialog;

// The noise suppressor: on/off, its level 6..18 and the channels it works on (inputs and the
// automixer output). The check states of the channel buttons are the only record of them.
class AnsWidget : public QWidget
{
    Q_OBJECT
public:
    explicit AnsWidget(QWidget *parent = nullptr);
    ~AnsWidget() override;

    void setAnsActive(bool on);
    void setChannelName(int channel, const QString &name);
    void applyAnsReply(QDomElement reply);
    void writeAnsConfig(QDomDocument &document, QDomElement &ans);
    void readAnsConfig(QDomDocument &document, QDomElement ans);
    // Several elements of one file, in file order; the final state is sent once.
    void readAnsConfigCopies(const QVector<QDomElement> &copies);

    QString buildAnsCommand() const;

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
    void on_ansSpinBox_valueChanged(int level);
    void on_upPushButton_clicked();
    void on_downPushButton_clicked();

private:
    void inputClicked(int key, bool checked);
    void sendCommand(const QString &text);
    void refreshAnsControls();

    Ui_AnsWidget *ui;
    int ansLevel = 6;
    bool active = false;
    bool sendEnabled = true;
    UpdateSuccessfulDialog *messageBox = nullptr;
    std::unique_ptr<LocalInputs> columns;
};
