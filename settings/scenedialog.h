#pragma once

#include <QByteArray>
#include <QDialog>
#include <QDomElement>
#include <QStringList>

class QSettings;

// Scenes held by the unit: recall, store, reset, names, and configuration upload/download.
class SceneDialog : public QDialog
{
    Q_OBJECT
public:
    explicit SceneDialog(QWidget *parent = nullptr);
    ~SceneDialog() override;

    void applySceneReply(const QDomElement &element);
    void saveSceneNames(QSettings &settings);
    void loadSceneNames(QSettings &settings);

signals:
    void sendCmdSignal(QByteArray cmd);
    // 0: open a configuration file and send it, 1: save one.
    void upAndLoadSignal(int type);

private:
    // The names of scenes 1..8.
    QStringList sceneNames;
};
