#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <QWidget>

#include "conference/inputnamebuttons.h"

class DspMoudle;

// The acoustic echo canceller with its reference bus 196.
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
