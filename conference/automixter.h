#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <QMap>
#include <QWidget>

class QLineEdit;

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

signals:
    void sendCmdSignal(QByteArray command);
    void setLocalInSignal(int chan, bool Active);
    void nameChangeSignal(int input, QString name);
    void disableMainScrollAreaWheelSignal(bool disable);

private:
    // The read-only name fields of inputs 0..15.
    QMap<int, QLineEdit *> nameEdits;
};
