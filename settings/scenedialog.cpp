#include "settings/scenedialog.h"

#include <QSettings>

SceneDialog::SceneDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    for (int scene = 1; scene <= 8; ++scene)
        sceneNames.append(QStringLiteral("SCENE%1").arg(scene));
}

SceneDialog::~SceneDialog() = default;

void SceneDialog::applySceneReply(const QDomElement &) {}
void SceneDialog::saveSceneNames(QSettings &settings)
{
    settings.beginGroup(QStringLiteral("sceneName"));
    for (int i = 0; i < sceneNames.size(); ++i)
        settings.setValue(QStringLiteral("scene%1").arg(i + 1), sceneNames.at(i));
    settings.endGroup();
}

void SceneDialog::loadSceneNames(QSettings &settings)
{
    settings.beginGroup(QStringLiteral("sceneName"));
    for (int i = 0; i < sceneNames.size(); ++i) {
        const QString name =
            settings.value(QStringLiteral("scene%1").arg(i + 1), QString()).toString();
        if (!name.isEmpty())
            sceneNames[i] = name;
    }
    settings.endGroup();
}
