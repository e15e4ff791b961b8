#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QWidget>

class DspMoudle;

// The ducker, the single module 96: trigger inputs, attack, release, threshold and level.
class DuckerWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DuckerWidget(QWidget *parent = nullptr);
    ~DuckerWidget() override;

    void setDuckerActive(bool on);
    void applyDuckerReply(int no, QDomElement reply);
    void writeDuckerConfig(QDomDocument &doc, QDomElement &duck);
    void readDuckerConfig(QDomElement duck);

    // The overview page, not owned; set by the main window right after construction.
    DspMoudle *overview = nullptr;

signals:
    void sendCmdSignal(QByteArray cmd);
};
