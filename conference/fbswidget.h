#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <QWidget>

#include "conference/inputnamebuttons.h"

class DspMoudle;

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
