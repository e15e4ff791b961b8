#pragma once

#include <QByteArray>
#include <QDialog>
#include <QDomDocument>
#include <QDomElement>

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

signals:
    void sendCmdSignal(QByteArray cmd);
};
