#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <QWidget>

#include "conference/inputnamebuttons.h"

class DspMoudle;

// The noise suppressor.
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

    // The overview page, not owned; set by the main window right after construction.
    DspMoudle *dspMoudle = nullptr;

public slots:
    void setLocalInSlot(int chan, bool active);

signals:
    void sendCmdSignal(QByteArray cmd);

private:
    // The channel buttons of inputs 0..15.
    InputNameButtons nameButtons;
};
